/// What the mall's goods are sorted by, and in which direction.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eMallGoods1ndSortType, int32_t, DefaultSort, GemSort, PtSort, GoldSort);
NAMED_ENUM(eMallGoods2ndSortType, int32_t, LowToHigh, HighToLow);

}  // namespace Common
