/// The mood labels of a profile.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_mood {
    uint32_t f_moodID = 0;
    std::string f_Name_old;
    uint32_t f_FirstOrder = 0;
    FIELDS(f_moodID, f_Name_old, f_FirstOrder)

    std::string f_Name() const { return Localized(f_Name_old); }
};

class Config_t_mood : public KeyedTable<Config_t_mood, &Item_t_mood::f_moodID> {};

}  // namespace Common
