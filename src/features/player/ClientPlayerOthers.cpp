// Other players' records and looks.

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ClientPlayerData.h"
#include "features/player/PlayerEvents.h"
#include "features/player/PlayerMessages.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

using namespace Network;

namespace {

// Role ids of the pages to open again. ShowPageOpenedBefore takes them from the front and reads 0
// as the own page.
struct PagesToReturnTo {
    std::deque<uint32_t> roleIds;
};

}  // namespace

// Returns a reference to the shared queue, so what a caller pushes or pops is seen by all other
// callers.
std::deque<uint32_t>& ClientPlayer::ShowPlayerInfoQueue() {
    PATCHABLE_STATIC(ClientPlayer::ShowPlayerInfoQueue);
    return Service<PagesToReturnTo>().roleIds;
}

// Null means either that no record was cached or that it is older than PlayerDataLimitTime; an age
// equal to the limit still counts as fresh. An expired record stays in the map until a reply
// overwrites it.
std::shared_ptr<ClientPlayerData> ClientPlayer::GetOtherPlayerInfo(uint32_t roleID) const {
    PATCHABLE(ClientPlayer::GetOtherPlayerInfo, roleID);
    const auto cached = dicOtherPlayer.find(roleID);
    if (cached == dicOtherPlayer.end()) return nullptr;
    return SavedServerTime() - cached->second->InitTime <= PlayerDataLimitTime ? cached->second : nullptr;
}

// Both ways end in GetPlayerInfoResEventArgs. With a fresh record the event is fired within this
// call, so a listener must have subscribed before it.
void ClientPlayer::GetOtherPlayerInfoAsync(uint32_t roleID) {
    PATCHABLE(ClientPlayer::GetOtherPlayerInfoAsync, roleID);
    const auto cached = GetOtherPlayerInfo(roleID);
    if (!cached) return SendMsgGetOtherPlayerInfo(roleID);
    Events().FireNow(this, GetPlayerInfoResEventArgs::Create(cached));
}

// A role id of 0 sends nothing, so no event follows either.
void ClientPlayer::SendMsgGetOtherPlayerInfo(uint32_t roleID) {
    PATCHABLE(ClientPlayer::SendMsgGetOtherPlayerInfo, roleID);
    if (roleID == 0) return;
    Net().SendMsgGetRoleInfo(roleID, Bind(this, &ClientPlayer::OnGetOtherPlayerResHandle));
}

void ClientPlayer::OnGetOtherPlayerResHandle(const GameMsg_S2C_GetRoleInfoRes& msg) {
    PATCHABLE(ClientPlayer::OnGetOtherPlayerResHandle, msg);
    // Stamped with the clock that GetOtherPlayerInfo later measures the age against.
    const auto data = ClientPlayerData::Create(msg.m_playerInfo, SavedServerTime());
    dicOtherPlayer[data->RoleID()] = data;
    Events().FireNow(this, GetPlayerInfoResEventArgs::Create(data));
}

void ClientPlayer::SendMsgGetPlayerShowInfo(uint32_t roleID, UI::UIFlag flag) {
    PATCHABLE(ClientPlayer::SendMsgGetPlayerShowInfo, roleID, flag);
    if (roleID == 0) return;
    std::vector<UI::UIFlag>& askers = m_lookAskers[roleID];
    // A window that asks twice before the reply is noted once and gets one event, though the
    // request itself goes out again.
    if (std::ranges::count(askers, flag) == 0) askers.push_back(flag);
    Net().SendMsgGetPlayerShowInfo(roleID, Bind(this, &ClientPlayer::OnGetPlayerShowInfoRes));
}

// The first reply for a role serves all who wait for it, so that a lost one puts nothing out of step.
void ClientPlayer::OnGetPlayerShowInfoRes(const GameMsg_S2C_GetPlayerShowInfoRes& msg) {
    PATCHABLE(ClientPlayer::OnGetPlayerShowInfoRes, msg);
    const ModelShowInfo& look = msg.m_aPlayerShowInfo;
    // The list is copied and its entry erased before any event is fired, so a handler that asks
    // for the same role again starts a new list instead of changing the one being walked. A second
    // reply finds an empty list and fires nothing.
    const std::vector<UI::UIFlag> askers = m_lookAskers[look.m_nRoleID];
    m_lookAskers.erase(look.m_nRoleID);
    for (const UI::UIFlag flag : askers) Events().FireNow(this, GetPlayerShowInfoResEventArgs::Create(look, flag));
}

}  // namespace Modules::Client
