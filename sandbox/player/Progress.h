/// A role's way along the level road.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// The purchase's own push tells the player.
void OpenPaidLevelRoad(Role& role);

}  // namespace Sandbox
