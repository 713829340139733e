/*
 * Turns the activity tables into one season held in memory and answers lookups on it. InitBpConfig
 * has to run first: it filters the level, constants and gift tables by activity id and fills the
 * two maps and the constants record that the lookups read, while GiftConfig alone goes straight to
 * its table. Level and gift entries keep a pointer to their table row plus the sex, and work out
 * rewards from these at each call; the constants are copied out of their row. The player's
 * progress is not kept here but passed in where a check needs it.
 */
#include "features/battlepass/BpSeason.h"

#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity_idolroad_const.h"
#include "data/tables/Config_t_activity_idolroad_gift.h"
#include "data/tables/Config_t_activity_idolroad_level.h"
#include "engine/base/Log.h"

namespace Modules::Client {

using Common::Utility::ConvertExcel::ParseReward;
using Common::Utility::ConvertExcel::ParseRewards;

// ---- One level

uint32_t BPLevelInfo::Level() const {
    PATCHABLE(BPLevelInfo::Level);
    return Config->f_Level;
}

uint32_t BPLevelInfo::Exp() const {
    PATCHABLE(BPLevelInfo::Exp);
    return Config->f_Exp;
}

const std::string& BPLevelInfo::RewardConfig() const {
    PATCHABLE(BPLevelInfo::RewardConfig);
    return BySex(sex, Config->f_IdolBoxM, Config->f_IdolBoxF);
}

const std::string& BPLevelInfo::RewardsConfig() const {
    PATCHABLE(BPLevelInfo::RewardsConfig);
    return BySex(sex, Config->f_LuxuryIdolBoxM, Config->f_LuxuryIdolBoxF);
}

// Puts both columns into one list text, normal reward first, so that AllRrewards can parse them in
// a single pass.
std::string BPLevelInfo::AllRewardsConfig() const {
    PATCHABLE(BPLevelInfo::AllRewardsConfig);
    return RewardConfig() + "|" + RewardsConfig();
}

std::optional<ItemInfo> BPLevelInfo::Reward() const {
    PATCHABLE(BPLevelInfo::Reward);
    return ParseReward(RewardConfig());
}

std::vector<ItemInfo> BPLevelInfo::Rewards() const {
    PATCHABLE(BPLevelInfo::Rewards);
    return ParseRewards(RewardsConfig());
}

std::vector<ItemInfo> BPLevelInfo::AllRrewards() const {
    PATCHABLE(BPLevelInfo::AllRrewards);
    return ParseRewards(AllRewardsConfig());
}

// A level is due once it has been reached and lies above the last one claimed. With Level 5 and
// GotNormalLv 3, levels 4 and 5 are due, while 3 and 6 are not. Whether the level has a normal
// reward at all is not looked at.
bool BPLevelInfo::NormalRewardCanReceive(const Network::ActivityIdolRoad& state) const {
    PATCHABLE(BPLevelInfo::NormalRewardCanReceive, state);
    return state.Level >= Level() && state.GotNormalLv < Level();
}

// Compares levels only and does not look at IdolBoxType, so a true result does not mean that the
// player holds a pass.
bool BPLevelInfo::ChargeRewardsCanReceive(const Network::ActivityIdolRoad& state) const {
    PATCHABLE(BPLevelInfo::ChargeRewardsCanReceive, state);
    return state.Level >= Level() && state.GotLuxuryLv < Level();
}

// Reaching the figure exactly counts: with Exp() at 500, 500 gives true and 499 gives false.
bool BPLevelInfo::IsExceed(uint32_t curExp) const {
    PATCHABLE(BPLevelInfo::IsExceed, curExp);
    return curExp >= Exp();
}

// ---- Constants

BpConstInfo BpConstInfo::Of(const Common::Item_t_activity_idolroad_const& row) {
    PATCHABLE_STATIC(BpConstInfo::Of, row);
    // Designated initializers must follow the order in which the members are declared.
    // RefTaskPrice is left out here, starts empty and is filled below.
    BpConstInfo info{.ExpPrice = row.f_OneExpToGem,
                     .CostType = row.f_CurrencyType,
                     .MaxRefCount = row.f_TaskCount,
                     .BoyShowConfig = row.f_ShowBoy,
                     .GrilShowConfig = row.f_ShowGril};
    // The pieces are views into the row's text; emplace_back makes a string of each, so the record
    // does not depend on the row afterwards.
    for (const std::string_view price : SplitNonEmpty(row.f_RefreshPirce, '|')) info.RefTaskPrice.emplace_back(price);
    return info;
}

const std::string& BpConstInfo::ShowModuleConfig(SexType sex) const {
    PATCHABLE(BpConstInfo::ShowModuleConfig, sex);
    return BySex(sex, BoyShowConfig, GrilShowConfig);
}

// Each piece of the split text adds exactly one id, so the result keeps the order of the column.
std::vector<uint32_t> BpConstInfo::CurShow(SexType sex) const {
    PATCHABLE(BpConstInfo::CurShow, sex);
    std::vector<uint32_t> ids;
    for (const std::string_view id : SplitNonEmpty(ShowModuleConfig(sex), '|'))
        ids.push_back(ParseOrZero<uint32_t>(id));
    return ids;
}

// ---- One pass

uint32_t BpGiftInfo::ID() const {
    PATCHABLE(BpGiftInfo::ID);
    return Config->f_ID;
}

uint32_t BpGiftInfo::RechargeID() const {
    PATCHABLE(BpGiftInfo::RechargeID);
    return Config->f_RechargeID;
}

// The table's number is cast without a range check, so a switch over the result needs a default
// branch.
Common::EBPGiftType BpGiftInfo::BpGiftType() const {
    PATCHABLE(BpGiftInfo::BpGiftType);
    return static_cast<Common::EBPGiftType>(Config->f_IdolBoxType);
}

std::vector<ItemInfo> BpGiftInfo::NormalRewardList() const {
    PATCHABLE(BpGiftInfo::NormalRewardList);
    return ParseRewards(BySex(sex, Config->f_ShowRewardM, Config->f_ShowRewardF));
}

std::vector<ItemInfo> BpGiftInfo::SpecialRewardList() const {
    PATCHABLE(BpGiftInfo::SpecialRewardList);
    return ParseRewards(BySex(sex, Config->f_RewardM, Config->f_RewardF));
}

// ---- The season

void BpSeason::InitBpConfig(uint32_t activityId, SexType sex) {
    PATCHABLE(BpSeason::InitBpConfig, activityId, sex);
    mCurActivityID = activityId;
    // emplace() drops the former map and starts an empty one. From here on the map counts as
    // built, even if no row matches the activity.
    mBPLevelInfoDic.emplace();
    for (const auto& row : Common::Config_t_activity_idolroad_level::Instance()->Array()) {
        // The row must be taken by reference, as its address is stored and has to point into the
        // table, not at a loop copy. If two rows share a level, the later one replaces the
        // earlier.
        if (row.f_ActivityID == activityId) (*mBPLevelInfoDic)[row.f_Level] = BPLevelInfo{&row, sex};
    }
    mBpGiftDic.emplace();
    for (const auto& row : Common::Config_t_activity_idolroad_const::Instance()->Array()) {
        // There is no break, so the last matching row wins.
        if (row.f_ActivityID == activityId) mBpConfig = BpConstInfo::Of(row);
    }
    for (const auto& row : Common::Config_t_activity_idolroad_gift::Instance()->Array()) {
        if (row.f_ActivityID == activityId) (*mBpGiftDic)[row.f_ID] = BpGiftInfo{&row, sex};
    }
}

uint32_t BpSeason::CurActivityID() const {
    SCRIPT_CALLABLE(BpSeason::CurActivityID);
    return mCurActivityID;
}

// Writes its log line at every call made too early. The lookups below test the optional directly
// instead, and so stay silent before the season is built.
const BpSeason::LevelDic* BpSeason::BPLevelInfoDic() const {
    PATCHABLE(BpSeason::BPLevelInfoDic);
    if (!mBPLevelInfoDic) Log::Info("BP未初始化，活动未开启");
    return mBPLevelInfoDic ? &*mBPLevelInfoDic : nullptr;
}

const BpConstInfo* BpSeason::BpConfig() const {
    PATCHABLE(BpSeason::BpConfig);
    if (!mBpConfig) Log::Info("bpConst未初始化或 活动未开启");
    return mBpConfig ? &*mBpConfig : nullptr;
}

const BpSeason::GiftDic* BpSeason::BpGiftDic() const {
    PATCHABLE(BpSeason::BpGiftDic);
    if (!mBpGiftDic) Log::Info("bp礼包未初始化或活动未开启");
    return mBpGiftDic ? &*mBpGiftDic : nullptr;
}

// The pointer leads into the level map, so it must not be kept across InitBpConfig, which makes
// that map anew.
const BPLevelInfo* BpSeason::LevelInfo(uint32_t level) const {
    PATCHABLE(BpSeason::LevelInfo, level);
    if (!mBPLevelInfoDic) return nullptr;
    const auto found = mBPLevelInfoDic->find(level);
    return found == mBPLevelInfoDic->end() ? nullptr : &found->second;
}

// The count equals the highest level only while levels run from 1 without gaps, and
// GetNextLevelExp relies on that.
uint32_t BpSeason::MaxBpLevel() const {
    PATCHABLE(BpSeason::MaxBpLevel);
    return mBPLevelInfoDic ? static_cast<uint32_t>(mBPLevelInfoDic->size()) : 0;
}

// With 50 levels, 49 gives the total for level 50, and 50 gives 0. Before the season is built the
// count is 0, so the answer is 0 as well.
uint32_t BpSeason::GetNextLevelExp(uint32_t level) const {
    PATCHABLE(BpSeason::GetNextLevelExp, level);
    return level < MaxBpLevel() ? LevelExp(level + 1) : 0;
}

// Walks the levels for the first whose total lies above `exp` and answers the one before it. This
// needs the map to run in ascending level order with rising totals. With totals 0, 100 and 250 for
// levels 1 to 3, 120 stops at level 3 and gives 2.
uint32_t BpSeason::GetTargetLevel(uint32_t exp) const {
    PATCHABLE(BpSeason::GetTargetLevel, exp);
    if (!mBPLevelInfoDic || mBPLevelInfoDic->empty()) return 0;
    for (const auto& [level, info] : *mBPLevelInfoDic) {
        if (info.Exp() > exp) return level - 1;
    }
    // No total lies above `exp`, so the last level has been reached; in the example above, 250 or
    // more gives 3.
    return mBPLevelInfoDic->back().first;
}

uint32_t BpSeason::LevelExp(uint32_t level) const {
    PATCHABLE(BpSeason::LevelExp, level);
    const BPLevelInfo* info = LevelInfo(level);
    return info ? info->Exp() : 0;
}

// With three prices, counts 0 to 2 pick one each and 3 gives 0. The bound is the length of the
// price list, not MaxRefCount, so 0 can also mean that no refresh is left or no constants are
// loaded.
uint32_t BpSeason::CostNum(uint32_t count) const {
    PATCHABLE(BpSeason::CostNum, count);
    if (!mBpConfig || count >= mBpConfig->RefTaskPrice.size()) return 0;
    return ParseOrZero<uint32_t>(mBpConfig->RefTaskPrice[count]);
}

// Null tells the caller that the product is not a pass of this season, or that no season has been
// built. The pointer lasts until the next InitBpConfig.
const BpGiftInfo* BpSeason::BackCharge(uint32_t rechargeId) const {
    PATCHABLE(BpSeason::BackCharge, rechargeId);
    if (!mBpGiftDic) return nullptr;
    for (const auto& [id, gift] : *mBpGiftDic) {
        if (gift.RechargeID() == rechargeId) return &gift;
    }
    return nullptr;
}

const BpGiftInfo* BpSeason::Info(Common::EBPGiftType type) const {
    PATCHABLE(BpSeason::Info, type);
    if (!mBpGiftDic) return nullptr;
    for (const auto& [id, gift] : *mBpGiftDic) {
        if (gift.BpGiftType() == type) return &gift;
    }
    return nullptr;
}

// Needs no built season, so it can answer before InitBpConfig. The result is a table row, which
// rebuilding the season leaves alone.
const Common::Item_t_activity_idolroad_gift* BpSeason::GiftConfig(Common::EBPGiftType type) {
    PATCHABLE_STATIC(BpSeason::GiftConfig, type);
    for (const auto& row : Common::Config_t_activity_idolroad_gift::Instance()->Array()) {
        if (row.f_IdolBoxType == static_cast<uint8_t>(type)) return &row;
    }
    return nullptr;
}

}  // namespace Modules::Client
