/// Bingo: the cost of lighting a cell, and the limits on gifts.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_bingo {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint8_t f_SendCount = 0;
    uint8_t f_RecvCount = 0;
    std::string f_ConsumeCount;
    std::string f_CellList;
    std::string f_CellWeight;
    FIELDS(f_ActivityID, f_ID, f_SendCount, f_RecvCount, f_ConsumeCount, f_CellList, f_CellWeight)
};

class Config_t_activity_bingo
    : public Table<Config_t_activity_bingo, Item_t_activity_bingo, &Item_t_activity_bingo::f_ActivityID> {};

}  // namespace Common
