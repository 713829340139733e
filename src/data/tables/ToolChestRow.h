/// A tool chest that a scene puts at its collect points: the pet scene's and the club scene's are rows of one kind.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_toolchest {
    uint8_t f_ID = 0;
    std::string f_Name_old;
    std::string f_Resources;
    uint8_t f_Quality = 0;
    uint32_t f_ToolDropID = 0;
    FIELDS(f_ID, f_Name_old, f_Resources, f_Quality, f_ToolDropID)

    std::string f_Name() const { return Localized(f_Name_old); }
};

}  // namespace Common
