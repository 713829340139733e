/// What the mall's goods are sorted by, and in which direction.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eMallGoods1ndSortType, int32_t, DefaultSort, GemSort, PtSort, GoldSort);
NAMED_ENUM(eMallGoods2ndSortType, int32_t, LowToHigh, HighToLow);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetMallSortText(eMallGoods1ndSortType type);
std::string GetMallSortText(eMallGoods2ndSortType type);

}  // namespace Common::Utility::LocalizationText
