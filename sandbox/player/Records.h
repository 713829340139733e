/// A role as other players see it.
#pragma once

#include "features/player/ModelShowInfo.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

Common::PlayerBaseInfo BaseInfoOf(Role& role);
Common::ModelShowInfo LookOf(Role& role);

}  // namespace Sandbox
