// Fishing at the club base's points: the requests, the totals of automatic fishing, and the local player's fishing point
// in the room's record. The server decides whether fishing may start, which fish bites and what is caught.
#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/club/ClientDanceClub.h"
#include "features/fishing/FishingEvents.h"
#include "features/fishing/FishingMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

/// The own record in the room, where the fishing point is kept for the scene and the fishing button.
void SetOwnFishingPoint(uint16_t point) {
    if (const auto self = Clients().CRoom().CurrRoomData().SelfInfo()) self->m_nExtendValue = point;
}

}  // namespace

const std::vector<ItemInfo>& ClientDanceClub::TotalAutoRewards() const {
    SCRIPT_CALLABLE(ClientDanceClub::TotalAutoRewards);
    return totalAutoRewards;
}

uint16_t ClientDanceClub::TempFishingPoint() const {
    SCRIPT_CALLABLE(ClientDanceClub::TempFishingPoint);
    return tempFishingPoint;
}

void ClientDanceClub::SendMsgFishingStart(bool isAuto, uint16_t point) {
    PATCHABLE(ClientDanceClub::SendMsgFishingStart, isAuto, point);
    Net().SendMsgFishingStart(Masked, isAuto, point, Bind(this, &ClientDanceClub::OnFishingStartRes));
}

void ClientDanceClub::SendMsgContinueFishingStart() {
    PATCHABLE(ClientDanceClub::SendMsgContinueFishingStart);
    // Fishing again after a fish is always by hand, whatever the run before was.
    Net().SendMsgFishingStart(Masked, false, tempFishingPoint, Bind(this, &ClientDanceClub::OnFishingStartRes));
}

void ClientDanceClub::OnFishingStartRes(const GameMsg_S2C_Fishing_StartRes& msg) {
    PATCHABLE(ClientDanceClub::OnFishingStartRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    totalAutoRewards.clear();
    tempFishingPoint = msg.m_nPoint;
    SetOwnFishingPoint(msg.m_nPoint);
    Events().Fire(this, BeginFishingEventArgs::Create(msg.m_nPoint, msg.m_bAutoFish, msg.m_nFishType));
}

void ClientDanceClub::SendMsgFishingCancel() {
    PATCHABLE(ClientDanceClub::SendMsgFishingCancel);
    Net().SendMsgFishingCancel(Masked, Bind(this, &ClientDanceClub::OnFishingCancelRes));
}

void ClientDanceClub::OnFishingCancelRes(const GameMsg_S2C_Fishing_CancelRes& msg) {
    PATCHABLE(ClientDanceClub::OnFishingCancelRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    FishingCancelEvent(false);
}

void ClientDanceClub::FishingCancelEvent(bool isServerSend) {
    PATCHABLE(ClientDanceClub::FishingCancelEvent, isServerSend);
    SetOwnFishingPoint(0);
    // The totals stay until the next start, so the event carries a copy.
    Events().FireNow(this, CancelFishingResEventArgs::Create(isServerSend, totalAutoRewards));
}

void ClientDanceClub::SendMsgFishingGetReward() {
    PATCHABLE(ClientDanceClub::SendMsgFishingGetReward);
    Net().SendMsgFishingGetReward(Masked, Bind(this, &ClientDanceClub::OnFishingGetRewardRes));
}

void ClientDanceClub::OnFishingGetRewardRes(const GameMsg_S2C_Fishing_GetManualRewardRes& msg) {
    PATCHABLE(ClientDanceClub::OnFishingGetRewardRes, msg);
    // A refused catch still tells the fishing game, which takes it for a lost fish.
    if (!AcceptCode(msg.m_nMsgCode)) return Events().FireNow(this, GetManualRewardResEventArgs::Create(std::nullopt));
    Events().FireNow(this, GetManualRewardResEventArgs::Create(msg.m_listReward));
}

void ClientDanceClub::OnFishingSyncAutoReward(const GameMsg_S2C_Fishing_SyncAtuoReward& msg) {
    PATCHABLE(ClientDanceClub::OnFishingSyncAutoReward, msg);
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
