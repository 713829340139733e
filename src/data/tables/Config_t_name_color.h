/// The colours in which VIPs may show their names.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_name_color {
    uint8_t f_Index = 0;
    std::string f_Name_old;
    std::string f_Desc_old;
    /// The outline's colour; empty for none.
    std::string f_Stroke;
    /// The text's colour.
    std::string f_Resource;
    uint32_t f_Order = 0;
    FIELDS(f_Index, f_Name_old, f_Desc_old, f_Stroke, f_Resource, f_Order)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_Desc() const { return Localized(f_Desc_old); }
};

class Config_t_name_color : public KeyedTable<Config_t_name_color, &Item_t_name_color::f_Index> {};

}  // namespace Common
