/// A role's way through the guide: the last main guide it has finished and the free guides it has passed.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// Roles are made with every guide behind them, so that simulated ones need none. This puts a role before them.
void BeginGuide(Role& role);

}  // namespace Sandbox
