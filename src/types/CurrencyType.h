/// The four main currencies, as the server numbers them.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(CurrencyType, uint8_t, Min, CurrencyType_Gold, CurrencyType_Pt, CurrencyType_Gem, CurrencyType_PetCoin, Max);

}  // namespace Common
