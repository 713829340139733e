/// The levels of a club's base, one row each from 1 up.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_dance_troupe_level {
    uint32_t f_BaseLevel = 0;
    /// The fame at which the level is reached.
    uint32_t f_BuildValue = 0;
    /// The most members.
    uint32_t f_UpperLimit = 0;
    uint32_t f_AddPosition = 0;
    FIELDS(f_BaseLevel, f_BuildValue, f_UpperLimit, f_AddPosition)
};

class Config_t_dance_troupe_level
    : public KeyedTable<Config_t_dance_troupe_level, &Item_t_dance_troupe_level::f_BaseLevel> {
public:
    int32_t MaxBaseLevel() const { return static_cast<int32_t>(Array().size()); }
};

}  // namespace Common
