/// The group buy's payment, which the store of real money takes: whether a role may pay it now, and the payment
/// itself once the store has taken it.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// True for the running group buy's product when the role is in no group or has paid already. `unpaid`: the role's
/// orders of the product that are open and not yet paid, which count as bought.
bool IsGroupBuyPaymentRefused(Game& game, Role& role, uint32_t productId, uint32_t unpaid = 0);
/// Marks the role paid in its group and tells the members; nothing for another product.
void DeliverGroupBuyPayment(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
