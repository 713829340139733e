/// The player's place on the battle pass, as the server keeps it, and the kinds of passes that are sold.
#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

/// The pass the player holds. Anything above none unlocks the advanced rewards.
NAMED_ENUM(EIdolBoxType, uint8_t, EIdolBoxType_None, EIdolBoxType_Luxury, EIdolBoxType_HeartLuxury);

/// What a gift of the pass shop sells: the advanced pass, the deluxe pass, or the upgrade from one to the other.
NAMED_ENUM(EBPGiftType, uint8_t, eNone, eNormal, eBest, eTemp);

}  // namespace Common

namespace Modules::Network {

struct ActivityIdolRoad {
    uint8_t Level = 0;
    /// Total experience, not that of the current level.
    uint32_t Exp = 0;
    /// The highest levels whose normal and advanced rewards have been taken.
    uint8_t GotNormalLv = 0;
    uint8_t GotLuxuryLv = 0;
    uint8_t RefreshTaskCount = 0;
    uint8_t IdolBoxType = 0;
    FIELDS(Level, Exp, GotNormalLv, GotLuxuryLv, RefreshTaskCount, IdolBoxType)
};

}  // namespace Modules::Network
