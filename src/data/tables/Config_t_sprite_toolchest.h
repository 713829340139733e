/// The tool chests of the pet scene.
#pragma once

#include "data/tables/ToolChestRow.h"

namespace Common {

using Item_t_sprite_toolchest = Item_t_toolchest;

class Config_t_sprite_toolchest : public KeyedTable<Config_t_sprite_toolchest, &Item_t_sprite_toolchest::f_ID> {
public:
    const Index& Dic() const { return ConfigDic(); }
};

}  // namespace Common
