/// Each role's counts of the offers of the limited buy and the celebration's shop and points mall, by activity.
#pragma once

#include <cstdint>

#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// The role's counts of that activity's offers, by exchange id; an offer never exchanged has none.
Modules::Network::ExchangeDataMap& ExchangeCountsOf(Role& role, uint32_t activityId);

}  // namespace Sandbox
