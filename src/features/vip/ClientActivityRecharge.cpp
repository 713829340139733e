// The activity system's part in the cumulative recharge: its record, its claim and its red dot.

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ClientActivity.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;

// The request carries the id as a uint8_t, so it has to lie within 0 to 255. Nothing is recorded
// here; that waits for the reply.
void ClientActivity::SendGetRechargeCumulativeReward(uint32_t rewardId) {
    PATCHABLE(ClientActivity::SendGetRechargeCumulativeReward, rewardId);
    Net().SendMsgGetRechargeCumulativeReward(Masked, static_cast<uint8_t>(rewardId),
                                             Bind(this, &ClientActivity::OnGetRechargeCumulativeRewardRes));
}

void ClientActivity::OnGetRechargeCumulativeRewardRes(const GameMsg_S2C_GetRechargeCumulativeRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetRechargeCumulativeRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<uint8_t>& taken = RechargeCumulativeData.m_setRecord;
    // An id is stored once even if the same reply comes twice. The record is changed before the
    // red dot and the event, so both work from the new state.
    if (std::ranges::count(taken, msg.m_nRewardID) == 0) taken.push_back(msg.m_nRewardID);
    RechargeCumulativeRedPoint();
    Events().FireNow(this, Event::GetRechargeCumulativeRewardResEventArgs::Create(msg.m_nRewardID));
}

// `gems` is an increment, not a total: a record of 60 and a call with 30 give 90. While the
// activity is closed the amount is not counted at all.
void ClientActivity::UpDateChargeCount(uint32_t gems) {
    PATCHABLE(ClientActivity::UpDateChargeCount, gems);
    if (!IsTargetAcitivtyOpen(EActivityType::eRechargeCumulative)) return;
    RechargeCumulativeData.m_nGemNum += gems;
    RechargeCumulativeRedPoint();
}

// Recounts from scratch instead of adjusting the old number, so it can be called after any change.
void ClientActivity::RechargeCumulativeRedPoint() {
    PATCHABLE(ClientActivity::RechargeCumulativeRedPoint);
    uint32_t due = 0;
    // A closed activity and a missing reward table both lead to a null pointer here, which leaves
    // the count at 0 and so clears the dot.
    if (const auto* rewards = IsTargetAcitivtyOpen(EActivityType::eRechargeCumulative)
                                  ? Common::RechargeCumulativeView::RechargeRewardInfoDic()
                                  : nullptr) {
        // The comparison adds 1 or 0. With three rewards of which two are at eEnough, the count is
        // 2.
        for (const auto& [id, reward] : *rewards) due += reward.CurType() == Common::EActivityRecharge::eEnough;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::VIP, RedPointType::VIP_CumulativeRecharge, due);
}

// ---- Continuous recharge

void ClientActivity::SendGetAccumDayReward(uint32_t accumDays) {
    PATCHABLE(ClientActivity::SendGetAccumDayReward, accumDays);
    // The day travels along as context, and the reply handler takes it from there rather than from
    // the message.
    Net().SendGetAccumDayReward(Masked, static_cast<uint8_t>(accumDays),
                                WithContext(Bind(this, &ClientActivity::OnGetAccumDayRewardRes), accumDays));
}

void ClientActivity::OnGetAccumDayRewardRes(const GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes& msg, uint32_t day) {
    PATCHABLE(ClientActivity::OnGetAccumDayRewardRes, msg, day);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Overwrites the earlier value, so the record holds the day of the latest accepted claim
    // rather than a list.
    ActivityKeepRechargeData.m_nGotAccumDays = static_cast<uint8_t>(day);
    Events().FireNow(this, Event::GetAccumDayRewardResEventArgs::Create(day));
    CumulativeRpNum();
}

void ClientActivity::SendGetKeepDayReward() {
    PATCHABLE(ClientActivity::SendGetKeepDayReward);
    Net().SendGetKeepDayReward(Masked, Bind(this, &ClientActivity::OnGetKeepDayRewardRes));
}

// A refused code leaves the flag, the listeners and the red point untouched.
void ClientActivity::OnGetKeepDayRewardRes(const GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetKeepDayRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    ActivityKeepRechargeData.m_bGotKeepDaysReward = true;
    Events().FireNow(this, Event::GetKeepDayRewardResEventArgs::Create());
    KeepRpNum();
}

void ClientActivity::SendGetDetailDayReward(uint32_t taskId) {
    PATCHABLE(ClientActivity::SendGetDetailDayReward, taskId);
    Net().SendGetDetailDayReward(Masked, static_cast<uint8_t>(taskId),
                                 WithContext(Bind(this, &ClientActivity::OnGetDetailDayRewardRes), taskId));
}

// Claimed tasks are collected in a list without duplicates, unlike the accumulated days, where a
// single number is kept.
void ClientActivity::OnGetDetailDayRewardRes(const GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes& msg,
                                             uint32_t taskId) {
    PATCHABLE(ClientActivity::OnGetDetailDayRewardRes, msg, taskId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<uint8_t>& taken = ActivityKeepRechargeData.m_setGotDetailDayRecord;
    // The search uses the same narrowed value that is stored, so the two can be compared.
    if (std::ranges::count(taken, static_cast<uint8_t>(taskId)) == 0) taken.push_back(static_cast<uint8_t>(taskId));
    Events().FireNow(this, Event::GetKeepChargeTaskRewardResEventArgs::Create(taskId));
    TaskRpNum();
}

void ClientActivity::PushKeepRechargeNotifyUpdateInfo(const GameMsg_S2C_KeepRecharge_NotifyUpdateInfo& msg) {
    PATCHABLE(ClientActivity::PushKeepRechargeNotifyUpdateInfo, msg);
    ActivityKeepRecharge& record = ActivityKeepRechargeData;
    // Each counter is compared before it is overwritten; the other way round the difference would
    // never show. Going from 2 to 3 days raises the flag, while a repeated 3 leaves it as it was.
    if (record.m_nAccumDays != msg.m_nAccumDays) record.m_bAccumDayAct = true;
    record.m_nAccumDays = msg.m_nAccumDays;
    if (record.m_nKeepDays != msg.m_nKeepDays) record.m_bKeepDayAct = true;
    record.m_nKeepDays = msg.m_nKeepDays;
    record.SetAmount(record.m_m_nUnderwayDay, msg.m_nDetailDayAmount);
    // No reward was claimed here, so both events carry 0 in place of a day or a task id. They fire
    // after the whole record has been updated, and the red points follow last.
    Events().FireNow(this, Event::GetAccumDayRewardResEventArgs::Create(0u));
    Events().FireNow(this, Event::GetKeepChargeTaskRewardResEventArgs::Create(0u));
    RefKeepChargeRp();
}

bool ClientActivity::IsRechargeCumulativeOffered() const {
    PATCHABLE(ClientActivity::IsRechargeCumulativeOffered);
    // The activity has to be open and its info dictionary present before the entry can be looked
    // up.
    if (!IsTargetAcitivtyOpen(EActivityType::eRechargeCumulative) || !m_activityInfoDic) return false;
    const auto info = m_activityInfoDic->find(EActivityType::eRechargeCumulative);
    if (info == m_activityInfoDic->end() || info->second.LeftTime() <= 0) return false;
    const auto* rewards = Common::RechargeCumulativeView::RechargeRewardInfoDic();
    // True as long as one reward is still unclaimed, whether or not it can be claimed yet. An
    // empty or absent table gives false.
    return rewards && std::ranges::any_of(*rewards, [](const auto& entry) { return !entry.second.HasGot(); });
}

}  // namespace Modules::Client
