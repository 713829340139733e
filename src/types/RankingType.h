/// The ranking boards.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ERankingType, uint8_t, ERankingType_None, ERankingType_Gem, ERankingType_VIP, ERankingType_DanceTroupe,
           ERankingType_GiftValue, ERankingType_GoldMaster, ERankingType_Max);

/// The period that a board covers. Players see the first as a week.
NAMED_ENUM(ERankingDetailType, int32_t, ERankingDetailType_Day, ERankingDetailType_Month, ERankingDetailType_Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetRankTypeText(ERankingType type);
std::string GetDetailTypeText(ERankingDetailType type);
/// With a "{0}" for the value. "####" marks the place of an icon.
std::string GetRankText(ERankingType type);

}  // namespace Common::Utility::LocalizationText
