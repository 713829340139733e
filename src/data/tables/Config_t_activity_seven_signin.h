/// Daily sign-in: cycles of one reward a day.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_seven_signin {
    uint32_t f_ID = 0;
    std::string f_LoginRewards;
    FIELDS(f_ID, f_LoginRewards)
};

class Config_t_activity_seven_signin
    : public KeyedTable<Config_t_activity_seven_signin, &Item_t_activity_seven_signin::f_ID> {};

}  // namespace Common
