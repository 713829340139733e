/// The seven-day event's progress stamps.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_activity_sevendays_target {
    uint32_t f_RewardID = 0;
    std::string f_Item;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    FIELDS(f_RewardID, f_Item, f_MaleRewards, f_FemaleRewards)

    /// `f_Item` read once: the item that the stamp counts and the count that it asks for. The stamps' red dot is
    /// counted again after every task's progress.
    std::optional<ItemInfo> m_item;

    void ParseData() { m_item = Utility::ConvertExcel::ParseReward(f_Item); }
};

class Config_t_activity_sevendays_target
    : public Table<Config_t_activity_sevendays_target, Item_t_activity_sevendays_target,
                   &Item_t_activity_sevendays_target::f_RewardID> {};

}  // namespace Common
