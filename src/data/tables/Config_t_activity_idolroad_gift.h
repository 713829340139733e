/// The battle pass: the passes on sale.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_idolroad_gift {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_RechargeID = 0;
    uint8_t f_IdolBoxType = 0;
    // The text as stored; `f_Title()` gives the form for display.
    std::string f_Title_old;
    std::string f_RewardM;
    std::string f_RewardF;
    std::string f_discription_old;
    std::string f_ShowRewardM;
    std::string f_ShowRewardF;
    FIELDS(f_ActivityID, f_ID, f_RechargeID, f_IdolBoxType, f_Title_old, f_RewardM, f_RewardF, f_discription_old,
           f_ShowRewardM, f_ShowRewardF)

    std::string f_Title() const { return Localized(f_Title_old); }
    // Builds a new string through `Localized` on each call, so keep the result when it is needed
    // repeatedly.
    std::string f_discription() const { return Localized(f_discription_old); }
};

// An activity may sell several passes, each a row with its own `f_ID` and `f_RechargeID`.
class Config_t_activity_idolroad_gift
    : public Table<Config_t_activity_idolroad_gift, Item_t_activity_idolroad_gift,
                   &Item_t_activity_idolroad_gift::f_ActivityID, &Item_t_activity_idolroad_gift::f_ID> {};

}  // namespace Common
