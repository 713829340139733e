/// A role's way through the guide and along the level road.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// Roles are made with the strong guide behind them, so that simulated ones need none. This puts a role before it.
void BeginGuide(Role& role);
/// The purchase's own push tells the player.
void OpenPaidLevelRoad(Role& role);

}  // namespace Sandbox
