/// The skins of the notes.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_dance_skin {
    uint16_t f_SkinID = 0;
    std::string f_Name_old;
    /// Not 0 when the skin brings a bubble effect of its own.
    uint8_t f_BubbleAtlas = 0;
    /// 1 is bought, 2 earned in the ways of `f_HowToObtain`.
    uint8_t f_Type = 0;
    std::string f_Price;
    std::string f_HowToObtain;
    uint32_t f_SortWeight = 0;
    FIELDS(f_SkinID, f_Name_old, f_BubbleAtlas, f_Type, f_Price, f_HowToObtain, f_SortWeight)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::optional<ItemInfo> Price() const { return Utility::ConvertExcel::ParseReward(f_Price); }
};

class Config_t_dance_skin : public KeyedTable<Config_t_dance_skin, &Item_t_dance_skin::f_SkinID> {};

}  // namespace Common
