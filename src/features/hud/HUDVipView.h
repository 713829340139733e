/// What the local player's plate on the main screen shows of their VIP standing: the colour of their name and their
/// level. The VIP feature answers as the program starts, so that the main screen names no feature; until it
/// does, the player shows as one without VIP.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"

namespace Modules {

struct HUDVipView {
    /// Returns the view that answered until now.
    static HUDVipView Use(const HUDVipView& view);
    static const HUDVipView& Current();

    /// A row of the name colours; 0 is the plain one.
    uint8_t (*nameColor)() = [] { return uint8_t{0}; };
    /// The level that the plate's badge starts from; the badge follows it by itself.
    uint8_t (*level)() = [] { return uint8_t{0}; };
    /// Calls `refresh` whenever the name's colour changes, for as long as `owner` lasts.
    void (*followNameColor)(Object& owner, Action<> refresh) = [](Object&, Action<>) {};
};

}  // namespace Modules
