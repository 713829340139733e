/// The dance party event's prize pool.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_danceparty_draw {
    uint32_t f_ActivityID = 0;
    // Spelled `f_Id`, where many sibling tables have `f_ID`. `FindColumn` compares names exactly,
    // so the case matters.
    uint32_t f_Id = 0;
    std::string f_RewardM;
    std::string f_RewardF;
    uint32_t f_Weight = 0;
    // Sixteen bits, so the largest stock is 65535.
    uint16_t f_StockCount = 0;
    FIELDS(f_ActivityID, f_Id, f_RewardM, f_RewardF, f_Weight, f_StockCount)
};

class Config_t_activity_danceparty_draw
    : public Table<Config_t_activity_danceparty_draw, Item_t_activity_danceparty_draw,
                   &Item_t_activity_danceparty_draw::f_ActivityID, &Item_t_activity_danceparty_draw::f_Id> {};

}  // namespace Common
