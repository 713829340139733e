/// A role as other players see it.
#pragma once

#include "sandbox/server/Game.h"
#include "types/ModelShowInfo.h"

namespace Sandbox {

Common::PlayerBaseInfo BaseInfoOf(Role& role);
Common::ModelShowInfo LookOf(Role& role);

}  // namespace Sandbox
