/// The pyramid: the costs of its ten draws.
#pragma once

#include "data/Table.h"

namespace Common {

// Declares the cost rows and a table keyed by f_ActivityID alone; f_ID is a plain column here,
// unlike in the pyramid's gift and reward tables.
struct Item_t_activity_pyramid {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_DrawItem = 0;
    std::string f_DrawCount;
    std::string f_IsReset;
    uint32_t f_DrawCountCondition = 0;
    FIELDS(f_ActivityID, f_ID, f_DrawItem, f_DrawCount, f_IsReset, f_DrawCountCondition)
};

class Config_t_activity_pyramid
    : public Table<Config_t_activity_pyramid, Item_t_activity_pyramid, &Item_t_activity_pyramid::f_ActivityID> {};

}  // namespace Common
