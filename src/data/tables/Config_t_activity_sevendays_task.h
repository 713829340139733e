/// The seven-day event's tasks of each day.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_sevendays_task {
    uint32_t f_Days = 0;
    /// Despite its name, the task ids, for both sexes.
    std::string f_MaleLoginRewards;
    FIELDS(f_Days, f_MaleLoginRewards)
};

class Config_t_activity_sevendays_task : public Table<Config_t_activity_sevendays_task, Item_t_activity_sevendays_task,
                                                      &Item_t_activity_sevendays_task::f_Days> {};

}  // namespace Common
