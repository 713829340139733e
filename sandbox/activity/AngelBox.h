/// The angel box: each role's purchases of the day and its lottery codes, the pool that every purchase fills, and the
/// draw at each midnight that shares the pool among the winning codes of the day.
#pragma once

#include "features/activity/angelbox/AngelBoxMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// Why the role may not pay for that product now, when it is the angel box; 0 otherwise. `unpaid`: the role's orders of
/// the product that are open and not yet paid, which count as bought.
uint32_t AngelBoxRefusal(Game& game, Role& role, uint32_t productId, uint32_t unpaid = 0);
/// Gives a paid box its reward and a new code, and tells the player the code and the pool.
void DeliverAngelBox(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
