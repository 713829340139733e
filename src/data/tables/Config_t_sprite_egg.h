/// Pet eggs, and what may hatch from them.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

// Describes one egg, found by its item id, and parses its reward cell into a list through a cache.
// The reward index and the weights stay as text.
struct Item_t_sprite_egg {
    uint32_t f_EggItemID = 0;
    std::string f_SpiritEggName_old;
    std::string f_RewardIndex;
    std::string f_Reward;
    std::string f_WeightValue;
    FIELDS(f_EggItemID, f_SpiritEggName_old, f_RewardIndex, f_Reward, f_WeightValue)

    std::string f_SpiritEggName() const { return Localized(f_SpiritEggName_old); }
    // The list is held by the row, so the reference must not outlive it. It carries no weights;
    // those have to be read from f_WeightValue.
    const std::vector<ItemInfo>& RewardList() const {
        return m_rewardList.Get(Utility::ConvertExcel::ParseRewards, f_Reward);
    }

private:
    Cached<std::vector<ItemInfo>> m_rewardList;
};

class Config_t_sprite_egg : public KeyedTable<Config_t_sprite_egg, &Item_t_sprite_egg::f_EggItemID> {
public:
    const Index& Dic() const { return ConfigDic(); }
};

}  // namespace Common
