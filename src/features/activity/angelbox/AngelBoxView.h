/// The open angel box as its row describes it: its prize tiers by the codes issued, its price, its pool, and the
/// player's codes as texts to show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "types/ItemInfo.h"

namespace Modules::Network {
struct ActivityAngelBox;
}

namespace Common {

struct Item_t_activity_angelbox;
struct Item_t_recharge;

/// One prize tier: how many win and how the pool is split, once this many codes have been issued.
struct LuckyConfig {
    std::string Winners;
    std::string BisectionRatio;
    uint32_t Rate = 0;
};

class AngelBoxInfo {
public:
    explicit AngelBoxInfo(const Item_t_activity_angelbox& row);

    const Item_t_activity_angelbox* Config;
    std::vector<std::string> WinnersArray;
    std::vector<std::string> RateArray;
    std::vector<std::string> BisectionRatioArray;
    /// Threshold to tier, in the tiers' order; a threshold named twice keeps its place and takes the later tier.
    const Engine::OrderedMap<uint32_t, LuckyConfig>& GemLuckyDic() const { return mGemLuckyDic; }

    static const Modules::Network::ActivityAngelBox& Data();
    const std::string& RewardsConfig() const;
    std::vector<ItemInfo> RewardsList() const;
    std::vector<ItemInfo> GetRewards() const;
    /// The first tier whose threshold reaches the codes issued, else the last; null without tiers.
    const LuckyConfig* CurLuckyConfig() const;
    uint32_t LimitCount() const;
    const Item_t_recharge* ChargeConfig() const;
    /// Seconds to the draw.
    uint32_t TimeCountDown() const;
    /// The pool's item, with the pool's gems as its count.
    ItemInfo AllPoolCount() const;
    std::string MyCodeList() const;
    std::string MyOldCodeList() const;
    std::string LuckCodeList() const;

private:
    Engine::OrderedMap<uint32_t, LuckyConfig> mGemLuckyDic;
};

class AngelBoxView {
public:
    /// The last row of that activity becomes current; without one there is none.
    static void InitConfig(uint32_t activityId);
    /// Logs, and yields nothing, before one is set.
    static const AngelBoxInfo* CurAngelBoxInfo();
};

}  // namespace Common
