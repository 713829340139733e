/// The designer store's gift packages, which the store of real money sells: whether a role may buy one more of a
/// package, and the package itself once it has been paid for.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// True for a package of the running store that the role has bought as often as it may. `unpaid`: the role's orders of
/// the product that are open and not yet paid, which count as bought.
bool IsDesignerGiftSoldOut(Game& game, Role& role, uint32_t productId, uint32_t unpaid = 0);
/// Gives the package of the running store that the product sells, and counts it; nothing for another product.
void DeliverDesignerGift(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
