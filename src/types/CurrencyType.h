/// The four main currencies, as the server numbers them.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(CurrencyType, uint8_t, Min, CurrencyType_Gold, CurrencyType_Pt, CurrencyType_Gem, CurrencyType_PetCoin, Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetCurrencyTypeText(CurrencyType type);

}  // namespace Common::Utility::LocalizationText
