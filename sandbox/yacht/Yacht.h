/// A member's own part of the club yacht: the travel, its fuel and the refuels of the day.
#pragma once

#include "features/yacht/YachtRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct YachtSection {
    static constexpr const char* kSection = "yacht";
    /// Place 0 until the member first asks; then the first stage of the first place.
    Common::YachtTravelInfo travel;
    /// Places where the member has danced a stage, which may be travelled quickly since.
    std::vector<uint8_t> travelledPlaces;
    uint8_t fuel = 0;
    /// The server day of `supplyId`.
    uint32_t supplyDay = 0;
    uint8_t supplyId = 0;
    FIELDS(travel, travelledPlaces, fuel, supplyDay, supplyId)
};

}  // namespace Sandbox
