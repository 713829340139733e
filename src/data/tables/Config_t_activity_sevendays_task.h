/// The seven-day event's tasks of each day.
#pragma once

#include <vector>

#include "data/Table.h"

namespace Common {

struct Item_t_activity_sevendays_task {
    uint32_t f_Days = 0;
    /// Despite its name, the task ids, for both sexes.
    std::string f_MaleLoginRewards;
    FIELDS(f_Days, f_MaleLoginRewards)

    /// The task ids of `f_MaleLoginRewards`, in order, each once; a piece that is no id is logged and left out. Read
    /// once, so that the day's red dot is counted again after every task's progress without reading the cell.
    std::vector<uint32_t> m_taskIds;

    void ParseData();
};

class Config_t_activity_sevendays_task : public Table<Config_t_activity_sevendays_task, Item_t_activity_sevendays_task,
                                                      &Item_t_activity_sevendays_task::f_Days> {};

}  // namespace Common
