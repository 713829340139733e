/// Backgrounds of the player's information window.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_primp {
    uint8_t f_Index = 0;
    /// 1 when a newly obtained one raises a red dot.
    uint32_t f_Type = 0;
    std::string f_Name_old;
    std::string f_Icon;
    std::string f_Resource;
    uint32_t f_Order = 0;
    /// Gain-path ids.
    std::string f_Desc;
    std::string f_Price;
    FIELDS(f_Index, f_Type, f_Name_old, f_Icon, f_Resource, f_Order, f_Desc, f_Price)

    std::string f_Name() const { return Localized(f_Name_old); }
    bool IsCanBuy() const { return !f_Price.empty(); }
    std::optional<ItemInfo> Price() const { return Utility::ConvertExcel::ParseReward(f_Price); }
};

class Config_t_primp : public KeyedTable<Config_t_primp, &Item_t_primp::f_Index> {};

}  // namespace Common
