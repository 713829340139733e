/// The daily purchases of gold and pet coins, at rising prices.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "types/CurrencyPurchaseType.h"

namespace Common {

struct Item_t_currency_purchase {
    ECurrencyPurchaseType f_PurchaseID{};
    /// The amount that one purchase gives.
    uint32_t f_Value = 0;
    /// Purchases a day.
    uint32_t f_Times = 0;
    std::string f_MoneyQuantity;
    uint16_t f_CurrencyType = 0;
    FIELDS(f_PurchaseID, f_Value, f_Times, f_MoneyQuantity, f_CurrencyType)

    /// Entry n is the price after n purchases on the same day.
    std::vector<int32_t> MoneyQuantityArray() const { return Utility::ConvertExcel::ParseIntArray(f_MoneyQuantity); }
};

class Config_t_currency_purchase
    : public KeyedTable<Config_t_currency_purchase, &Item_t_currency_purchase::f_PurchaseID> {};

}  // namespace Common
