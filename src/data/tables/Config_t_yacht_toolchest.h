/// The tool chests of the club scene.
#pragma once

#include "data/tables/ToolChestRow.h"

namespace Common {

using Item_t_yacht_toolchest = Item_t_toolchest;

class Config_t_yacht_toolchest : public KeyedTable<Config_t_yacht_toolchest, &Item_t_yacht_toolchest::f_ID> {};

}  // namespace Common
