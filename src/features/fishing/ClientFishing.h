/// The local player's fishing at the club base's points: the requests, the totals of automatic fishing, and the own
/// fishing point in the room's record. The server decides whether fishing may start, which fish bites and what is
/// caught.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "types/ItemInfo.h"

namespace Modules::Network {
struct GameMsg_S2C_Fishing_StartRes;
struct GameMsg_S2C_Fishing_CancelRes;
struct GameMsg_S2C_Fishing_GetManualRewardRes;
struct GameMsg_S2C_Fishing_SyncAtuoReward;
}  // namespace Modules::Network

namespace Modules::Event {
struct OwnFishingEndedEventArgs;
}

namespace Modules::Client {

class ClientFishing final : public IClientSystem {
    REFLECTED(ClientFishing, IClientSystem)

    void RegisterMessage() override;
    void RemoveMessage() override;

    /// Starts fishing at a point of the base, by hand or automatically.
    void SendMsgFishingStart(bool isAuto, uint16_t point);
    /// Fishes by hand again where the last start succeeded.
    void SendMsgContinueFishingStart();
    void SendMsgFishingCancel();
    /// Claims the fish that the fishing game has landed.
    void SendMsgFishingGetReward();
    /// The local player's fishing has ended: by the player's stop, or by the server's when the bait is used up.
    void FishingCancelEvent(bool isServerSend);
    /// What automatic fishing has caught since the last start, one entry an item.
    const std::vector<ItemInfo>& TotalAutoRewards() const;
    uint16_t TempFishingPoint() const;

private:
    void OnFishingStartRes(const Network::GameMsg_S2C_Fishing_StartRes& msg);
    void OnFishingCancelRes(const Network::GameMsg_S2C_Fishing_CancelRes& msg);
    void OnFishingGetRewardRes(const Network::GameMsg_S2C_Fishing_GetManualRewardRes& msg);
    void OnFishingSyncAutoReward(const Network::GameMsg_S2C_Fishing_SyncAtuoReward& msg);
    void OnOwnFishingEnded(const Event::OwnFishingEndedEventArgs& event);

    /// The point of the last successful start.
    uint16_t tempFishingPoint = 0;
    std::vector<ItemInfo> totalAutoRewards;
    FIELDS(tempFishingPoint, totalAutoRewards)
};

}  // namespace Modules::Client
