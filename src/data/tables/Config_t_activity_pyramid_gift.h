/// The pyramid's gift packs.
#pragma once

#include "data/Table.h"

namespace Common {

// Declares a pack's recharge id, purchase count, level and reward text for either sex, in a table
// keyed by f_ActivityID and then f_ID. f_Title_old is the raw cell; text for display comes from
// f_Title(), which calls Localized anew each time.
struct Item_t_activity_pyramid_gift {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_RechargeID = 0;
    std::string f_Title_old;
    std::string f_RewardM;
    std::string f_RewardF;
    uint32_t f_PurchaseTimes = 0;
    uint32_t f_GiftLevel = 0;
    std::string f_Discount;
    FIELDS(f_ActivityID, f_ID, f_RechargeID, f_Title_old, f_RewardM, f_RewardF, f_PurchaseTimes, f_GiftLevel,
           f_Discount)

    std::string f_Title() const { return Localized(f_Title_old); }
};

class Config_t_activity_pyramid_gift
    : public Table<Config_t_activity_pyramid_gift, Item_t_activity_pyramid_gift,
                   &Item_t_activity_pyramid_gift::f_ActivityID, &Item_t_activity_pyramid_gift::f_ID> {};

}  // namespace Common
