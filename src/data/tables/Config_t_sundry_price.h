/// Prices of services: 2 is founding a dance club, 3 renaming it, 4 renaming a pet.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_sundry_price {
    uint32_t f_SundryID = 0;
    std::string f_Value;
    uint16_t f_CurrencyType = 0;
    std::string f_tips_old;
    FIELDS(f_SundryID, f_Value, f_CurrencyType, f_tips_old)

    std::string f_tips() const { return Localized(f_tips_old); }
};

class Config_t_sundry_price : public KeyedTable<Config_t_sundry_price, &Item_t_sundry_price::f_SundryID> {};

}  // namespace Common
