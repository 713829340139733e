/// The boss fight's reward steps. Step 1 also carries the values of the whole event.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_boss {
    uint32_t f_ActivityID = 0;
    uint32_t f_RewardID = 0;
    uint32_t f_BossBlood = 0;
    /// The step is reached when the boss has this much blood or less.
    uint32_t f_RewardBlood = 0;
    uint32_t f_Days = 0;
    std::string f_RewardM;
    std::string f_RewardF;
    uint32_t f_DrawBlood = 0;
    uint32_t f_WinBlood = 0;
    std::string f_gift;
    uint32_t f_DailyAttackCount = 0;
    std::string f_MRewardShow;
    std::string f_FRewardShow;
    FIELDS(f_ActivityID, f_RewardID, f_BossBlood, f_RewardBlood, f_Days, f_RewardM, f_RewardF, f_DrawBlood, f_WinBlood,
           f_gift, f_DailyAttackCount, f_MRewardShow, f_FRewardShow)
};

class Config_t_activity_boss : public Table<Config_t_activity_boss, Item_t_activity_boss,
                                            &Item_t_activity_boss::f_ActivityID, &Item_t_activity_boss::f_RewardID> {};

}  // namespace Common
