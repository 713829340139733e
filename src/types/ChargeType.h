/// The kinds of products that are bought with real money, and how their purchase is limited.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ChargeType, int32_t, Normal = 1, MonthCard, SpecialGift, Activity, LevelRoad, Surprise);
NAMED_ENUM(SpecialGiftLimitType, int32_t, DailyLimit = 1, CountLimit);

}  // namespace Common
