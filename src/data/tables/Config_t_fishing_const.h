/// The rules of fishing.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_fishing_const {
    uint8_t f_ID = 0;
    // Holds a single reward text, which `BaitItem` parses.
    std::string f_BaitItemType;
    std::string f_ManualDropWeight;
    std::string f_ManualDropFishType;
    uint32_t f_ManulaMinTime = 0;
    std::string f_AutoFishingDropID;
    FIELDS(f_ID, f_BaitItemType, f_ManualDropWeight, f_ManualDropFishType, f_ManulaMinTime, f_AutoFishingDropID)
};

class Config_t_fishing_const : public ConstTable<Config_t_fishing_const, Item_t_fishing_const> {
public:
    // The optional may be empty, so check it before use. It is returned by reference into
    // `m_baitItem`, which belongs to the table, and must not be kept beyond the table's life.
    const std::optional<ItemInfo>& BaitItem() const {
        return m_baitItem.Get(Utility::ConvertExcel::ParseReward, First().f_BaitItemType);
    }

private:
    Cached<std::optional<ItemInfo>> m_baitItem;
};

}  // namespace Common
