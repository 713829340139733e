/// Compensation gifts, and who may claim them when.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_compensate {
    uint32_t f_ID = 0;
    // A text, so convert it before comparing: as texts, "10" sorts before "9".
    std::string f_MinLevel;
    std::string f_MinCreationTime;
    std::string f_StartingTime;
    std::string f_EndTime;
    std::string f_RewardMale;
    std::string f_RewardFemale;
    std::string f_Detail;
    std::string f_Name;
    std::string f_Pic;
    // A different column from `f_StartingTime` above. The names are easily confused, and as both
    // are texts the compiler will not notice a swap.
    std::string f_StartTime;
    FIELDS(f_ID, f_MinLevel, f_MinCreationTime, f_StartingTime, f_EndTime, f_RewardMale, f_RewardFemale, f_Detail,
           f_Name, f_Pic, f_StartTime)
};

class Config_t_activity_compensate
    : public KeyedTable<Config_t_activity_compensate, &Item_t_activity_compensate::f_ID> {};

}  // namespace Common
