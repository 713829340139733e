/// The player's state in the timed activities. The server sends the list of open activities with a record of each at
/// login, and replies and pushes change single fields afterwards; nothing here is decided by the client.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/records/AngelBox.h"
#include "features/activity/records/Bingo.h"
#include "features/activity/records/Boss.h"
#include "features/activity/records/DanceParty.h"
#include "features/activity/records/GroupBuy.h"
#include "features/activity/records/LimitBuy.h"
#include "features/activity/records/Pyramid.h"
#include "features/activity/records/ReserveDiscount.h"
#include "features/battlepass/BpSeason.h"
#include "features/battlepass/IdolRoadRecords.h"
#include "features/vip/KeepRecharge.h"
#include "features/vip/RechargeCumulative.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"

namespace Modules::Event {
struct ChargeOrderResEventArgs;
}

namespace Modules::Network {
struct GameMsg_S2C_SyncAllActivityData;
struct GameMsg_S2C_ActivityIdolRoad_GetRewardRes;
struct GameMsg_S2C_ActivityIdolRoad_BuyLevelRes;
struct GameMsg_S2C_ActivityIdolRoad_UpdateLvel;
struct GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes;
struct GameMsg_S2C_GetRechargeCumulativeRewardRes;
struct GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes;
struct GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes;
struct GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes;
struct GameMsg_S2C_KeepRecharge_NotifyUpdateInfo;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientActivity final : public IClientSystem {
    REFLECTED(ClientActivity, IClientSystem)

    void RegisterMessage() override;
    void RemoveMessage() override;

    // ---- Open activities
    /// False for every type before the first list of open activities.
    bool IsTargetAcitivtyOpen(EActivityType type) const;
    /// Activity type to the id of its open activity, in the order the types first came; none before the first list.
    const std::optional<OrderedMap<EActivityType, uint32_t>>& CurOpenActivityTypeDic() const;
    const std::vector<uint8_t>& ListOpenActivity() const;
    /// Null, with a line in the log, before the first list; look a type up only once it is open.
    const OrderedMap<EActivityType, ActivityInfo>* ActivityInfoDic() const;
    /// The seconds left of an open activity of that type; 0 with a warning otherwise.
    int32_t GetActivityLeftTime(EActivityType type) const;

    // ---- Battle pass
    Network::ActivityIdolRoad ActivityIdolRoadData;
    EIdolBoxType CurBoxType() const;
    /// The running battle pass's levels, constants and passes.
    const BpSeason& IdolRoadSeason() const;
    void SendActivityIdolRoadGetReward();
    /// `levels` is how many to buy, not the level to reach.
    void SendActivityIdolRoadBuyLevel(uint8_t levels);
    void SendActivityIdolRoadRefreshTask(uint16_t taskId);
    /// What a claim of everything due takes now: each normal reward above the last taken, then, with a pass, each
    /// level's advanced rewards above the last taken. `hasLuxury` says whether advanced rewards are among them.
    std::vector<ItemInfo> BPRewardList(bool& hasLuxury) const;
    void RefBpRedPoint();
    /// The battle-pass tasks whose rewards wait.
    void RefBpTaskPoint();
    /// The dots of the activities' tasks.
    void RefTaskRedPoint();
    /// The player's gems, and whether they pay for `cost`.
    uint32_t Gem() const;
    bool CanBuyExp(uint32_t cost) const;
    /// What the player holds of the currency that pays task refreshes.
    uint32_t RefTaskCostTypeMoney() const;

    // ---- Cumulative recharge
    Network::ActivityRechargeCumulative RechargeCumulativeData;
    void SendGetRechargeCumulativeReward(uint32_t rewardId);
    /// Counts gems bought while the cumulative recharge runs.
    void UpDateChargeCount(uint32_t gems);
    /// The rewards that can be taken, on the VIP tree's dot.
    void RechargeCumulativeRedPoint();
    /// The VIP window's cumulative page is offered while the activity runs, has time left and has a reward to take.
    bool IsRechargeCumulativeOffered() const;

    // ---- Continuous recharge
    Network::ActivityKeepRecharge ActivityKeepRechargeData;
    /// Takes the accumulated-day reward of that threshold.
    void SendGetAccumDayReward(uint32_t accumDays);
    void SendGetKeepDayReward();
    void SendGetDetailDayReward(uint32_t taskId);

    // ---- Records of the shop, lottery and team events, each replaced by every list of open activities
    Network::ActivityLimitBuy LimitBuyData;
    Network::ActivityCelebrationExchange ActivityCelebrationExchangeData;
    Network::ActivityIntegralMall ActivityIntegralMallData;
    Network::ActivityBingo BingoData;
    /// The bingo cells, cell i at index i: '1' lit. Taken from the record at each list, then lit by the replies.
    std::string CurLightTag = std::string(Network::ActivityBingo::kCells, '0');
    Network::ActivityGroupBuy GroupBuyData;
    /// The members of the player's group, by role id; empty outside a group.
    Network::GroupBuyMemberDic GroupBuyMemberDataDic;
    /// The members who have paid.
    int32_t ChargeCount = 0;
    Network::ActivityPyramid ActivityPyramidData;
    Network::ActivityDanceParty ActivityDancePartyData;
    /// The dance party's wish well, from the progress and throw replies; it outlives the lists.
    uint32_t WishProgress = 0;
    bool SkipDancerAnimation = false;
    Network::ActivityReserveDiscount ActivityReserveDiscountData;
    /// The reserve discount's progress, set only by its push.
    uint32_t DiscountProcessNum = 0;
    Network::ActivityBoss ActivityBossData;
    Network::ActivityAngelBox ActivityAngelBoxData;

private:
    void OnGetAccumDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes& msg, uint32_t day);
    void OnGetKeepDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes& msg);
    void OnGetDetailDayRewardRes(const Network::GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes& msg, uint32_t taskId);
    void PushKeepRechargeNotifyUpdateInfo(const Network::GameMsg_S2C_KeepRecharge_NotifyUpdateInfo& msg);
    void OnGetRechargeCumulativeRewardRes(const Network::GameMsg_S2C_GetRechargeCumulativeRewardRes& msg);
    void PushMsgSyncAllActivityData(const Network::GameMsg_S2C_SyncAllActivityData& msg);
    void InitOpenActivityTypeList();
    void InitActivityConfig();
    void RechargeOrderBack(const Event::ChargeOrderResEventArgs& event);

    void OnActivityIdolRoadGetRewardRes(const Network::GameMsg_S2C_ActivityIdolRoad_GetRewardRes& msg);
    void OnActivityIdolRoadBuyLevelRes(const Network::GameMsg_S2C_ActivityIdolRoad_BuyLevelRes& msg);
    void OnActivityIdolRoadRefreshTaskRes(const Network::GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes& msg);
    void PushMsgIdolRoadUpdateLevelData(const Network::GameMsg_S2C_ActivityIdolRoad_UpdateLvel& msg);
    /// The battle pass's part of a completed purchase.
    void IdolRoadRechargeBack(uint32_t rechargeId);

    std::vector<uint8_t> m_listOpenActivity;
    std::optional<OrderedMap<EActivityType, uint32_t>> m_curOpenActivityTypeDic;
    std::optional<OrderedMap<EActivityType, ActivityInfo>> m_activityInfoDic;
    BpSeason m_bpSeason;
};

}  // namespace Modules::Client
