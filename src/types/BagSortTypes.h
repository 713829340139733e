/// What the bag is sorted by, and in which direction.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eBagItem1ndSortType, int32_t, DefaultSort, GetTimeSort, QualitySort);
NAMED_ENUM(eBagItem2ndSortType, int32_t, LowToHigh, HighToLow);

}  // namespace Common
