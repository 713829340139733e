/// The seven-day event's exchange offers.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_sevendays_exchange {
    uint32_t f_ExchangeID = 0;
    std::string f_ItemID;
    uint16_t f_Sex = 0;
    std::string f_MaterialItem;
    /// 1 counts by day, 2 over the whole event.
    uint16_t f_LimitType = 0;
    uint16_t f_LimitValue = 0;
    uint16_t f_Index = 0;
    FIELDS(f_ExchangeID, f_ItemID, f_Sex, f_MaterialItem, f_LimitType, f_LimitValue, f_Index)
};

class Config_t_activity_sevendays_exchange
    : public Table<Config_t_activity_sevendays_exchange, Item_t_activity_sevendays_exchange,
                   &Item_t_activity_sevendays_exchange::f_ExchangeID> {};

}  // namespace Common
