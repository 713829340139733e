/// The conditions under which functions open.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_function_open {
    uint32_t f_ID = 0;
    /// -1 always, 0 from a level, 1 from a VIP level, 2 in a period, 3 at regular times.
    int32_t f_Type = 0;
    std::string f_Require;
    FIELDS(f_ID, f_Type, f_Require)
};

class Config_t_function_open : public KeyedTable<Config_t_function_open, &Item_t_function_open::f_ID> {};

}  // namespace Common
