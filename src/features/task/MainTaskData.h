/// The main tasks of one level, as the task window lists them.
#pragma once

#include <cstdint>

#include "data/RowIndex.h"

namespace Common {

struct Item_t_task;

struct MainTaskData {
    static MainTaskData Create(uint32_t level, const RowList<Item_t_task>& config) { return {level, config}; }

    uint32_t level = 0;
    RowList<Item_t_task> config;
    bool isSelected = false;
    bool isUnlock = false;
};

}  // namespace Common
