/// The places in the workshop where pets work.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_sprite_workshop {
    uint8_t f_WorkID = 0;
    /// 1 in one's own workshop, 2 for helping in a friend's.
    uint8_t f_Type = 0;
    uint8_t f_WorkShopSkillType = 0;
    uint32_t f_CurrencyType = 0;
    /// The price of unlocking; 0 when open from the start.
    uint32_t f_CurrencyNum = 0;
    /// Seconds.
    uint32_t f_ProduceTime = 0;
    std::string f_OutputItem;
    uint32_t f_MoodValue = 0;
    FIELDS(f_WorkID, f_Type, f_WorkShopSkillType, f_CurrencyType, f_CurrencyNum, f_ProduceTime, f_OutputItem,
           f_MoodValue)

    const std::optional<ItemInfo>& OutputItem() const {
        return m_outputItem.Get(Utility::ConvertExcel::ParseReward, f_OutputItem);
    }

private:
    Cached<std::optional<ItemInfo>> m_outputItem;
};

class Config_t_sprite_workshop : public KeyedTable<Config_t_sprite_workshop, &Item_t_sprite_workshop::f_WorkID> {
public:
    const Index& Dic() const { return ConfigDic(); }
};

}  // namespace Common
