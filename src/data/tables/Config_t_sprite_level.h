/// The levels of pets, in tracks.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_sprite_level {
    uint8_t f_LevelType = 0;
    uint16_t f_Level = 0;
    /// The total experience at which the level is reached.
    uint32_t f_Exp = 0;
    uint32_t f_CurrencyType = 0;
    /// The price of rising into the level.
    uint32_t f_ConsumeValue = 0;
    FIELDS(f_LevelType, f_Level, f_Exp, f_CurrencyType, f_ConsumeValue)

    /// The experience from this level to the next; 0 at the last.
    uint32_t UpgradeExp = 0;
    Found<const Item_t_sprite_level> NextLevelData;
};

class Config_t_sprite_level : public Table<Config_t_sprite_level, Item_t_sprite_level,
                                           &Item_t_sprite_level::f_LevelType, &Item_t_sprite_level::f_Level> {
public:
    /// Each track in level order.
    const RowGroups<uint8_t, Row>& Dic() const { return m_dic; }
    Found<const Row> GetLevel(uint8_t levelType, uint16_t level) const;
    /// The price of all the levels, up to `maxLevel`, that the experience already allows.
    uint32_t GetUpgradePrice(uint8_t levelType, uint16_t level, uint16_t maxLevel, uint32_t exp) const;

    void LinkRows(std::vector<Row>& rows);

private:
    RowGroups<uint8_t, Row> m_dic;
};

}  // namespace Common
