/// The player's two recharge activities: the cumulative recharge, whose rewards follow the gems bought while it runs,
/// and the continuous recharge, whose rewards follow the days on which enough gems were bought. Their records come with
/// every list of open activities, which the activities hand over; the claims, the continuous recharge's push and the
/// red dots are this system's. Whether either runs, and for how long, is read from `OpenActivities`.
#pragma once

#include <cstdint>

#include "core/module/IClientSystem.h"
#include "features/vip/KeepRecharge.h"
#include "features/vip/RechargeCumulative.h"

namespace Modules::Client {

struct RedPointInfo;

class ClientRecharge final : public IClientSystem {
    REFLECTED(ClientRecharge, IClientSystem)

    void Init() override;
    void RegisterMessage() override;

    /// The records of a new list of open activities, the tables of the recharge activities that it opens, and their
    /// red dots.
    void TakeList(const Network::ActivityRechargeCumulative& cumulative, const Network::ActivityKeepRecharge& keep);

    // ---- Cumulative recharge
    Network::ActivityRechargeCumulative RechargeCumulativeData;
    void SendGetRechargeCumulativeReward(uint32_t rewardId);
    /// Counts gems bought while the cumulative recharge runs.
    void UpDateChargeCount(uint32_t gems);
    /// The rewards that can be taken, on the VIP tree's dot.
    void RechargeCumulativeRedPoint();
    /// The VIP window's cumulative page is offered while the activity runs, has time left and has a reward to take.
    bool IsRechargeCumulativeOffered() const;
    /// The latest count of the VIP tree's cumulative-recharge node.
    uint32_t CurRechargeCumulativeNum = 0;

    // ---- Continuous recharge
    Network::ActivityKeepRecharge ActivityKeepRechargeData;
    /// Takes the accumulated-day reward of that threshold.
    void SendGetAccumDayReward(uint32_t accumDays);
    void SendGetKeepDayReward();
    void SendGetDetailDayReward(uint32_t taskId);
    /// The continuous recharge's three dots; each count is also returned.
    void RefKeepChargeRp();
    uint32_t CumulativeRpNum();
    uint32_t TaskRpNum();
    uint32_t KeepRpNum();

private:
    void OnGetRechargeCumulativeRewardRes(const Network::GameMsg_S2C_GetRechargeCumulativeRewardRes& msg);
    void OnGetAccumDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes& msg, uint32_t day);
    void OnGetKeepDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes& msg);
    void OnGetDetailDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes& msg, uint32_t taskId);
    void PushKeepRechargeNotifyUpdateInfo(const Network::GameMsg_S2C_KeepRecharge_NotifyUpdateInfo& msg);
    void RechargeCumulativeRefRPFunc(const RedPointInfo& node);
};

}  // namespace Modules::Client
