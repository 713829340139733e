/// What an assistant adds to a training score. The song view reads the second row.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_traincamp_assist {
    uint8_t f_RoleType = 0;
    /// Hundredths of a percent.
    uint32_t f_ScoreAddition = 0;
    FIELDS(f_RoleType, f_ScoreAddition)
};

class Config_t_traincamp_assist
    : public Table<Config_t_traincamp_assist, Item_t_traincamp_assist, &Item_t_traincamp_assist::f_RoleType> {};

}  // namespace Common
