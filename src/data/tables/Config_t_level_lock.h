/// What the level-up notice announces at each level.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_level_lock {
    /// The order among the entries of one level.
    uint8_t f_TaskId = 0;
    std::string f_TaskName_old;
    /// The element of the main screen that the notice points at.
    std::string f_Path;
    /// The level.
    uint8_t f_limit = 0;
    /// Shown on its own and highlighted, not in the plain list.
    bool f_Effect = false;
    FIELDS(f_TaskId, f_TaskName_old, f_Path, f_limit, f_Effect)

    std::string f_TaskName() const { return Localized(f_TaskName_old); }
};

class Config_t_level_lock
    : public Table<Config_t_level_lock, Item_t_level_lock, &Item_t_level_lock::f_limit, &Item_t_level_lock::f_TaskId> {
public:
    /// What a rise from one level to the other unlocks.
    RowList<Row> GetFuncNew(uint32_t oldLv, uint32_t newLv) const {
        return RowsWhere([=](const Row& row) { return oldLv < row.f_limit && row.f_limit <= newLv; });
    }
};

}  // namespace Common
