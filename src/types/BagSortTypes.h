/// What the bag is sorted by, and in which direction.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eBagItem1ndSortType, int32_t, DefaultSort, GetTimeSort, QualitySort);
NAMED_ENUM(eBagItem2ndSortType, int32_t, LowToHigh, HighToLow);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetBagSortText(eBagItem1ndSortType type);
std::string GetBagSortText(eBagItem2ndSortType type);

}  // namespace Common::Utility::LocalizationText
