/// The offers of limited buys and of a celebration's exchanges.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_limitbuy {
    uint32_t f_ActivityType = 0;
    uint32_t f_ActivityID = 0;
    uint32_t f_ExchangeID = 0;
    std::string f_ItemID;
    uint16_t f_Sex = 0;
    std::string f_MaterialItem;
    /// 1 counts by day, 2 over the whole activity.
    uint32_t f_LimitType = 0;
    uint32_t f_LimitValue = 0;
    uint32_t f_Old_price = 0;
    std::string f_gift;
    FIELDS(f_ActivityType, f_ActivityID, f_ExchangeID, f_ItemID, f_Sex, f_MaterialItem, f_LimitType, f_LimitValue,
           f_Old_price, f_gift)
};

class Config_t_activity_limitbuy
    : public Table<Config_t_activity_limitbuy, Item_t_activity_limitbuy, &Item_t_activity_limitbuy::f_ActivityID,
                   &Item_t_activity_limitbuy::f_ExchangeID> {};

}  // namespace Common
