/// The ranking boards.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

// Keys hall entries and row requests by board, in one byte, between None and Max.
NAMED_ENUM(ERankingType, uint8_t, ERankingType_None, ERankingType_Gem, ERankingType_VIP, ERankingType_DanceTroupe,
           ERankingType_GiftValue, ERankingType_GoldMaster, ERankingType_Max);

}  // namespace Common
