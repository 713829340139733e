/// Each role's claimed group-buy slots as the list of open activities carries them, kept by activity.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// Bit k: the role has claimed slot k of that group buy.
uint8_t& GroupBuyClaimsOf(Role& role, uint32_t activityId);

}  // namespace Sandbox
