/// Each role's designer store as the list of open activities carries it, kept by activity.
#pragma once

#include <cstdint>

#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// The role's record of that store, with every pool of its rows.
Modules::Network::ActivityDesignerStore& DesignerStoreOf(Role& role, uint32_t activityId);

}  // namespace Sandbox
