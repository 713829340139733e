/// A club's built-in posts. Post 4 lists the rights that a post of the club's own may be given.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_dance_troupe_post {
    uint32_t f_PositionType = 0;
    std::string f_PositionName_old;
    uint32_t f_PositionLevel = 0;
    uint32_t f_PositionIcon = 0;
    std::string f_PositionRight;
    FIELDS(f_PositionType, f_PositionName_old, f_PositionLevel, f_PositionIcon, f_PositionRight)

    std::string f_PositionName() const { return Localized(f_PositionName_old); }
    /// The rights that the post holds.
    std::vector<uint8_t> PostId() const { return Utility::ConvertExcel::ParseByteArray(f_PositionRight); }
};

class Config_t_dance_troupe_post
    : public KeyedTable<Config_t_dance_troupe_post, &Item_t_dance_troupe_post::f_PositionType> {};

}  // namespace Common
