/*
 * Builds two maps from the same rows, kind to item and item to kind, and answers lookups from them
 * with a fallback for misses.
 */
#include "data/tables/Config_t_consume.h"

namespace Common {

const std::unordered_map<eConsumeItemType, uint32_t>& Config_t_consume::ItemIdDic() const {
    return m_itemIdDic.Get([this] {
        std::unordered_map<eConsumeItemType, uint32_t> items;
        for (const auto& row : Array()) items[row.f_ConsumeID] = row.f_ItemID;
        return items;
    });
}

const std::unordered_map<uint32_t, eConsumeItemType>& Config_t_consume::ItemTypeDic() const {
    return m_itemTypeDic.Get([this] {
        std::unordered_map<uint32_t, eConsumeItemType> kinds;
        // The last row wins: if Gold and then Pt both name item 5, item 5 maps to Pt, though both
        // kinds still map to 5.
        for (const auto& row : Array()) kinds[row.f_ItemID] = row.f_ConsumeID;
        return kinds;
    });
}

uint32_t Config_t_consume::GetConsumeItemID(eConsumeItemType type) const {
    const auto entry = ItemIdDic().find(type);
    return entry == ItemIdDic().end() ? 0 : entry->second;
}

eConsumeItemType Config_t_consume::GetConsumeItemType(uint32_t itemID) const {
    const auto entry = ItemTypeDic().find(itemID);
    return entry == ItemTypeDic().end() ? eConsumeItemType::None : entry->second;
}

}  // namespace Common
