/// The running battle pass as its tables describe it: its levels, its constants and the passes on sale. Built again
/// from the tables at every list of open activities, for the open battle pass's id and the player's sex.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "types/IdolRoadRecords.h"
#include "types/ItemInfo.h"
#include "types/SexType.h"

namespace Common {
struct Item_t_activity_idolroad_const;
struct Item_t_activity_idolroad_gift;
struct Item_t_activity_idolroad_level;
}  // namespace Common

namespace Modules::Client {

/// One level of the running battle pass.
struct BPLevelInfo {
    const Common::Item_t_activity_idolroad_level* Config = nullptr;
    SexType sex = SexType::Boy;

    uint32_t Level() const;
    /// Total experience at which the level is reached.
    uint32_t Exp() const;
    const std::string& RewardConfig() const;
    const std::string& RewardsConfig() const;
    std::string AllRewardsConfig() const;
    /// The normal reward; none where the level has none.
    std::optional<ItemInfo> Reward() const;
    std::vector<ItemInfo> Rewards() const;
    std::vector<ItemInfo> AllRrewards() const;
    bool NormalRewardCanReceive(const Network::ActivityIdolRoad& state) const;
    bool ChargeRewardsCanReceive(const Network::ActivityIdolRoad& state) const;
    bool IsExceed(uint32_t curExp) const;
};

/// The prices and the showcase of the running battle pass.
struct BpConstInfo {
    /// Gems for one point of experience.
    uint32_t ExpPrice = 0;
    /// Entry k is the price of the refresh made after k refreshes; their number is the number allowed.
    std::vector<std::string> RefTaskPrice;
    /// The item that pays refreshes.
    uint32_t CostType = 0;
    uint32_t MaxRefCount = 0;
    std::string BoyShowConfig;
    std::string GrilShowConfig;

    static BpConstInfo Of(const Common::Item_t_activity_idolroad_const& row);
    const std::string& ShowModuleConfig(SexType sex) const;
    /// The showcase's item ids for that sex, in order.
    std::vector<uint32_t> CurShow(SexType sex) const;
};

/// One pass of the pass shop.
struct BpGiftInfo {
    const Common::Item_t_activity_idolroad_gift* Config = nullptr;
    SexType sex = SexType::Boy;

    uint32_t ID() const;
    uint32_t RechargeID() const;
    Common::EBPGiftType BpGiftType() const;
    /// What the pass is shown to hold.
    std::vector<ItemInfo> NormalRewardList() const;
    /// What the pass itself gives.
    std::vector<ItemInfo> SpecialRewardList() const;
};

class BpSeason {
public:
    using LevelDic = Engine::OrderedMap<uint32_t, BPLevelInfo>;
    using GiftDic = Engine::OrderedMap<uint32_t, BpGiftInfo>;

    /// Levels and gifts are made anew; the constants are replaced only when the activity has a row of them.
    void InitBpConfig(uint32_t activityId, SexType sex);

    uint32_t CurActivityID() const;
    /// Null, with a line in the log, before the battle pass has been built.
    const LevelDic* BPLevelInfoDic() const;
    const BpConstInfo* BpConfig() const;
    const GiftDic* BpGiftDic() const;
    /// Null for a level that the running battle pass lacks.
    const BPLevelInfo* LevelInfo(uint32_t level) const;

    /// The number of levels.
    uint32_t MaxBpLevel() const;
    /// The total experience that the level after this one needs; 0 at the top.
    uint32_t GetNextLevelExp(uint32_t level) const;
    /// The level that this total experience reaches.
    uint32_t GetTargetLevel(uint32_t exp) const;
    /// The total experience at which the level is reached; 0 for one the battle pass lacks.
    uint32_t LevelExp(uint32_t level) const;
    /// The price of the refresh made after `count` refreshes; 0 past the last one.
    uint32_t CostNum(uint32_t count) const;
    /// The first pass of the running battle pass that this recharge product sells.
    const BpGiftInfo* BackCharge(uint32_t rechargeId) const;
    /// The first pass of that kind in the running battle pass, in the gift map's order.
    const BpGiftInfo* Info(Common::EBPGiftType type) const;
    /// The first row of the whole gift table of that kind, of whatever activity.
    static const Common::Item_t_activity_idolroad_gift* GiftConfig(Common::EBPGiftType type);

private:
    uint32_t mCurActivityID = 0;
    std::optional<LevelDic> mBPLevelInfoDic;
    std::optional<BpConstInfo> mBpConfig;
    std::optional<GiftDic> mBpGiftDic;
};

}  // namespace Modules::Client
