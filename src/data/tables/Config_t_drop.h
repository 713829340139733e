/// Drop groups: the possible contents of a random reward.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_drop {
    uint32_t f_DropId = 0;
    std::string f_Name_old;
    uint32_t f_DropType = 0;
    std::string f_DropNum;
    std::string f_DropWeight;
    /// The possible rewards; read them as `m_DropData`.
    std::string f_ItemId;
    std::string f_RewardWeight;
    SexType f_Gender{};
    FIELDS(f_DropId, f_Name_old, f_DropType, f_DropNum, f_DropWeight, f_ItemId, f_RewardWeight, f_Gender)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::vector<ItemInfo> m_DropData;

    void ParseData() { m_DropData = Utility::ConvertExcel::ParseRewards(f_ItemId); }
};

class Config_t_drop : public KeyedTable<Config_t_drop, &Item_t_drop::f_DropId> {};

}  // namespace Common
