/// The bag's tabs, and the tabs within them.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ItemBagFilter_Main, uint8_t, Min, Cloth, Jewelry, Item, Gift, LatelyGet, Expire, Max);
NAMED_ENUM(ItemBagFilter_Fashion, uint8_t, Min, All, Suit, Hair, Coat, Pants, Shoes, Max);
NAMED_ENUM(ItemBagFilter_Jewelry, uint8_t, Min, All, Headwear, HandJewelry, Other, Max);
NAMED_ENUM(ItemBagFilter_Function, uint8_t, Min, All, Function, Max);

}  // namespace Common
