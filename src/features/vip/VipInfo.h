/// A VIP level as the local player sees it: the rewards are those for the role's sex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Found.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_vip;

struct VipInfo {
    /// A view of each row of the VIP table, by level, in the table's order.
    static Engine::OrderedMap<uint32_t, VipInfo> OfEveryLevel();

    const std::string& LevelRewardConfig() const;
    std::vector<ItemInfo> LevelRewardList() const;
    /// Despite the name, the weekly reward.
    const std::string& DailyRewardConfig() const;
    std::vector<ItemInfo> DailyRewardList() const;
    uint16_t VipLevelIcon() const;

    /// The chat decorations that the level unlocks.
    std::vector<uint8_t> VipEmoji() const;
    std::vector<uint8_t> VipBubble() const;
    std::vector<uint8_t> VipChatColor() const;

    Found<const Item_t_vip> config;
};

}  // namespace Common
