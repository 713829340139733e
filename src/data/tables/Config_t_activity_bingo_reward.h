/// Bingo: the lines and their rewards.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_bingo_reward {
    uint32_t f_ActivityID = 0;
    uint8_t f_ID = 0;
    /// 1 is shown in the row strip, 3 is the grand prize, others are shown in the line strip.
    uint8_t f_RewardType = 0;
    uint32_t f_Indexes = 0;
    std::string f_Cells;
    std::string f_RewardM;
    std::string f_RewardF;
    FIELDS(f_ActivityID, f_ID, f_RewardType, f_Indexes, f_Cells, f_RewardM, f_RewardF)
};

class Config_t_activity_bingo_reward
    : public Table<Config_t_activity_bingo_reward, Item_t_activity_bingo_reward,
                   &Item_t_activity_bingo_reward::f_ActivityID, &Item_t_activity_bingo_reward::f_ID> {};

}  // namespace Common
