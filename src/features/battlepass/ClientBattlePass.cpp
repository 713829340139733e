/*
 * Runs the player's battle pass as a client system of its own. A new list of activities enters
 * through OnIdolRoadListed, which stores the record, rebuilds the season if the battle pass is
 * open and recounts the dots. After that, accepted replies, level pushes and completed purchases
 * change parts of the record, while task events only recount the task dot. Reward lists and dots
 * are worked out from the record and m_bpSeason together, so both must belong to the same list.
 * ClientActivity is asked whether the battle pass is open and under which id.
 */
#include "features/battlepass/ClientBattlePass.h"

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/text/Localization.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/battlepass/BattlePassEvents.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskEvents.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

namespace {

constexpr uint32_t kGemItem = 3;

ClientActivity& Activities() {
    return Clients().CActivity();
}

}  // namespace

CLIENT_SYSTEM(ClientBattlePass, CBattlePass, 31);

// The callback sits on ActivityBp, whereas the counts set below go to
// ActivityBp_Rewards_AllReceive and ActivityBp_Task. ActivityBPRPFunc then keeps the number it is
// handed.
void ClientBattlePass::Init() {
    PATCHABLE(ClientBattlePass::Init);
    Clients().CRedPoint().RedPointCallBack(SystemType::Bp, RedPointType::ActivityBp,
                                           Bind(this, &ClientBattlePass::ActivityBPRPFunc));
}

void ClientBattlePass::RegisterMessage() {
    PATCHABLE(ClientBattlePass::RegisterMessage);
    Net().RegPushMsgSyncActivityIdolRoadUpdateLevel(Bind(this, &ClientBattlePass::PushMsgIdolRoadUpdateLevelData));
    // For this handler and the next, the event type follows from the handler's parameter.
    // RefBpTaskPoint takes none, so its two subscriptions have to name the type.
    Events().Subscribe(Bind(this, &ClientBattlePass::OnIdolRoadListed));
    Events().Subscribe(Bind(this, &ClientBattlePass::RechargeOrderBack));
    Events().Subscribe<CommitTaskResEventArgs>(Bind(this, &ClientBattlePass::RefBpTaskPoint));
    Events().Subscribe<RefreshTaskInfoEventArgs>(Bind(this, &ClientBattlePass::RefBpTaskPoint));
}

// Mirrors the event subscriptions of RegisterMessage. The binds are made afresh, so each must name
// the same object, method and event type as before; an event subscription added there needs its
// counterpart here.
void ClientBattlePass::RemoveMessage() {
    PATCHABLE(ClientBattlePass::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientBattlePass::OnIdolRoadListed));
    Events().Unsubscribe(Bind(this, &ClientBattlePass::RechargeOrderBack));
    Events().Unsubscribe<CommitTaskResEventArgs>(Bind(this, &ClientBattlePass::RefBpTaskPoint));
    Events().Unsubscribe<RefreshTaskInfoEventArgs>(Bind(this, &ClientBattlePass::RefBpTaskPoint));
}

void ClientBattlePass::OnIdolRoadListed(const IdolRoadListedEventArgs& event) {
    PATCHABLE(ClientBattlePass::OnIdolRoadListed, event);
    // Replaces the whole record, including levels and marks changed locally since the last list.
    // It comes first because the counts below read it.
    ActivityIdolRoadData = event.Record;
    if (Activities().IsTargetAcitivtyOpen(EActivityType::eBp)) {
        // `at` relies on the open check just above: the map is expected to hold an id for an open
        // battle pass.
        const uint32_t id = Activities().CurOpenActivityTypeDic()->at(EActivityType::eBp);
        // Has to precede RefBpRedPoint, which looks up each level's normal reward in the season.
        // When the battle pass is closed the former season stays in place, and the dots are
        // cleared by their own open checks.
        m_bpSeason.InitBpConfig(id, Clients().CPlayer().RoleInfo()->RoleSex);
    }
    RefBpTaskPoint();
    RefBpRedPoint();
}

const BpSeason& ClientBattlePass::IdolRoadSeason() const {
    SCRIPT_CALLABLE(ClientBattlePass::IdolRoadSeason);
    return m_bpSeason;
}

EIdolBoxType ClientBattlePass::CurBoxType() const {
    PATCHABLE(ClientBattlePass::CurBoxType);
    return static_cast<EIdolBoxType>(ActivityIdolRoadData.IdolBoxType);
}

void ClientBattlePass::SendActivityIdolRoadGetReward() {
    PATCHABLE(ClientBattlePass::SendActivityIdolRoadGetReward);
    // Sending counts the bingo's dots again, as the server may light a cell for the claim.
    Activities().ComputBingoRedPoint();
    Net().SendActivityIdolRoadGetReward(Masked, Bind(this, &ClientBattlePass::OnActivityIdolRoadGetRewardRes));
}

void ClientBattlePass::OnActivityIdolRoadGetRewardRes(const GameMsg_S2C_ActivityIdolRoad_GetRewardRes& msg) {
    PATCHABLE(ClientBattlePass::OnActivityIdolRoadGetRewardRes, msg);
    // A refused claim leaves marks, dots and listeners untouched.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Before the levels change, so that the window can still list what was taken.
    Events().FireNow(this, BPOneKeyGetRewardEventArgs::Create());
    ActivityIdolRoadData.GotNormalLv = ActivityIdolRoadData.Level;
    // Moves only with a pass. A player who claims at level 8 without one keeps GotLuxuryLv at 0,
    // so a pass bought later makes the advanced rewards of levels 1 to 8 due.
    if (CurBoxType() != EIdolBoxType::EIdolBoxType_None) ActivityIdolRoadData.GotLuxuryLv = ActivityIdolRoadData.Level;
    // Fired after both marks are set, so BPRewardList, if asked from a listener, no longer names
    // the rewards just taken.
    Events().FireNow(this, GetRewardLevelResEventArgs::Create());
    RefBpRedPoint();
}

// The reply only shows a message. Level, experience and dots wait for
// PushMsgIdolRoadUpdateLevelData.
void ClientBattlePass::SendActivityIdolRoadBuyLevel(uint8_t levels) {
    PATCHABLE(ClientBattlePass::SendActivityIdolRoadBuyLevel, levels);
    Net().SendIdolRoadBuyLevel(Masked, levels, Bind(this, &ClientBattlePass::OnActivityIdolRoadBuyLevelRes));
}

void ClientBattlePass::OnActivityIdolRoadBuyLevelRes(const GameMsg_S2C_ActivityIdolRoad_BuyLevelRes& msg) {
    PATCHABLE(ClientBattlePass::OnActivityIdolRoadBuyLevelRes, msg);
    // The new level comes in its own push.
    if (AcceptCode(msg.m_nMsgCode)) UIMessageMgr::ShowMessageTips(Localize("购买等级成功"));
}

void ClientBattlePass::SendActivityIdolRoadRefreshTask(uint16_t taskId) {
    PATCHABLE(ClientBattlePass::SendActivityIdolRoadRefreshTask, taskId);
    Net().SendRefIdolRoadTask(Masked, taskId, Bind(this, &ClientBattlePass::OnActivityIdolRoadRefreshTaskRes));
}

void ClientBattlePass::OnActivityIdolRoadRefreshTaskRes(const GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes& msg) {
    PATCHABLE(ClientBattlePass::OnActivityIdolRoadRefreshTaskRes, msg);
    // The new task comes in the task list's own update.
    if (AcceptCode(msg.m_nMsgCode)) ++ActivityIdolRoadData.RefreshTaskCount;
}

void ClientBattlePass::PushMsgIdolRoadUpdateLevelData(const GameMsg_S2C_ActivityIdolRoad_UpdateLvel& msg) {
    PATCHABLE(ClientBattlePass::PushMsgIdolRoadUpdateLevelData, msg);
    // Reads the old level and experience from the record, so it cannot move below the assignments
    // that overwrite them.
    AnalyticsManager::Instance().Send_IdolRoadExp(ActivityIdolRoadData.Level, ActivityIdolRoadData.Exp, msg.m_nLevel,
                                                  msg.m_nExp);
    ActivityIdolRoadData.Level = msg.m_nLevel;
    ActivityIdolRoadData.Exp = msg.m_nExp;
    RefBpRedPoint();
    // Comes last, so listeners see the new level, the new experience and the recounted dot
    // together.
    Events().FireNow(this, PushBpLevelResEventArgs::Create());
}

// Two filters in turn: only products of ChargeType::Activity go on, and IdolRoadRechargeBack then
// drops those that no pass of the running season sells.
void ClientBattlePass::RechargeOrderBack(const ChargeOrderResEventArgs& event) {
    PATCHABLE(ClientBattlePass::RechargeOrderBack, event);
    const uint32_t id = event.OrderRes.m_nChargeID;
    if (Config_t_recharge::Instance()->ChargeType(id) == ChargeType::Activity) IdolRoadRechargeBack(id);
}

void ClientBattlePass::IdolRoadRechargeBack(uint32_t rechargeId) {
    PATCHABLE(ClientBattlePass::IdolRoadRechargeBack, rechargeId);
    const BpGiftInfo* gift = m_bpSeason.BackCharge(rechargeId);
    if (!gift) return;
    // Records the pass locally, without waiting for the next list. eBest and eTemp are stored
    // alike as 2, so CurBoxType cannot tell them apart afterwards.
    switch (gift->BpGiftType()) {
        case EBPGiftType::eNormal: ActivityIdolRoadData.IdolBoxType = 1; break;
        case EBPGiftType::eBest:
        case EBPGiftType::eTemp: ActivityIdolRoadData.IdolBoxType = 2; break;
        default: break;
    }
    // A new pass can make advanced rewards due at levels reached long ago, so the dot is recounted
    // before listeners hear of the purchase.
    RefBpRedPoint();
    Events().FireNow(this, BpChargeBackEventArgs::Create(rechargeId));
}

// Walks the normal and the advanced levels separately, each from just above its own mark up to the
// current level. With GotNormalLv 3, GotLuxuryLv 1 and Level 5, it lists the normal rewards of 4
// and 5, then the advanced ones of 2 to 5. A mark equal to Level adds nothing.
std::vector<ItemInfo> ClientBattlePass::BPRewardList(bool& hasLuxury) const {
    PATCHABLE(ClientBattlePass::BPRewardList, hasLuxury);
    std::vector<ItemInfo> rewards;
    const ActivityIdolRoad& state = ActivityIdolRoadData;
    // A level without a normal reward adds nothing, where a blank entry would show as an empty cell.
    for (uint32_t level = state.GotNormalLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        if (!info) continue;
        if (const auto reward = info->Reward()) rewards.push_back(*reward);
    }
    if (CurBoxType() == EIdolBoxType::EIdolBoxType_None) return rewards;
    // Written only when a pass is held, so callers need to start it at false. It compares levels
    // and does not check that those levels have advanced rewards.
    hasLuxury = state.GotLuxuryLv < state.Level;
    for (uint32_t level = state.GotLuxuryLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        if (!info) continue;
        for (const ItemInfo& reward : info->Rewards()) rewards.push_back(reward);
    }
    return rewards;
}

void ClientBattlePass::RefBpRedPoint() {
    PATCHABLE(ClientBattlePass::RefBpRedPoint);
    // A battle pass that has closed leaves nothing to claim, and no dot that nothing could clear.
    if (!Activities().IsTargetAcitivtyOpen(EActivityType::eBp))
        return Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Rewards_AllReceive, 0);
    const ActivityIdolRoad& state = ActivityIdolRoadData;
    // The conditional binds more loosely than `&&`, so both tests together decide between 1 and 0.
    // The 1 stands for all advanced rewards at once: five waiting levels still add only one.
    uint32_t due = CurBoxType() != EIdolBoxType::EIdolBoxType_None && state.GotLuxuryLv < state.Level ? 1 : 0;
    for (uint32_t level = state.GotNormalLv + 1u; level <= state.Level; ++level) {
        const BPLevelInfo* info = m_bpSeason.LevelInfo(level);
        // Asks for a normal reward just as BPRewardList does, so a level that would list none
        // raises no dot.
        if (info && info->Reward()) ++due;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Rewards_AllReceive, due);
}

// Runs on task events as well as on a new list, and so may be called before the map of open
// activities exists; it then leaves the dot as it was. A closed battle pass sets the count to 0.
void ClientBattlePass::RefBpTaskPoint() {
    PATCHABLE(ClientBattlePass::RefBpTaskPoint);
    if (!Activities().CurOpenActivityTypeDic()) return;
    uint32_t done = 0;
    if (Activities().IsTargetAcitivtyOpen(EActivityType::eBp)) {
        for (const TaskDataPtr& task : Clients().CTask().BPTaskList()) {
            // Other states add nothing, so a task leaves the count as soon as its state moves on
            // from completed.
            if (task->ETaskState() == ETaskState::ETaskState_Completed) ++done;
        }
    }
    Clients().CRedPoint().SetTargetNum(SystemType::Bp, RedPointType::ActivityBp_Task, done);
}

uint32_t ClientBattlePass::Gem() const {
    PATCHABLE(ClientBattlePass::Gem);
    return Clients().CItem().GetItemAllCount(kGemItem);
}

// `cost` is a total in gems, so a price per point must be multiplied out first. With 300 gems, 300
// passes and 301 does not.
bool ClientBattlePass::CanBuyExp(uint32_t cost) const {
    PATCHABLE(ClientBattlePass::CanBuyExp, cost);
    return Gem() >= cost;
}

// Reads the item named by the season's CostType, which may differ from the gem item that Gem()
// counts. Before any constants are loaded it gives 0, and BpConfig writes a log line.
uint32_t ClientBattlePass::RefTaskCostTypeMoney() const {
    PATCHABLE(ClientBattlePass::RefTaskCostTypeMoney);
    const BpConstInfo* config = m_bpSeason.BpConfig();
    return config ? Clients().CItem().GetItemAllCount(config->CostType) : 0;
}

// Copies the count out of the node, so CurActivityBpRPNum can be read later without asking the red
// dot system.
void ClientBattlePass::ActivityBPRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientBattlePass::ActivityBPRPFunc, node);
    CurActivityBpRPNum = node.CachePointNum;
}

}  // namespace Modules::Client
