/// The mall's goods.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_mall {
    uint32_t f_ItemID = 0;
    std::string f_ItemName_old;
    uint16_t f_Currency = 0;
    /// Prices for seven days, thirty days and for ever; 0 where there is no such offer.
    uint32_t f_Price1 = 0;
    uint32_t f_Price2 = 0;
    uint32_t f_Price3 = 0;
    /// The percentage that is paid; 100 for no discount.
    uint32_t f_Discount = 0;
    uint16_t f_New = 0;
    uint16_t f_Hot = 0;
    uint16_t f_GiveAway = 0;
    uint16_t f_NotForSale = 0;
    /// 0 hidden, 1 player mall, 2 pet mall, 3 pet privilege, 4 eggs.
    uint16_t f_Show = 0;
    std::string f_GiveItem;
    /// The sort index.
    uint32_t f_First = 0;
    /// Start and end of the sale; empty for none.
    std::string f_UpTime;
    std::string f_DwonTime;
    uint16_t f_Limit_number = 0;
    uint8_t f_LimitType = 0;
    FIELDS(f_ItemID, f_ItemName_old, f_Currency, f_Price1, f_Price2, f_Price3, f_Discount, f_New, f_Hot, f_GiveAway,
           f_NotForSale, f_Show, f_GiveItem, f_First, f_UpTime, f_DwonTime, f_Limit_number, f_LimitType)

    std::string f_ItemName() const { return Localized(f_ItemName_old); }
};

class Config_t_mall : public KeyedTable<Config_t_mall, &Item_t_mall::f_ItemID> {};

}  // namespace Common
