/// Continuous recharge: what makes a day count, and the reward for keeping it up.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_keeprecharge {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    // This and `f_KeepType` are plain numbers with no enumeration behind them, so the compiler
    // does not catch a value of one used for the other.
    uint32_t f_CumulativeType = 0;
    uint32_t f_GemCondition = 0;
    uint32_t f_KeepType = 0;
    uint32_t f_KeepDays = 0;
    std::string f_MaleKeepReward;
    std::string f_FemaleKeepReward;
    std::string f_Show;
    std::string f_ShowBoy;
    std::string f_ShowGril;
    std::string f_AnimID;
    FIELDS(f_ActivityID, f_ID, f_CumulativeType, f_GemCondition, f_KeepType, f_KeepDays, f_MaleKeepReward,
           f_FemaleKeepReward, f_Show, f_ShowBoy, f_ShowGril, f_AnimID)
};

// One row for each activity, found without `f_ID`. Rewards that vary by number of days have rows
// of their own in `Config_t_activity_keeprecharge_accum`.
class Config_t_activity_keeprecharge : public Table<Config_t_activity_keeprecharge, Item_t_activity_keeprecharge,
                                                    &Item_t_activity_keeprecharge::f_ActivityID> {};

}  // namespace Common
