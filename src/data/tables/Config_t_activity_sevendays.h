/// The seven-day event's reward for each day of logging in.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_sevendays {
    uint32_t f_Days = 0;
    std::string f_MaleLoginRewards;
    std::string f_FemaleLoginRewards;
    std::string f_TextureName;
    FIELDS(f_Days, f_MaleLoginRewards, f_FemaleLoginRewards, f_TextureName)
};

class Config_t_activity_sevendays
    : public Table<Config_t_activity_sevendays, Item_t_activity_sevendays, &Item_t_activity_sevendays::f_Days> {};

}  // namespace Common
