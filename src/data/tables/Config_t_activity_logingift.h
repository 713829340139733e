/// The gift that new players get some time after creating their role.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_logingift {
    std::string f_MaleLoginRewards;
    std::string f_FemaleLoginRewards;
    /// Seconds.
    uint32_t f_TimeInterval = 0;
    FIELDS(f_MaleLoginRewards, f_FemaleLoginRewards, f_TimeInterval)
};

class Config_t_activity_logingift : public ConstTable<Config_t_activity_logingift, Item_t_activity_logingift> {};

}  // namespace Common
