/// Rewards for the points collected in one type of achievement.
#pragma once

#include "data/Table.h"
#include "types/AttainmentTypes.h"

namespace Common {

struct Item_t_attainment_reward {
    uint32_t f_Index = 0;
    EAttainmentType f_AchieveType{};
    uint32_t f_Points = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    uint16_t f_TitleID = 0;
    FIELDS(f_Index, f_AchieveType, f_Points, f_MaleReward, f_FemaleReward, f_TitleID)
};

class Config_t_attainment_reward
    : public Table<Config_t_attainment_reward, Item_t_attainment_reward, &Item_t_attainment_reward::f_Index> {};

}  // namespace Common
