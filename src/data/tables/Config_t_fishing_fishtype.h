/// The kinds of fish and how they fight. Times are in seconds.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_fishing_fishtype {
    uint8_t f_FishType = 0;
    std::string f_RewardDropID;
    float f_BehaviorCD = 0;
    bool f_RandomDir = false;
    /// "force,duration|force,duration".
    std::string f_FishBehavior;
    float f_FleeTime = 0;
    float f_FishHp = 0;
    FIELDS(f_FishType, f_RewardDropID, f_BehaviorCD, f_RandomDir, f_FishBehavior, f_FleeTime, f_FishHp)
};

class Config_t_fishing_fishtype : public KeyedTable<Config_t_fishing_fishtype, &Item_t_fishing_fishtype::f_FishType> {
public:
    const Index& Dict() const { return ConfigDic(); }
};

}  // namespace Common
