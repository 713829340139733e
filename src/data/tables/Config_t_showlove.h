/// The effects with which one player confesses to another.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_showlove {
    uint8_t f_ShowID = 0;
    /// The item that sets the effect off.
    uint32_t f_ItemType = 0;
    uint32_t f_DurationTime = 0;
    std::string f_ResourcesName;
    uint8_t f_Announce = 0;
    std::string f_NoticeText_old;
    FIELDS(f_ShowID, f_ItemType, f_DurationTime, f_ResourcesName, f_Announce, f_NoticeText_old)

    std::string f_NoticeText() const { return Localized(f_NoticeText_old); }
};

class Config_t_showlove : public KeyedTable<Config_t_showlove, &Item_t_showlove::f_ShowID> {
public:
    /// The argument's width decides: 8 bits are an effect's id, 32 bits an item's.
    using KeyedTable::GetConfig;
    Found<const Row> GetConfig(uint32_t itemId) const {
        return ConfigDic().FirstWhere([itemId](const Row& row) { return row.f_ItemType == itemId; });
    }
    bool IsShowLove(uint32_t itemId) const { return static_cast<bool>(GetConfig(itemId)); }
};

}  // namespace Common
