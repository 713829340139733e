/// Pet recipes.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

// Describes one recipe: what unlocks it, what it consumes and what it makes. The three item cells
// are parsed through caches held by the row, so the references returned must not outlive it.
struct Item_t_sprite_formula {
    uint8_t f_ID = 0;
    std::string f_FormulaName_old;
    /// 1 normal, 2 only during an activity.
    uint8_t f_FormulaType = 0;
    std::string f_UnlockItemCount;
    std::string f_SynthetizeConsumeItem;
    std::string f_SynthetiseItem;
    uint32_t f_CurrencyNum = 0;
    uint32_t f_CurrencyType = 0;
    FIELDS(f_ID, f_FormulaName_old, f_FormulaType, f_UnlockItemCount, f_SynthetizeConsumeItem, f_SynthetiseItem,
           f_CurrencyNum, f_CurrencyType)

    std::string f_FormulaName() const { return Localized(f_FormulaName_old); }
    // The optional may be empty, so test it before reading the item.
    const std::optional<ItemInfo>& UnlockItem() const {
        return m_unlockItem.Get(Utility::ConvertExcel::ParseReward, f_UnlockItemCount);
    }
    const std::optional<ItemInfo>& SynthesisItem() const {
        return m_synthesisItem.Get(Utility::ConvertExcel::ParseReward, f_SynthetiseItem);
    }
    // Unlike the unlocking and the resulting item, the ingredients may be several, hence a list.
    const std::vector<ItemInfo>& SynthesisConsumeItem() const {
        return m_synthesisConsumeItem.Get(Utility::ConvertExcel::ParseRewards, f_SynthetizeConsumeItem);
    }

private:
    Cached<std::optional<ItemInfo>> m_unlockItem;
    Cached<std::optional<ItemInfo>> m_synthesisItem;
    Cached<std::vector<ItemInfo>> m_synthesisConsumeItem;
};

class Config_t_sprite_formula : public KeyedTable<Config_t_sprite_formula, &Item_t_sprite_formula::f_ID> {
public:
    const Index& Dic() const { return ConfigDic(); }
    /// Recipe ids travel wider than they are stored.
    Found<const Row> GetConfig(uint32_t id) const {
        // The range check must come before the cast. With 8-bit keys, id 257 would otherwise
        // shrink to 1 and find the wrong recipe; here it finds nothing.
        return std::in_range<Key>(id) ? Dic().Find(static_cast<Key>(id)) : nullptr;
    }
};

}  // namespace Common
