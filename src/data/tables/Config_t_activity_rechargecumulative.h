/// Cumulative recharge: rewards by total of diamonds.
#pragma once

#include "data/Table.h"

namespace Common {

// Pairs a diamond total, f_GemNum, with male and female reward texts; the key is f_ActivityID and
// then f_ID, so the total itself is a plain column and not a lookup key.
struct Item_t_activity_rechargecumulative {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_GemNum = 0;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    FIELDS(f_ActivityID, f_ID, f_GemNum, f_MaleRewards, f_FemaleRewards)
};

class Config_t_activity_rechargecumulative
    : public Table<Config_t_activity_rechargecumulative, Item_t_activity_rechargecumulative,
                   &Item_t_activity_rechargecumulative::f_ActivityID, &Item_t_activity_rechargecumulative::f_ID> {};

}  // namespace Common
