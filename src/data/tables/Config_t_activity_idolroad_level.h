/// The battle pass: its levels, from 1 up without gaps.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_idolroad_level {
    uint32_t f_ActivityID = 0;
    uint32_t f_Level = 0;
    uint32_t f_Exp = 0;
    std::string f_IdolBoxM;
    std::string f_IdolBoxF;
    std::string f_LuxuryIdolBoxM;
    std::string f_LuxuryIdolBoxF;
    /// The showcase level that the battle pass's pinned row shows while this level is in view.
    uint32_t f_Point = 0;
    FIELDS(f_ActivityID, f_Level, f_Exp, f_IdolBoxM, f_IdolBoxF, f_LuxuryIdolBoxM, f_LuxuryIdolBoxF, f_Point)
};

class Config_t_activity_idolroad_level
    : public Table<Config_t_activity_idolroad_level, Item_t_activity_idolroad_level,
                   &Item_t_activity_idolroad_level::f_ActivityID, &Item_t_activity_idolroad_level::f_Level> {};

}  // namespace Common
