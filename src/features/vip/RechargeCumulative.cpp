/*
 * Keeps the reward rows of one cumulative recharge in a shared view and judges them against the
 * player's record. InitRechargeCumulative selects the rows by activity; each entry only points at
 * its table row, and gems and taken rewards are read afresh at every call.
 */
#include "features/vip/RechargeCumulative.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_rechargecumulative.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/vip/ClientRecharge.h"

namespace Common {
namespace {

struct View {
    uint32_t mCurActivityID = 0;
    std::optional<Engine::OrderedMap<uint32_t, RechargeRewardInfo>> rewards;
};

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Network::ActivityRechargeCumulative& Record() {
    return Modules::Clients().CRecharge().RechargeCumulativeData;
}

}  // namespace

bool RechargeRewardInfo::HasGot() const {
    const auto& taken = Record().m_setRecord;
    return std::ranges::count(taken, static_cast<uint8_t>(rechargeRewardConfig->f_ID)) != 0;
}

// A taken reward is recognised before the gems are compared. For a row of 500 gems, 499 gives
// `eNotEnough` and exactly 500 `eEnough`; `eNextChargeTarget` is never returned here.
EActivityRecharge RechargeRewardInfo::CurType() const {
    if (HasGot()) return EActivityRecharge::eHasGot;
    return Record().m_nGemNum < rechargeRewardConfig->f_GemNum ? EActivityRecharge::eNotEnough
                                                               : EActivityRecharge::eEnough;
}

const std::string& RechargeRewardInfo::RewardConfig() const {
    return ForLocalSex(rechargeRewardConfig->f_MaleRewards, rechargeRewardConfig->f_FemaleRewards);
}

std::vector<ItemInfo> RechargeRewardInfo::RewardItems() const {
    return Utility::ConvertExcel::ParseRewards(RewardConfig());
}

void RechargeCumulativeView::InitRechargeCumulative(uint32_t activityID) {
    View& view = TheView();
    view.mCurActivityID = activityID;
    // Created even if no row matches, so a started activity without rewards yields an empty map,
    // not null.
    view.rewards.emplace();
    for (const auto& row : Config_t_activity_rechargecumulative::Instance()->Array()) {
        if (row.f_ActivityID == activityID) (*view.rewards)[row.f_ID] = RechargeRewardInfo{&row};
    }
}

// Also resets the activity id to 0 and ends the life of any map pointer handed out before.
void RechargeCumulativeView::ClearRechargeCumulativeConfig() {
    TheView() = {};
}

const Engine::OrderedMap<uint32_t, RechargeRewardInfo>* RechargeCumulativeView::RechargeRewardInfoDic() {
    const View& view = TheView();
    if (!view.rewards) Engine::Log::Info("累计充值未开放-->");
    return view.rewards ? &*view.rewards : nullptr;
}

uint32_t RechargeCumulativeView::CurActivityID() {
    return TheView().mCurActivityID;
}

}  // namespace Common
