/*
 * Sends the local player's fishing requests and turns the server's answers and pushes into events
 * for the scene, the button and the fishing game. A request changes nothing here by itself: the
 * point, the totals and the room record change only when an accepted answer or a push arrives. An
 * ending reaches FishingCancelEvent by two ways, the answer to the player's own cancel or the
 * event that OnOwnFishingEnded listens for.
 */
#include "features/fishing/ClientFishing.h"

#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/fishing/FishingEvents.h"
#include "features/fishing/FishingMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/room/RoomEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

/// The own record in the room, where the fishing point is kept for the scene and the fishing button.
void SetOwnFishingPoint(uint16_t point) {
    // Point 0 stands for not fishing. Without an own record in the room nothing is written.
    if (const auto self = Clients().CRoom().CurrRoomData().SelfInfo()) self->m_nExtendValue = point;
}

}  // namespace

CLIENT_SYSTEM(ClientFishing, CFishing, 29);

void ClientFishing::RegisterMessage() {
    PATCHABLE(ClientFishing::RegisterMessage);
    Net().RegPushMsgSyncFishingAutoReward(Bind(this, &ClientFishing::OnFishingSyncAutoReward));
    Events().Subscribe(Bind(this, &ClientFishing::OnOwnFishingEnded));
}

void ClientFishing::RemoveMessage() {
    PATCHABLE(ClientFishing::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientFishing::OnOwnFishingEnded));
}

void ClientFishing::OnOwnFishingEnded(const OwnFishingEndedEventArgs& event) {
    PATCHABLE(ClientFishing::OnOwnFishingEnded, event);
    // This ending was not asked for by SendMsgFishingCancel, so it is reported as the server's.
    FishingCancelEvent(true);
}

const std::vector<ItemInfo>& ClientFishing::TotalAutoRewards() const {
    SCRIPT_CALLABLE(ClientFishing::TotalAutoRewards);
    // This is the live list, not a copy: the next accepted start empties it, and a new item may
    // move its storage.
    return totalAutoRewards;
}

uint16_t ClientFishing::TempFishingPoint() const {
    SCRIPT_CALLABLE(ClientFishing::TempFishingPoint);
    return tempFishingPoint;
}

void ClientFishing::SendMsgFishingStart(bool isAuto, uint16_t point) {
    PATCHABLE(ClientFishing::SendMsgFishingStart, isAuto, point);
    Net().SendMsgFishingStart(Masked, isAuto, point, Bind(this, &ClientFishing::OnFishingStartRes));
}

// Ending a run clears the point only in the room's record, not in tempFishingPoint, so this still
// knows where to fish after a stop.
void ClientFishing::SendMsgContinueFishingStart() {
    PATCHABLE(ClientFishing::SendMsgContinueFishingStart);
    // Fishing again after a fish is always by hand, whatever the run before was.
    Net().SendMsgFishingStart(Masked, false, tempFishingPoint, Bind(this, &ClientFishing::OnFishingStartRes));
}

void ClientFishing::OnFishingStartRes(const GameMsg_S2C_Fishing_StartRes& msg) {
    PATCHABLE(ClientFishing::OnFishingStartRes, msg);
    // A refused start returns before the totals are cleared, so the results of the last run
    // survive it.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // A start by hand clears them too, which is why the list is empty when fishing by hand ends.
    totalAutoRewards.clear();
    tempFishingPoint = msg.m_nPoint;
    SetOwnFishingPoint(msg.m_nPoint);
    Events().Fire(this, BeginFishingEventArgs::Create(msg.m_nPoint, msg.m_bAutoFish, msg.m_nFishType));
}

void ClientFishing::SendMsgFishingCancel() {
    PATCHABLE(ClientFishing::SendMsgFishingCancel);
    Net().SendMsgFishingCancel(Masked, Bind(this, &ClientFishing::OnFishingCancelRes));
}

void ClientFishing::OnFishingCancelRes(const GameMsg_S2C_Fishing_CancelRes& msg) {
    PATCHABLE(ClientFishing::OnFishingCancelRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    FishingCancelEvent(false);
}

void ClientFishing::FishingCancelEvent(bool isServerSend) {
    PATCHABLE(ClientFishing::FishingCancelEvent, isServerSend);
    // The record is cleared first because FireNow runs the subscribers before it returns, and they
    // should find the point already at 0.
    SetOwnFishingPoint(0);
    // The totals stay until the next start, so the event carries a copy.
    Events().FireNow(this, CancelFishingResEventArgs::Create(isServerSend, totalAutoRewards));
}

void ClientFishing::SendMsgFishingGetReward() {
    PATCHABLE(ClientFishing::SendMsgFishingGetReward);
    Net().SendMsgFishingGetReward(Masked, Bind(this, &ClientFishing::OnFishingGetRewardRes));
}

void ClientFishing::OnFishingGetRewardRes(const GameMsg_S2C_Fishing_GetManualRewardRes& msg) {
    PATCHABLE(ClientFishing::OnFishingGetRewardRes, msg);
    // A refused catch still tells the fishing game, which takes it for a lost fish.
    if (!AcceptCode(msg.m_nMsgCode)) return Events().FireNow(this, GetManualRewardResEventArgs::Create(std::nullopt));
    // An accepted claim carries a list even if that list is empty; only a refusal sends nullopt.
    Events().FireNow(this, GetManualRewardResEventArgs::Create(msg.m_listReward));
}

void ClientFishing::OnFishingSyncAutoReward(const GameMsg_S2C_Fishing_SyncAtuoReward& msg) {
    PATCHABLE(ClientFishing::OnFishingSyncAutoReward, msg);
    // Adds the batch to one entry an item, in the order of first catch. A total of 3 and a catch
    // of 2 give 5. The sum is made in 64 bits and capped: 4294967290 plus 10 stays at 4294967295
    // instead of wrapping round to 4.
    for (const ItemInfo& caught : msg.m_listReward) {
        const auto total = std::ranges::find(totalAutoRewards, caught.m_nItemID, &ItemInfo::m_nItemID);
        if (total != totalAutoRewards.end())
            total->m_nCount = uint32_t(std::min<uint64_t>(uint64_t(total->m_nCount) + caught.m_nCount, UINT32_MAX));
        else
            totalAutoRewards.push_back(caught);
    }
    Events().FireNow(this, SyncAutoRewardEventArgs::Create(msg.m_listReward));
}

}  // namespace Modules::Client
