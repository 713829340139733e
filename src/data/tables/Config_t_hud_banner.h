/// The pages of the main screen's banner, each shown while its function is open.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_hud_banner {
    uint32_t f_ID = 0;
    std::string f_Res;
    std::string f_FuncKey;
    FIELDS(f_ID, f_Res, f_FuncKey)
};

class Config_t_hud_banner : public Table<Config_t_hud_banner, Item_t_hud_banner, &Item_t_hud_banner::f_ID> {};

}  // namespace Common
