/// The dance party event's wish steps, in rising order.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_danceparty_wish {
    uint32_t f_ActivityID = 0;
    uint32_t f_Id = 0;
    // Not part of the key: a step is found by its `f_Id`, and its progress has to be read from the
    // row.
    uint32_t f_WishProgress = 0;
    std::string f_RewardM;
    std::string f_RewardF;
    FIELDS(f_ActivityID, f_Id, f_WishProgress, f_RewardM, f_RewardF)
};

class Config_t_activity_danceparty_wish
    : public Table<Config_t_activity_danceparty_wish, Item_t_activity_danceparty_wish,
                   &Item_t_activity_danceparty_wish::f_ActivityID, &Item_t_activity_danceparty_wish::f_Id> {};

}  // namespace Common
