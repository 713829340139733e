/// The lucky wheel.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

// A wheel's row. Only `f_Item` is parsed here, through `GetItemInfoList`; the rates, prices and
// luck reward stay as text for callers to interpret.
struct Item_t_roulette {
    uint32_t f_ID = 0;
    /// The rate and the prize of each slot.
    std::string f_Rate;
    std::string f_Item;
    std::string f_Price;
    std::string f_TenPrice;
    std::string f_FreeLimit;
    uint32_t f_GetLuckValue = 0;
    uint32_t f_MaxLuckValue = 0;
    std::string f_LuckValueReward;
    std::string f_TurntableAnnouncement;
    std::string f_Pic;
    FIELDS(f_ID, f_Rate, f_Item, f_Price, f_TenPrice, f_FreeLimit, f_GetLuckValue, f_MaxLuckValue, f_LuckValueReward,
           f_TurntableAnnouncement, f_Pic)

    const std::vector<ItemInfo>& GetItemInfoList() const {
        // The reference points into this row's own cache, so it must not outlive the row.
        return m_itemInfoList.Get(Utility::ConvertExcel::ParseRewards, f_Item);
    }

private:
    // Derived from `f_Item`, and therefore not listed in `FIELDS`.
    Cached<std::vector<ItemInfo>> m_itemInfoList;
};

class Config_t_roulette : public KeyedTable<Config_t_roulette, &Item_t_roulette::f_ID> {};

}  // namespace Common
