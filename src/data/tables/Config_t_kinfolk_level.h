/// The intimacy that each level of a family relation needs.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_kinfolk_level {
    uint8_t f_Level = 0;
    uint32_t f_Exp = 0;
    FIELDS(f_Level, f_Exp)
};

class Config_t_kinfolk_level : public KeyedTable<Config_t_kinfolk_level, &Item_t_kinfolk_level::f_Level> {};

}  // namespace Common
