/// Group buying: the rewards. Slot k needs k + 1 members who have paid.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_groupbuy_reward {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    FIELDS(f_ActivityID, f_ID, f_MaleRewards, f_FemaleRewards)
};

class Config_t_activity_groupbuy_reward
    : public Table<Config_t_activity_groupbuy_reward, Item_t_activity_groupbuy_reward,
                   &Item_t_activity_groupbuy_reward::f_ActivityID, &Item_t_activity_groupbuy_reward::f_ID> {};

}  // namespace Common
