/// The currencies that can be bought with another.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ECurrencyPurchaseType, uint8_t, ECurrencyPurchaseType_None, ECurrencyPurchaseType_Gold,
           ECurrencyPurchaseType_PetCoin, ECurrencyPurchaseType_Max);

}  // namespace Common
