/*
 * Links the rows of each pet track in level order, then answers level and price queries from those
 * tracks. LinkRows has to run first, since the queries read only the m_dic that it fills.
 */
#include "data/tables/Config_t_sprite_level.h"

#include "data/Cells.h"
#include "engine/base/OrderedMap.h"

namespace Common {

// Picks by position counted from 1, not by f_Level, so a track's levels must run 1, 2, 3 without
// gaps.
Found<const Item_t_sprite_level> Config_t_sprite_level::GetLevel(uint8_t levelType, uint16_t level) const {
    return Cells::NthOrZero(m_dic.RowsOf(levelType), level);
}

uint32_t Config_t_sprite_level::GetUpgradePrice(uint8_t levelType, uint16_t level, uint16_t maxLevel,
                                                uint32_t exp) const {
    uint32_t price = 0;
    for (const Row* row : m_dic.RowsOf(levelType)) {
        // From level 3 with a cap of 6 and experience enough for level 5, this adds the prices of
        // levels 4 and 5.
        if (level < row->f_Level && row->f_Level <= maxLevel && row->f_Exp <= exp) price += row->f_ConsumeValue;
    }
    return price;
}

// The links and m_dic point into `rows`, so the rows must stay where they are afterwards.
void Config_t_sprite_level::LinkRows(std::vector<Row>& rows) {
    Engine::OrderedMap<uint8_t, std::vector<Row*>> tracks;
    for (Row& row : rows) tracks[row.f_LevelType].push_back(&row);

    for (auto [levelType, track] : tracks) {
        std::ranges::stable_sort(track, {}, &Row::f_Level);
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            // Totals of 100 and 250 give 150. The last row has no successor and keeps its
            // defaults.
            track[i]->UpgradeExp = track[i + 1]->f_Exp - track[i]->f_Exp;
            track[i]->NextLevelData = track[i + 1];
        }
        for (const Row* row : track) m_dic.Add(levelType, *row);
    }
}

}  // namespace Common
