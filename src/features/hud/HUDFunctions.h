/// The one place where features plug into the main screen: what each icon does, and when it shows.
#pragma once

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "features/hud/HUDIconEnum.h"

namespace Modules::Client {

/// All of it is optional. An icon without an entry always shows, and opens its row of the table `functions`.
struct HUDFunction {
    /// In place of the table's row.
    Action<> open{};
    /// Whether its activity runs. The icon also stays for as long as its count-down does.
    Callback<bool()> isActivityOpen{};
    /// In place of the activity and the count-down.
    Callback<bool()> isShown{};
    /// What its count-down starts from.
    Callback<int32_t()> secondsLeft{};
    bool isHiddenUnderReview = false;
};

using HUDFunctions = OrderedMap<HUDIconEnum, HUDFunction>;

HUDFunctions ListHUDFunctions();

/// The animation card of the local player's vehicle; 0 when they have nothing to ride.
uint32_t RidingCardID();

}  // namespace Modules::Client
