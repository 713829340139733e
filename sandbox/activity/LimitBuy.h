/// The exchanges of the limited buy and of the celebration's shop and points mall: one rule for the three, judged on
/// the role's counts as the client judges them.
#pragma once

#include <cstdint>

#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/server/Game.h"
#include "types/ActivityTypes.h"

namespace Sandbox {

/// Each shop numbers its refusals from a first code of its own, in this order.
enum class ExchangeRefusal : uint32_t { NotRunning, NoSuchOffer, BadCount, LimitReached, CannotPay };

/// The limited buy's first refusal.
constexpr uint32_t kLimitBuyRefusals = 667301;

struct ExchangeOutcome {
    uint32_t code = 0;
    Modules::Network::ExchangeData counts;
    /// What the units gave, all of them together; an offer's gift comes beside it.
    ItemInfo reward;
};

/// Sells `count` units of the offer `exchangeId` of the running activity of that type: the price leaves the bag, the
/// goods and the offer's gift come into it, and the count is kept, before the outcome is told. A refusal's code is
/// `firstRefusal` plus its place.
ExchangeOutcome ExchangeOffer(Game& game, Role& role, Common::EActivityType type, uint8_t exchangeId, uint32_t count,
                              uint32_t firstRefusal);

}  // namespace Sandbox
