/// Bingo: the lists from which the server deals tasks.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_bingo_task {
    uint32_t f_ActivityID = 0;
    uint8_t f_ID = 0;
    std::string f_TaskList;
    FIELDS(f_ActivityID, f_ID, f_TaskList)
};

class Config_t_activity_bingo_task
    : public Table<Config_t_activity_bingo_task, Item_t_activity_bingo_task, &Item_t_activity_bingo_task::f_ActivityID,
                   &Item_t_activity_bingo_task::f_ID> {};

}  // namespace Common
