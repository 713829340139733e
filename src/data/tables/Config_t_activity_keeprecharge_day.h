/// Continuous recharge: the tasks of each day, from day 1 up without gaps.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_keeprecharge_day {
    uint32_t f_ActivityID = 0;
    uint32_t f_Days = 0;
    uint32_t f_Type = 0;
    std::string f_Task;
    FIELDS(f_ActivityID, f_Days, f_Type, f_Task)
};

class Config_t_activity_keeprecharge_day
    : public Table<Config_t_activity_keeprecharge_day, Item_t_activity_keeprecharge_day,
                   &Item_t_activity_keeprecharge_day::f_ActivityID, &Item_t_activity_keeprecharge_day::f_Days> {};

}  // namespace Common
