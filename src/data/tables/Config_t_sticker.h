/// Sticker packs. Only the server has a use for them.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_sticker {
    uint32_t f_ID = 0;
    std::string f_Name_old;
    uint16_t f_MaxNum = 0;
    uint8_t f_GIF = 0;
    uint8_t f_Buy = 0;
    uint8_t f_CostType = 0;
    uint32_t f_Price = 0;
    uint32_t f_DueTime = 0;
    FIELDS(f_ID, f_Name_old, f_MaxNum, f_GIF, f_Buy, f_CostType, f_Price, f_DueTime)

    std::string f_Name() const { return Localized(f_Name_old); }
};

class Config_t_sticker : public KeyedTable<Config_t_sticker, &Item_t_sticker::f_ID> {};

}  // namespace Common
