/// The group buy's payment, which the store of real money takes: whether a role may pay it now, and the payment
/// itself once the store has taken it.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// True for the running group buy's product when the role is in no group or has paid already.
bool IsGroupBuyPaymentRefused(Game& game, Role& role, uint32_t productId);
/// Marks the role paid in its group and tells the members; nothing for another product.
void DeliverGroupBuyPayment(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
