/// The player's battle pass: the record that every list of open activities brings, the running season built from its
/// tables, the claims, bought levels and task swaps, the level push, bought passes, and the battle pass's red dots.
/// Whether the battle pass is open, and its time left, are the activities' to say (`ClientActivity`).
#pragma once

#include <cstdint>
#include <vector>

#include "core/module/IClientSystem.h"
#include "features/battlepass/BpSeason.h"
#include "types/IdolRoadRecords.h"
#include "types/ItemInfo.h"

namespace Modules::Event {
struct ChargeOrderResEventArgs;
struct IdolRoadListedEventArgs;
}  // namespace Modules::Event

namespace Modules::Network {
struct GameMsg_S2C_ActivityIdolRoad_GetRewardRes;
struct GameMsg_S2C_ActivityIdolRoad_BuyLevelRes;
struct GameMsg_S2C_ActivityIdolRoad_UpdateLvel;
struct GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes;
}  // namespace Modules::Network

namespace Modules::Client {

struct RedPointInfo;

class ClientBattlePass final : public IClientSystem {
    REFLECTED(ClientBattlePass, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;

    /// The player's level, experience, claims, refreshes and pass; replaced by every list of open activities.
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
    /// The player's gems, and whether they pay for `cost`.
    uint32_t Gem() const;
    bool CanBuyExp(uint32_t cost) const;
    /// What the player holds of the currency that pays task refreshes.
    uint32_t RefTaskCostTypeMoney() const;
    /// The latest count of the battle pass tree's root.
    uint32_t CurActivityBpRPNum = 0;

private:
    /// The record of a new list, the season of the open battle pass, and the dots that they make.
    void OnIdolRoadListed(const Event::IdolRoadListedEventArgs& event);
    void OnActivityIdolRoadGetRewardRes(const Network::GameMsg_S2C_ActivityIdolRoad_GetRewardRes& msg);
    void OnActivityIdolRoadBuyLevelRes(const Network::GameMsg_S2C_ActivityIdolRoad_BuyLevelRes& msg);
    void OnActivityIdolRoadRefreshTaskRes(const Network::GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes& msg);
    void PushMsgIdolRoadUpdateLevelData(const Network::GameMsg_S2C_ActivityIdolRoad_UpdateLvel& msg);
    void RechargeOrderBack(const Event::ChargeOrderResEventArgs& event);
    /// The battle pass's part of a completed purchase.
    void IdolRoadRechargeBack(uint32_t rechargeId);
    void ActivityBPRPFunc(const RedPointInfo& node);

    BpSeason m_bpSeason;
};

}  // namespace Modules::Client
