/// Continuous recharge: the daily tasks.
#pragma once

#include "data/Table.h"

namespace Common {

// Pairs a gem count with separate male and female reward texts, in a table whose key is
// f_ActivityID and then f_Id, so an f_Id needs its activity to identify a row.
struct Item_t_activity_keeprecharge_detail {
    uint32_t f_ActivityID = 0;
    uint32_t f_Id = 0;
    uint32_t f_GemCount = 0;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    FIELDS(f_ActivityID, f_Id, f_GemCount, f_MaleRewards, f_FemaleRewards)
};

class Config_t_activity_keeprecharge_detail
    : public Table<Config_t_activity_keeprecharge_detail, Item_t_activity_keeprecharge_detail,
                   &Item_t_activity_keeprecharge_detail::f_ActivityID, &Item_t_activity_keeprecharge_detail::f_Id> {};

}  // namespace Common
