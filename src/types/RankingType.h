/// The ranking boards.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ERankingType, uint8_t, ERankingType_None, ERankingType_Gem, ERankingType_VIP, ERankingType_DanceTroupe,
           ERankingType_GiftValue, ERankingType_GoldMaster, ERankingType_Max);

/// The period that a board covers. Players see the first as a week.
NAMED_ENUM(ERankingDetailType, int32_t, ERankingDetailType_Day, ERankingDetailType_Month, ERankingDetailType_Max);

}  // namespace Common
