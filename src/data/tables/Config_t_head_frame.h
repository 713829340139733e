/// The items that are frames for the head icon.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_head_frame {
    uint32_t f_HeadframeID = 0;
    uint32_t f_FirstOrder = 0;
    FIELDS(f_HeadframeID, f_FirstOrder)
};

class Config_t_head_frame : public KeyedTable<Config_t_head_frame, &Item_t_head_frame::f_HeadframeID> {};

}  // namespace Common
