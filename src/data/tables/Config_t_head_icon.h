/// The head icons of players who have uploaded no photo.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_head_icon {
    uint8_t f_ID = 0;
    std::string f_IconName;
    FIELDS(f_ID, f_IconName)
};

class Config_t_head_icon : public KeyedTable<Config_t_head_icon, &Item_t_head_icon::f_ID> {
public:
    /// The first row stands in for an unknown id.
    Found<const Row> GetConfig(uint8_t id) const {
        if (const auto icon = ConfigDic().Find(id)) return icon;
        return Array().empty() ? nullptr : &Array().front();
    }
    const std::string& GetIconName(uint8_t id) const { return GetConfig(id)->f_IconName; }
};

}  // namespace Common
