/// The pyramid's gifts, which real money buys.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// A gift of the running pyramid that has been bought as often as its limit allows. `unpaid`: the role's orders of the
/// product that are open and not yet paid, which count as bought.
bool IsPyramidGiftSoldOut(Game& game, Role& role, uint32_t productId, uint32_t unpaid = 0);
/// Gives a bought gift of the running pyramid and counts the purchase; other products are left alone.
void DeliverPyramidGift(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
