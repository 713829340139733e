/// The reserve discount: goods whose price falls as more players reserve them.
#pragma once

#include "data/Table.h"

namespace Common {

// Describes the goods with a time window for reserving and another for buying, together with their
// items, price steps and display data. The window bounds, steps and prices stay as raw text, so
// code that compares or calculates with them has to convert them first. Localized is applied to
// the description on every call, and f_ActivityID alone is the key, with f_RechargeID a plain
// column.
struct Item_t_activity_reservediscount {
    uint32_t f_ActivityID = 0;
    uint32_t f_RechargeID = 0;
    std::string f_ReserveStartTime;
    std::string f_ReserveEndTime;
    std::string f_BuyStartTime;
    std::string f_BuyEndTime;
    std::string f_MaleItems;
    std::string f_FemaleItems;
    std::string f_PrcessNum;
    std::string f_ProcessPrice;
    std::string f_ShowDiscount;
    std::string f_OriginalPrice;
    std::string f_LowestPrice;
    std::string f_DiscountDiscription_old;
    std::string f_ShowBoy;
    std::string f_ShowGril;
    std::string f_AnimID;
    FIELDS(f_ActivityID, f_RechargeID, f_ReserveStartTime, f_ReserveEndTime, f_BuyStartTime, f_BuyEndTime, f_MaleItems,
           f_FemaleItems, f_PrcessNum, f_ProcessPrice, f_ShowDiscount, f_OriginalPrice, f_LowestPrice,
           f_DiscountDiscription_old, f_ShowBoy, f_ShowGril, f_AnimID)

    std::string f_DiscountDiscription() const { return Localized(f_DiscountDiscription_old); }
};

class Config_t_activity_reservediscount
    : public Table<Config_t_activity_reservediscount, Item_t_activity_reservediscount,
                   &Item_t_activity_reservediscount::f_ActivityID> {};

}  // namespace Common
