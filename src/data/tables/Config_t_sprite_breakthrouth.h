/// For each pet and star, the level cap and the price of breaking through to the next star.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_sprite_breakthrouth {
    uint8_t f_SpriteID = 0;
    uint8_t f_StarLevel = 0;
    uint16_t f_BreakthroughLv = 0;
    uint8_t f_CurrencyType = 0;
    uint32_t f_ConsumeValue = 0;
    std::string f_ConsumeItem;
    FIELDS(f_SpriteID, f_StarLevel, f_BreakthroughLv, f_CurrencyType, f_ConsumeValue, f_ConsumeItem)

    const std::vector<ItemInfo>& ConsumeItems() const {
        return m_consumeItems.Get(Utility::ConvertExcel::ParseRewards, f_ConsumeItem);
    }

private:
    Cached<std::vector<ItemInfo>> m_consumeItems;
};

class Config_t_sprite_breakthrouth
    : public Table<Config_t_sprite_breakthrouth, Item_t_sprite_breakthrouth, &Item_t_sprite_breakthrouth::f_SpriteID,
                   &Item_t_sprite_breakthrouth::f_StarLevel> {
public:
    const RowGroups<uint8_t, Row>& Dic() const {
        return m_dic.Get([this] { return GroupRows(AllRows(), &Row::f_SpriteID); });
    }
    /// None when the pet has all its stars.
    Found<const Row> GetPetBreakConfig(uint8_t petId, uint8_t star) const {
        return FirstWhere(Dic().RowsOf(petId), [star](const Row& row) { return row.f_StarLevel == star; });
    }

private:
    Cached<RowGroups<uint8_t, Row>> m_dic;
};

}  // namespace Common
