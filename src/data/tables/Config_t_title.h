/// The titles that players wear above their heads.
#pragma once

#include "data/Table.h"

namespace Common {

// Describes one title, found by its id, with its icons, effect and sort weight. The name is
// localized on each call, while f_HowToObtain keeps its ids as text that the reader must split.
struct Item_t_title {
    uint16_t f_TitleID = 0;
    std::string f_TitleName_old;
    uint8_t f_TitleType = 0;
    uint32_t f_TitleTime = 0;
    std::string f_Icon;
    std::string f_IconBig;
    std::string f_Effect;
    /// Gain-path ids.
    std::string f_HowToObtain;
    uint32_t f_SortWeight = 0;
    FIELDS(f_TitleID, f_TitleName_old, f_TitleType, f_TitleTime, f_Icon, f_IconBig, f_Effect, f_HowToObtain,
           f_SortWeight)

    std::string f_TitleName() const { return Localized(f_TitleName_old); }
};

class Config_t_title : public KeyedTable<Config_t_title, &Item_t_title::f_TitleID> {};

}  // namespace Common
