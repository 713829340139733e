/// The boxes along the daily activeness bar, by the points at which they open.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_task_active {
    uint32_t f_VctiveValue = 0;
    std::string f_RewardMale;
    std::string f_RewardFemale;
    std::string f_BoxEffect;
    FIELDS(f_VctiveValue, f_RewardMale, f_RewardFemale, f_BoxEffect)
};

class Config_t_task_active : public KeyedTable<Config_t_task_active, &Item_t_task_active::f_VctiveValue> {
public:
    uint32_t MaxActiveValue() const {
        uint32_t highest = 0;
        for (const Row& box : Array()) highest = std::max(highest, box.f_VctiveValue);
        return highest;
    }
};

}  // namespace Common
