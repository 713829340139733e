/*
 * Names the four currencies for display. The bounds `Min` and `Max` have no row, so a
 * zero-initialized currency, which is `Min`, yields empty text.
 */
#include "types/CurrencyType.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetCurrencyTypeText(CurrencyType type) {
    using enum CurrencyType;
    return DisplayName(type, {{CurrencyType_Gold, "金币"},
                              {CurrencyType_Pt, "点券"},
                              {CurrencyType_Gem, "钻石"},
                              {CurrencyType_PetCoin, "幻宠币"}});
}

}  // namespace Common::Utility::LocalizationText
