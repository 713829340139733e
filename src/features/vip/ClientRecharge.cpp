/*
 * Keeps the client's records of the cumulative and the continuous recharge and derives the red
 * points from them. TakeList installs both records and rebuilds the config views that the counts
 * read. After that, claim replies, added gems and server pushes change the records in place, and
 * each change recounts the red points it affects and, for replies and pushes, fires an event for
 * the listeners. A claim is written down only when its reply is accepted, never when it is sent.
 */
#include "features/vip/ClientRecharge.h"

#include <algorithm>
#include <vector>

#include "commons/activity/OpenActivities.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "types/ActivityTypes.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

using namespace Network;
using Common::EActivityType;

CLIENT_SYSTEM(ClientRecharge, CRecharge, 32);

void ClientRecharge::Init() {
    PATCHABLE(ClientRecharge::Init);
    // Listens on the same system and type that RechargeCumulativeRedPoint sets, so the number
    // comes back through RechargeCumulativeRefRPFunc.
    Clients().CRedPoint().RedPointCallBack(SystemType::VIP, RedPointType::VIP_CumulativeRecharge,
                                           Bind(this, &ClientRecharge::RechargeCumulativeRefRPFunc));
}

void ClientRecharge::RegisterMessage() {
    PATCHABLE(ClientRecharge::RegisterMessage);
    Net().RegPushKeepRechargeNotifyUpdateInfo(Bind(this, &ClientRecharge::PushKeepRechargeNotifyUpdateInfo));
}

// Replaces both records and everything derived from them. The order matters: records first, then
// the views, then the red points, which count over the views.
void ClientRecharge::TakeList(const ActivityRechargeCumulative& cumulative, const ActivityKeepRecharge& keep) {
    PATCHABLE(ClientRecharge::TakeList, cumulative, keep);
    RechargeCumulativeData = cumulative;
    ActivityKeepRechargeData = keep;
    // Cleared even when the activity has no open row, so rewards of an earlier run do not linger.
    // InitRechargeCumulative runs only if a row is found.
    Common::RechargeCumulativeView::ClearRechargeCumulativeConfig();
    if (const auto* row = OpenActivities::RowOf(EActivityType::eRechargeCumulative))
        Common::RechargeCumulativeView::InitRechargeCumulative(row->f_ID);
    // Built from the record: its day is the one whose tasks are under way.
    Common::KeepChargeView::ClearKeepChargeConfig();
    if (const auto* row = OpenActivities::RowOf(EActivityType::eKeeprecharge))
        Common::KeepChargeView::InitKeepChargeConfig(row->f_ID);
    // Both counts also run for closed activities, where they set the dots to 0.
    RechargeCumulativeRedPoint();
    RefKeepChargeRp();
}

// ---- Cumulative recharge

void ClientRecharge::SendGetRechargeCumulativeReward(uint32_t rewardId) {
    PATCHABLE(ClientRecharge::SendGetRechargeCumulativeReward, rewardId);
    // Sends the id narrowed to uint8_t, so values above 255 would not arrive intact. The reply
    // brings the id back itself and needs no context.
    Net().SendMsgGetRechargeCumulativeReward(Masked, static_cast<uint8_t>(rewardId),
                                             Bind(this, &ClientRecharge::OnGetRechargeCumulativeRewardRes));
}

void ClientRecharge::OnGetRechargeCumulativeRewardRes(const GameMsg_S2C_GetRechargeCumulativeRewardRes& msg) {
    PATCHABLE(ClientRecharge::OnGetRechargeCumulativeRewardRes, msg);
    // On a refused code the reward stays unclaimed in the record, and neither the dot nor the
    // listeners hear of it.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<uint8_t>& taken = RechargeCumulativeData.m_setRecord;
    // A repeated reply does not add the id again, though the dot is recounted and the event fired
    // each time.
    if (std::ranges::count(taken, msg.m_nRewardID) == 0) taken.push_back(msg.m_nRewardID);
    RechargeCumulativeRedPoint();
    Events().FireNow(this, Event::GetRechargeCumulativeRewardResEventArgs::Create(msg.m_nRewardID));
}

// Adds newly bought gems to the running total, so a caller must pass the difference and not the
// sum. Calls made while the activity is closed have no effect.
void ClientRecharge::UpDateChargeCount(uint32_t gems) {
    PATCHABLE(ClientRecharge::UpDateChargeCount, gems);
    if (!OpenActivities::IsOpen(EActivityType::eRechargeCumulative)) return;
    RechargeCumulativeData.m_nGemNum += gems;
    RechargeCumulativeRedPoint();
}

// Sets the dot to the number of rewards at eEnough. With the activity closed, or without a reward
// table, the loop is skipped and 0 is sent, which removes an old dot.
void ClientRecharge::RechargeCumulativeRedPoint() {
    PATCHABLE(ClientRecharge::RechargeCumulativeRedPoint);
    uint32_t due = 0;
    if (const auto* rewards = OpenActivities::IsOpen(EActivityType::eRechargeCumulative)
                                  ? Common::RechargeCumulativeView::RechargeRewardInfoDic()
                                  : nullptr) {
        for (const auto& [id, reward] : *rewards) due += reward.CurType() == Common::EActivityRecharge::eEnough;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::VIP, RedPointType::VIP_CumulativeRecharge, due);
}

// ---- Continuous recharge

void ClientRecharge::SendGetAccumDayReward(uint32_t accumDays) {
    PATCHABLE(ClientRecharge::SendGetAccumDayReward, accumDays);
    // WithContext binds the day to the reply, as the handler gets it as a separate argument next
    // to the message.
    Net().SendGetAccumDayReward(Masked, static_cast<uint8_t>(accumDays),
                                WithContext(Bind(this, &ClientRecharge::OnGetAccumDayRewardRes), accumDays));
}

void ClientRecharge::OnGetAccumDayRewardRes(const GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes& msg, uint32_t day) {
    PATCHABLE(ClientRecharge::OnGetAccumDayRewardRes, msg, day);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Only the latest accepted day is kept. It is set before the event and before CumulativeRpNum,
    // so both see the claim as done.
    ActivityKeepRechargeData.m_nGotAccumDays = static_cast<uint8_t>(day);
    Events().FireNow(this, Event::GetAccumDayRewardResEventArgs::Create(day));
    CumulativeRpNum();
}

void ClientRecharge::SendGetKeepDayReward() {
    PATCHABLE(ClientRecharge::SendGetKeepDayReward);
    Net().SendGetKeepDayReward(Masked, Bind(this, &ClientRecharge::OnGetKeepDayRewardRes));
}

void ClientRecharge::OnGetKeepDayRewardRes(const GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes& msg) {
    PATCHABLE(ClientRecharge::OnGetKeepDayRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // A single flag is enough, since this reward has no id; KeepRpNum accordingly counts 0 or 1.
    ActivityKeepRechargeData.m_bGotKeepDaysReward = true;
    Events().FireNow(this, Event::GetKeepDayRewardResEventArgs::Create());
    KeepRpNum();
}

void ClientRecharge::SendGetDetailDayReward(uint32_t taskId) {
    PATCHABLE(ClientRecharge::SendGetDetailDayReward, taskId);
    Net().SendGetDetailDayReward(Masked, static_cast<uint8_t>(taskId),
                                 WithContext(Bind(this, &ClientRecharge::OnGetDetailDayRewardRes), taskId));
}

void ClientRecharge::OnGetDetailDayRewardRes(const GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes& msg,
                                             uint32_t taskId) {
    PATCHABLE(ClientRecharge::OnGetDetailDayRewardRes, msg, taskId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<uint8_t>& taken = ActivityKeepRechargeData.m_setGotDetailDayRecord;
    // The id is narrowed for both the search and the insertion, which keeps the list free of
    // duplicates.
    if (std::ranges::count(taken, static_cast<uint8_t>(taskId)) == 0) taken.push_back(static_cast<uint8_t>(taskId));
    Events().FireNow(this, Event::GetKeepChargeTaskRewardResEventArgs::Create(taskId));
    TaskRpNum();
}

// Takes over the server's counters as they are, without adding to the old ones.
void ClientRecharge::PushKeepRechargeNotifyUpdateInfo(const GameMsg_S2C_KeepRecharge_NotifyUpdateInfo& msg) {
    PATCHABLE(ClientRecharge::PushKeepRechargeNotifyUpdateInfo, msg);
    ActivityKeepRecharge& record = ActivityKeepRechargeData;
    // The old value is needed for the comparison, so the flag is decided before the assignment. A
    // push from 4 to 5 days sets it; a push with the same 5 neither sets nor clears it.
    if (record.m_nAccumDays != msg.m_nAccumDays) record.m_bAccumDayAct = true;
    record.m_nAccumDays = msg.m_nAccumDays;
    if (record.m_nKeepDays != msg.m_nKeepDays) record.m_bKeepDayAct = true;
    record.m_nKeepDays = msg.m_nKeepDays;
    // The pushed amount belongs to the day under way, which the record already knows; the message
    // is not asked for a day.
    record.SetAmount(record.m_m_nUnderwayDay, msg.m_nDetailDayAmount);
    // The value 0 tells listeners that the data changed without a claim. The record is complete by
    // now, so they can read it directly.
    Events().FireNow(this, Event::GetAccumDayRewardResEventArgs::Create(0u));
    Events().FireNow(this, Event::GetKeepChargeTaskRewardResEventArgs::Create(0u));
    RefKeepChargeRp();
}

// Needs time left on the activity and at least one reward not yet taken. Rewards still out of
// reach count too, so this can be true while the red dot shows nothing.
bool ClientRecharge::IsRechargeCumulativeOffered() const {
    PATCHABLE(ClientRecharge::IsRechargeCumulativeOffered);
    if (OpenActivities::LeftTime(EActivityType::eRechargeCumulative) <= 0) return false;
    const auto* rewards = Common::RechargeCumulativeView::RechargeRewardInfoDic();
    return rewards && std::ranges::any_of(*rewards, [](const auto& entry) { return !entry.second.HasGot(); });
}

void ClientRecharge::RefKeepChargeRp() {
    PATCHABLE(ClientRecharge::RefKeepChargeRp);
    // Each of the three counters sets its own red point, so their return values are not needed
    // here.
    if (OpenActivities::IsOpen(EActivityType::eKeeprecharge)) {
        CumulativeRpNum();
        TaskRpNum();
        KeepRpNum();
        return;
    }
    // The counters do not test whether the activity is open, so a closed one has to be cleared
    // explicitly or old dots would remain.
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Top, 0);
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Task, 0);
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Right, 0);
}

// Counts the entries at eHaveReward, sets the top red point to that number and returns it. Without
// a view the count is 0.
uint32_t ClientRecharge::CumulativeRpNum() {
    PATCHABLE(ClientRecharge::CumulativeRpNum);
    uint32_t due = 0;
    if (const auto* rewards = Common::KeepChargeView::CumulativeInfoDic()) {
        for (const auto& [days, reward] : *rewards) due += reward.State() == Common::EChargeState::eHaveReward;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Top, due);
    return due;
}

uint32_t ClientRecharge::TaskRpNum() {
    PATCHABLE(ClientRecharge::TaskRpNum);
    uint32_t due = 0;
    auto* days = Common::KeepChargeView::ChargeTaskDic();
    const auto* tasks = Common::KeepChargeView::DailyChargeTaskInfoDic();
    if (days && tasks) {
        // The keys are gathered first, and the groups are then looked up by key. As every key
        // comes from the map itself, the lookup with [] finds an existing group and adds none.
        std::vector<uint32_t> dayKeys;
        for (const auto& [day, group] : *days) dayKeys.push_back(day);
        for (const uint32_t day : dayKeys) {
            for (const uint32_t id : (*days)[day].TaskIndexList()) {
                // Ids without an entry in the task table are skipped. If day 1 lists tasks 11 and
                // 12, day 2 lists 21, and 11 and 21 have a reward waiting, the count is 2.
                const auto task = tasks->find(id);
                if (task != tasks->end() && task->second.State() == Common::EChargeState::eHaveReward) ++due;
            }
        }
    }
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Task, due);
    return due;
}

uint32_t ClientRecharge::KeepRpNum() {
    PATCHABLE(ClientRecharge::KeepRpNum);
    const Common::KeepChargeInfo* main = Common::KeepChargeView::MainConfig();
    // There is one main reward, so the number is 1 when it is waiting and 0 otherwise, including
    // when no main config is loaded.
    const uint32_t due = main && main->CurState() == Common::EChargeState::eHaveReward ? 1 : 0;
    Clients().CRedPoint().SetTargetNum(SystemType::KeepCharge, RedPointType::KeepCharge_Right, due);
    return due;
}

// Keeps the number reported by the red point system, so it can be read here without asking that
// system again.
void ClientRecharge::RechargeCumulativeRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientRecharge::RechargeCumulativeRefRPFunc, node);
    CurRechargeCumulativeNum = node.CachePointNum;
}

}  // namespace Modules::Client
