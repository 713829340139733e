/// Continuous recharge: rewards by number of days.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_keeprecharge_accum {
    uint32_t f_ActivityID = 0;
    uint32_t f_Id = 0;
    uint32_t f_Days = 0;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    FIELDS(f_ActivityID, f_Id, f_Days, f_MaleRewards, f_FemaleRewards)
};

// The second key is `f_Days`, not `f_Id`. Two rows of one activity with 7 days would share a key
// even if their `f_Id` differ.
class Config_t_activity_keeprecharge_accum
    : public Table<Config_t_activity_keeprecharge_accum, Item_t_activity_keeprecharge_accum,
                   &Item_t_activity_keeprecharge_accum::f_ActivityID, &Item_t_activity_keeprecharge_accum::f_Days> {};

}  // namespace Common
