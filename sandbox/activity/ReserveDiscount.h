/// The reserve discount: each role's reservation, paid by a recharge of its own, and its purchase at the price that
/// the count of reservations has brought down to.
#pragma once

#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// The role's record of the activity, as the list of open activities carries it.
Modules::Network::ActivityReserveDiscount ReserveDiscountOf(Role& role, uint32_t activityId);
/// Why the role may not pay for that product now, when it is the reservation of a reserve discount; 0 otherwise.
/// `unpaid`: the role's orders of the product that are open and not yet paid, which count as bought.
uint32_t ReservationRefusal(Game& game, Role& role, uint32_t productId, uint32_t unpaid = 0);
/// Books a paid reservation, and tells every player the new count of reservations.
void DeliverReservation(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
