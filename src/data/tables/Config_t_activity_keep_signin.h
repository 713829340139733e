/// Continuous sign-in: each day's reward, and the price of making a day up.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_keep_signin {
    uint32_t f_ActivityID = 0;
    uint32_t f_Day = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    std::string f_ReSingInPrice;
    std::string f_BgName;
    FIELDS(f_ActivityID, f_Day, f_MaleReward, f_FemaleReward, f_ReSingInPrice, f_BgName)
};

class Config_t_activity_keep_signin
    : public Table<Config_t_activity_keep_signin, Item_t_activity_keep_signin,
                   &Item_t_activity_keep_signin::f_ActivityID, &Item_t_activity_keep_signin::f_Day> {};

}  // namespace Common
