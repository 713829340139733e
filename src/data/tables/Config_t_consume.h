/// Which item stands for gold, gems, horns and the other counted resources.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

// Names the counted resources and links each row's kind to an item id, with lookups in both
// directions. Unnumbered values count up from None at 0, so a kind inserted in the middle would
// shift those after it. Both lookups read cached maps made from the table's rows.
NAMED_ENUM(eConsumeItemType, int32_t, None, Gold, Pt, Gem, Exp, SmallHorn, BigHorn, GroupHorn, CardForRename, Cosmetolo,
           Brush, StarLuckyStone, LuckyStone, DailyActive, DanceClubCurrency, Wrench, Paint, Steel, Bingo, IdolExp,
           Resolve, Idea, PetCoin, PetClips, Magazine);

struct Item_t_consume {
    eConsumeItemType f_ConsumeID{};
    uint32_t f_ItemID = 0;
    std::string f_Tips_old;
    FIELDS(f_ConsumeID, f_ItemID, f_Tips_old)

    std::string f_Tips() const { return Localized(f_Tips_old); }
};

class Config_t_consume : public KeyedTable<Config_t_consume, &Item_t_consume::f_ConsumeID> {
public:
    using eConsumeItemType = Common::eConsumeItemType;

    const std::unordered_map<eConsumeItemType, uint32_t>& ItemIdDic() const;
    const std::unordered_map<uint32_t, eConsumeItemType>& ItemTypeDic() const;

    /// 0 when no item stands for the kind.
    uint32_t GetConsumeItemID(eConsumeItemType type) const;
    // None when no row names the item, so None also covers ordinary items.
    eConsumeItemType GetConsumeItemType(uint32_t itemID) const;

private:
    // Kept apart from the reverse map, as neither direction has to be unique.
    Cached<std::unordered_map<eConsumeItemType, uint32_t>> m_itemIdDic;
    Cached<std::unordered_map<uint32_t, eConsumeItemType>> m_itemTypeDic;
};

}  // namespace Common
