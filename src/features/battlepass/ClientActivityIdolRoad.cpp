// The battle pass's part of the activity client system: claims, bought levels, task swaps, the level push, bought
// passes and the battle pass's red dots.
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/bag/ClientItem.h"
#include "features/battlepass/BattlePassEvents.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/task/ClientTask.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

namespace {

// Keeps the player's battle pass record, ActivityIdolRoadData, in step with the server and derives
// rewards and red dots from it. Each request is sent with a bound reply handler, and a reply that
// AcceptCode turns down changes nothing in the record. Level pushes and completed purchases write
// to the same record. Whatever changes the levels, the claim marks or the pass then calls
// RefBpRedPoint and fires an event for listeners. Reward lookups go through m_bpSeason, so a level
// that the season lacks is passed over.
constexpr uint32_t kGemItem = 3;

}  // namespace

const BpSeason& ClientActivity::IdolRoadSeason() const {
    SCRIPT_CALLABLE(ClientActivity::IdolRoadSeason);
    return m_bpSeason;
}

// Casts the raw number in the record at each call, so a pass stored by IdolRoadRechargeBack counts
// at once.
EIdolBoxType ClientActivity::CurBoxType() const {
    PATCHABLE(ClientActivity::CurBoxType);
    return static_cast<EIdolBoxType>(ActivityIdolRoadData.IdolBoxType);
}

void ClientActivity::SendActivityIdolRoadGetReward() {
    PATCHABLE(ClientActivity::SendActivityIdolRoadGetReward);
    // Sending counts the bingo's dots again, as the server may light a cell for the claim.
    ComputBingoRedPoint();
    Net().SendActivityIdolRoadGetReward(Masked, Bind(this, &ClientActivity::OnActivityIdolRoadGetRewardRes));
}

void ClientActivity::OnActivityIdolRoadGetRewardRes(const GameMsg_S2C_ActivityIdolRoad_GetRewardRes& msg) {
    PATCHABLE(ClientActivity::OnActivityIdolRoadGetRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Before the levels change, so that the window can still list what was taken.
    Events().FireNow(this, BPOneKeyGetRewardEventArgs::Create());
    // The claim takes everything due, so the mark jumps to the current level instead of moving up
    // by one.
    ActivityIdolRoadData.GotNormalLv = ActivityIdolRoadData.Level;
    // Without a pass the advanced mark stays put, which keeps those rewards due for a later
    // purchase. Claiming at level 10 without a pass leaves GotLuxuryLv at 0; once a pass is
    // bought, levels 1 to 10 are all due.
    if (CurBoxType() != EIdolBoxType::EIdolBoxType_None) ActivityIdolRoadData.GotLuxuryLv = ActivityIdolRoadData.Level;
    // Listeners run inside this call: they see the new marks, but the dot is counted again only
    // afterwards.
    Events().FireNow(this, GetRewardLevelResEventArgs::Create());
    RefBpRedPoint();
}

// Nothing in the record changes on sending. The parameter's type limits one request to 255 levels.
void ClientActivity::SendActivityIdolRoadBuyLevel(uint8_t levels) {
    PATCHABLE(ClientActivity::SendActivityIdolRoadBuyLevel, levels);
    Net().SendIdolRoadBuyLevel(Masked, levels, Bind(this, &ClientActivity::OnActivityIdolRoadBuyLevelRes));
}

void ClientActivity::OnActivityIdolRoadBuyLevelRes(const GameMsg_S2C_ActivityIdolRoad_BuyLevelRes& msg) {
    PATCHABLE(ClientActivity::OnActivityIdolRoadBuyLevelRes, msg);
    // The new level comes in its own push.
    if (AcceptCode(msg.m_nMsgCode)) UIMessageMgr::ShowMessageTips(Localize("购买等级成功"));
}

void ClientActivity::SendActivityIdolRoadRefreshTask(uint16_t taskId) {
    PATCHABLE(ClientActivity::SendActivityIdolRoadRefreshTask, taskId);
    Net().SendRefIdolRoadTask(Masked, taskId, Bind(this, &ClientActivity::OnActivityIdolRoadRefreshTaskRes));
}

void ClientActivity::OnActivityIdolRoadRefreshTaskRes(const GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes& msg) {
    PATCHABLE(ClientActivity::OnActivityIdolRoadRefreshTaskRes, msg);
    // The new task comes in the task list's own update.
    if (AcceptCode(msg.m_nMsgCode)) ++ActivityIdolRoadData.RefreshTaskCount;
}

void ClientActivity::PushMsgIdolRoadUpdateLevelData(const GameMsg_S2C_ActivityIdolRoad_UpdateLvel& msg) {
    PATCHABLE(ClientActivity::PushMsgIdolRoadUpdateLevelData, msg);
    // Must come before the two assignments below, as it reports the old level and experience next
    // to the new ones.
    AnalyticsManager::Instance().Send_IdolRoadExp(ActivityIdolRoadData.Level, ActivityIdolRoadData.Exp, msg.m_nLevel,
                                                  msg.m_nExp);
    // The message carries the new standing, not a gain, so both values are replaced rather than
    // added to.
    ActivityIdolRoadData.Level = msg.m_nLevel;
    ActivityIdolRoadData.Exp = msg.m_nExp;
    // Counted before the event, so that listeners find the dot already matching the new level.
    RefBpRedPoint();
    Events().FireNow(this, PushBpLevelResEventArgs::Create());
}

void ClientActivity::IdolRoadRechargeBack(uint32_t rechargeId) {
    PATCHABLE(ClientActivity::IdolRoadRechargeBack, rechargeId);
    // Finds a pass only in a built season; any other product gives null and ends here without
    // touching the record.
    const BpGiftInfo* gift = m_bpSeason.BackCharge(rechargeId);
    if (!gift) return;
    switch (gift->BpGiftType()) {
        // Three kinds of pass map onto two stored values: eNormal gives 1, eBest and eTemp both
        // give 2. Any other kind leaves the stored value alone, yet the dot and the event still
        // follow.
        case EBPGiftType::eNormal: ActivityIdolRoadData.IdolBoxType = 1; break;
        case EBPGiftType::eBest:
        case EBPGiftType::eTemp: ActivityIdolRoadData.IdolBoxType = 2; break;
        default: break;
    }
    RefBpRedPoint();
    Events().FireNow(this, BpChargeBackEventArgs::Create(rechargeId));
}

// Works from the marks in the record, so it must be read before a claim moves them. Rewards are
// listed level by level and not merged: an item given by two levels appears twice.
std::vector<ItemInfo> ClientActivity::BPRewardList(bool& hasLuxury) const {
    PATCHABLE(ClientActivity::BPRewardList, hasLuxury);
    std::vector<ItemInfo> rewards;
    const ActivityIdolRoad& state = ActivityIdolRoadData;
    // A level without a normal reward adds nothing, where a blank entry would show as an empty cell.
    for (uint32_t level = state.GotNormalLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        if (!info) continue;
        if (const auto reward = info->Reward()) rewards.push_back(*reward);
    }
    // hasLuxury is not written on this path, so the caller has to set it to false before the call.
    if (CurBoxType() == EIdolBoxType::EIdolBoxType_None) return rewards;
    hasLuxury = state.GotLuxuryLv < state.Level;
    // Runs from its own mark, as the two can differ: with GotNormalLv 10, GotLuxuryLv 0 and Level
    // 10, no normal reward is listed but ten levels of advanced ones are.
    for (uint32_t level = state.GotLuxuryLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        if (!info) continue;
        for (const ItemInfo& reward : info->Rewards()) rewards.push_back(reward);
    }
    return rewards;
}

void ClientActivity::RefBpRedPoint() {
    PATCHABLE(ClientActivity::RefBpRedPoint);
    // A battle pass that has closed leaves nothing to claim, and no dot that nothing could clear.
    if (!IsTargetAcitivtyOpen(EActivityType::eBp))
        return Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Rewards_AllReceive, 0);
    const ActivityIdolRoad& state = ActivityIdolRoadData;
    // All advanced rewards together add one, however many levels they span, while each normal
    // reward below adds one of its own. With a pass, both marks at 3, Level 6 and no normal reward
    // on level 5, the count is 1 + 2 = 3.
    uint32_t due = CurBoxType() != EIdolBoxType::EIdolBoxType_None && state.GotLuxuryLv < state.Level ? 1 : 0;
    for (uint32_t level = state.GotNormalLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        if (info && info->Reward()) ++due;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Rewards_AllReceive, due);
}

void ClientActivity::RefBpTaskPoint() {
    PATCHABLE(ClientActivity::RefBpTaskPoint);
    // Without the map of open activities the dot keeps its former count. With the map present but
    // the battle pass closed, `done` stays 0 and clears the dot.
    if (!m_curOpenActivityTypeDic) return;
    uint32_t done = 0;
    if (IsTargetAcitivtyOpen(EActivityType::eBp)) {
        for (const TaskDataPtr& task : Clients().CTask().BPTaskList()) {
            if (task->ETaskState() == ETaskState::ETaskState_Completed) ++done;
        }
    }
    Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Task, done);
}

uint32_t ClientActivity::Gem() const {
    PATCHABLE(ClientActivity::Gem);
    return Clients().CItem().GetItemAllCount(kGemItem);
}

// `cost` is in gems, not in points of experience, and holding exactly that many is enough.
bool ClientActivity::CanBuyExp(uint32_t cost) const {
    PATCHABLE(ClientActivity::CanBuyExp, cost);
    return Gem() >= cost;
}

// The currency comes from the season's constants and need not be the gem item. Without constants
// the answer is 0.
uint32_t ClientActivity::RefTaskCostTypeMoney() const {
    PATCHABLE(ClientActivity::RefTaskCostTypeMoney);
    const BpConstInfo* config = m_bpSeason.BpConfig();
    return config ? Clients().CItem().GetItemAllCount(config->CostType) : 0;
}

}  // namespace Modules::Client
