/// The pyramid's slots, 0 to 9.
#pragma once

#include "data/Table.h"

namespace Common {

// Declares a slot's weight, condition and broadcast columns beside its male and female reward
// texts, keyed by f_ActivityID and then f_Id, so the same slot number can recur in different
// activities.
struct Item_t_activity_pyramid_reward {
    uint32_t f_ActivityID = 0;
    uint32_t f_Id = 0;
    std::string f_RewardM;
    std::string f_RewardF;
    uint32_t f_Weight = 0;
    uint32_t f_IsConditionLimit = 0;
    uint8_t f_DrawBroadcast = 0;
    FIELDS(f_ActivityID, f_Id, f_RewardM, f_RewardF, f_Weight, f_IsConditionLimit, f_DrawBroadcast)
};

class Config_t_activity_pyramid_reward
    : public Table<Config_t_activity_pyramid_reward, Item_t_activity_pyramid_reward,
                   &Item_t_activity_pyramid_reward::f_ActivityID, &Item_t_activity_pyramid_reward::f_Id> {};

}  // namespace Common
