/*
 * Fetches records and looks of other players and hands both on as events. A record goes into a
 * cache stamped with the saved server time, and requests are answered from there while it is
 * fresh; otherwise the network is asked and the reply refills the cache. Looks are not cached:
 * only the windows that asked are remembered, by role, until a reply comes.
 */
#include "commons/player/ClientPlayerOthers.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerData.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

using namespace Network;

namespace {

// A type of its own, by which Service finds this one queue.
struct PagesToReturnTo {
    std::deque<uint32_t> roleIds;
};

}  // namespace

REFLECT(ClientPlayerOthers);

ClientPlayerOthers::ClientPlayerOthers(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerOthers, player);
}

std::deque<uint32_t>& ClientPlayerOthers::ShowPlayerInfoQueue() {
    PATCHABLE_STATIC(ClientPlayerOthers::ShowPlayerInfoQueue);
    return Service<PagesToReturnTo>().roleIds;
}

// A record fetched at second 1000 is given out up to and including 1030, and from 1031 the answer
// is null. The stale entry stays in the map until a new reply overwrites it.
std::shared_ptr<ClientPlayerData> ClientPlayerOthers::GetOtherPlayerInfo(uint32_t roleID) const {
    PATCHABLE(ClientPlayerOthers::GetOtherPlayerInfo, roleID);
    const auto cached = dicOtherPlayer.find(roleID);
    if (cached == dicOtherPlayer.end()) return nullptr;
    return m_player.Clock().SavedServerTime() - cached->second->InitTime <= PlayerDataLimitTime ? cached->second
                                                                                                : nullptr;
}

// With a fresh record the event fires before this returns, so a caller must be listening before it
// calls.
void ClientPlayerOthers::GetOtherPlayerInfoAsync(uint32_t roleID) {
    PATCHABLE(ClientPlayerOthers::GetOtherPlayerInfoAsync, roleID);
    const auto cached = GetOtherPlayerInfo(roleID);
    if (!cached) return SendMsgGetOtherPlayerInfo(roleID);
    Events().FireNow(this, GetPlayerInfoResEventArgs::Create(cached));
}

void ClientPlayerOthers::AwaitOtherPlayerInfo(uint32_t roleID) {
    PATCHABLE(ClientPlayerOthers::AwaitOtherPlayerInfo, roleID);
    // Neither case needs the mask: a fresh record is answered at once, and for role 0 no request
    // is sent.
    if (roleID == 0 || GetOtherPlayerInfo(roleID)) return GetOtherPlayerInfoAsync(roleID);
    Net().SendMsgGetRoleInfo(Masked, roleID, Bind(this, &ClientPlayerOthers::OnGetOtherPlayerResHandle));
}

void ClientPlayerOthers::SendMsgGetOtherPlayerInfo(uint32_t roleID) {
    PATCHABLE(ClientPlayerOthers::SendMsgGetOtherPlayerInfo, roleID);
    if (roleID == 0) return;
    Net().SendMsgGetRoleInfo(roleID, Bind(this, &ClientPlayerOthers::OnGetOtherPlayerResHandle));
}

void ClientPlayerOthers::OnGetOtherPlayerResHandle(const GameMsg_S2C_GetRoleInfoRes& msg) {
    PATCHABLE(ClientPlayerOthers::OnGetOtherPlayerResHandle, msg);
    const auto data = ClientPlayerData::Create(msg.m_playerInfo, m_player.Clock().SavedServerTime());
    // Filed before the event fires, so that a listener that looks the role up finds the new
    // record.
    dicOtherPlayer[data->RoleID()] = data;
    Events().FireNow(this, GetPlayerInfoResEventArgs::Create(data));
}

void ClientPlayerOthers::SendMsgGetPlayerShowInfo(uint32_t roleID, UI::UIFlag flag) {
    PATCHABLE(ClientPlayerOthers::SendMsgGetPlayerShowInfo, roleID, flag);
    if (roleID == 0) return;
    std::vector<UI::UIFlag>& askers = m_lookAskers[roleID];
    // A window that asks twice is listed once and so gets one event, though each call sends a
    // request.
    if (std::ranges::count(askers, flag) == 0) askers.push_back(flag);
    Net().SendMsgGetPlayerShowInfo(roleID, Bind(this, &ClientPlayerOthers::OnGetPlayerShowInfoRes));
}

// The first reply for a role serves all who wait for it, so that a lost one puts nothing out of step.
void ClientPlayerOthers::OnGetPlayerShowInfoRes(const GameMsg_S2C_GetPlayerShowInfoRes& msg) {
    PATCHABLE(ClientPlayerOthers::OnGetPlayerShowInfoRes, msg);
    const ModelShowInfo& look = msg.m_aPlayerShowInfo;
    // The list is copied and its entry erased before any event fires, so a listener that asks for
    // the same role again starts a new entry that is not lost. With no one waiting, the lookup
    // makes an empty entry, which the erase removes.
    const std::vector<UI::UIFlag> askers = m_lookAskers[look.m_nRoleID];
    m_lookAskers.erase(look.m_nRoleID);
    for (const UI::UIFlag flag : askers) Events().FireNow(this, GetPlayerShowInfoResEventArgs::Create(look, flag));
}

}  // namespace Modules::Client
