/// The levels of a club's yacht, in rising order.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_yacht_level {
    uint16_t f_YachtLevel = 0;
    /// The total experience at which the level is reached.
    uint32_t f_YachtExp = 0;
    std::string f_ToolChestWeight;
    std::string f_RefreshToolChest;
    FIELDS(f_YachtLevel, f_YachtExp, f_ToolChestWeight, f_RefreshToolChest)
};

class Config_t_yacht_level : public KeyedTable<Config_t_yacht_level, &Item_t_yacht_level::f_YachtLevel> {
public:
    /// 0 below the first level.
    uint16_t GetLevelByExp(uint32_t exp) const {
        uint16_t level = 0;
        for (const Row* row : ConfigDic()) {
            if (row->f_YachtExp > exp) break;
            level = row->f_YachtLevel;
        }
        return level;
    }
};

}  // namespace Common
