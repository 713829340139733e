/*
 * Sends the local player's requests about seats, the host, room details, roles and invitations,
 * and applies the server's pushes on the same subjects to `currRoomData`. A request leaves that
 * data as it is: it goes out with a handler for refusal, and an accepted change comes back later
 * as a push, bound in RegisterSeatMessages. The push handlers change the data first and fire an
 * event, where they have one, afterwards, so that listeners read the new state. Promoting and
 * kicking both pass through ConfirmForPlayer, which turns a role id into a seat only when the
 * question has been confirmed.
 */
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "dance/IDanceModule.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomReplies.h"
#include "features/room/ui/UI_ReplyInviteWnd.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using namespace RoomReplies;
using UI::UIMessageMgr;

// The age given for a player without a recorded invitation. It is an ordinary number, so a real
// age can reach or pass it: compare it with a cooldown, and do not test for it as a flag.
constexpr float kNeverInvited = 999;

// Null comes back only after the tip has been shown, so a caller just returns and adds no message
// of its own.
ClientRoomData::PlayerPtr FindOrTip(const ClientRoomData& room, uint32_t roleID) {
    ClientRoomData::PlayerPtr player = room.GetPlayerByID(roleID);
    if (!player) UIMessageMgr::ShowMessageTips(Localize("未找到相关玩家"));
    return player;
}

}  // namespace

void ClientRoom::RegisterSeatMessages() {
    PATCHABLE(ClientRoom::RegisterSeatMessages);
    Net().RegPushMsgSyncChangeRoomPosState(Bind(this, &ClientRoom::SyncChangeRoomPosState));
    Net().RegPushMsgSyncChangePlayerPos(Bind(this, &ClientRoom::OnSyncChangeRoomPlayerPos));
    // From here on, the handlers named after a success are bound as pushes. They run for changes
    // that other players made too, and must not assume that this client asked.
    Net().RegPushMsgNotifyChangeRoomHost(Bind(this, &ClientRoom::ChangeRoomHostSucHandle));
    Net().RegPushMsgNotifyChangeRoomInfo(Bind(this, &ClientRoom::NotifyChangeRoomInfoHandle));
    Net().RegPushMsgSyncRoomRoleType(Bind(this, &ClientRoom::ChangeRoomRoleTypeSucHandle));
    Net().RegPushMsgSyncRoomRoleState(Bind(this, &ClientRoom::ChangeRoomRoleStateSucHandle));
    Net().RegPushMsgNotifyInvitee(Bind(this, &ClientRoom::NotifyInviteeHandle));
}

// ---- Seats

void ClientRoom::SendMsgChangeRoomPosState(int16_t pos) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomPosState, pos);
    // The wanted state is the opposite of the one known now: an open seat 3 is sent as false. The
    // local seat changes only with the push, so a second call before it arrives asks for the same
    // state and does not toggle back.
    Net().SendChangeRoomPosState(Masked, pos, !currRoomData->IsOpenPos(pos), Bind(this, TipRefusal));
}

void ClientRoom::SyncChangeRoomPosState(const GameMsg_S2C_SyncChangeRoomPosState& msg) {
    PATCHABLE(ClientRoom::SyncChangeRoomPosState, msg);
    // A seat that does not exist is logged and otherwise passed over. The event goes out in both
    // cases, so a listener has to cope with an unknown position.
    if (!currRoomData->ChangeRoomPosState(msg.m_nPos, msg.m_bOpen)) {
        Log::Warning("A push names seat {}, which the room does not have", msg.m_nPos);
    }
    Events().FireNow(this, ChangeRoomPosStateEventArgs::Create(msg.m_nPos, msg.m_bOpen));
}

void ClientRoom::SendMsgChangeRoomPlayerPos(uint32_t roleID, int16_t pos) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomPlayerPos, roleID, pos);
    Net().SendMsgChangePlayerPos(Masked, roleID, pos, Bind(this, TipRefusal));
}

void ClientRoom::SendMsgLeaveMicrophonePos(uint32_t roleID) {
    PATCHABLE(ClientRoom::SendMsgLeaveMicrophonePos, roleID);
    // Stepping down has no message of its own. It is a move to this position, with the same
    // refusal tip as any other move.
    SendMsgChangeRoomPlayerPos(roleID, Utility::PartyRoomMaxAvatarCount);
}

void ClientRoom::OnSyncChangeRoomPlayerPos(const GameMsg_S2C_SyncChangePlayerPos& msg) {
    PATCHABLE(ClientRoom::OnSyncChangeRoomPlayerPos, msg);
    const auto player = PushedPlayer(msg.m_nRoleID);
    if (!player) return;
    // Written into the shared record, so everybody who holds this player's pointer sees the new
    // seat. It must come before the event below, whose IsExistInScene is meant to answer for the
    // new seat and not the old one.
    player->m_nRoomPos = msg.m_nNowPos;
    if (currRoomData->RoomType() != ERoomType::ERoomType_Party) return;
    Events().FireNow(this,
                     ScenePlayerChangeEventArgs::Create(msg.m_nRoleID, currRoomData->IsExistInScene(msg.m_nRoleID)));
    // The local player gets both events, the general one first.
    if (Clients().CPlayer().IsSelf(msg.m_nRoleID))
        Events().FireNow(this, PartyRoomChangeSelfModelStateEventArgs::Create());
}

// ---- Voices in a party room

void ClientRoom::CheckAllPlayerBlackList() {
    PATCHABLE(ClientRoom::CheckAllPlayerBlackList);
    // Only silences. A player who is not on the blacklist is left as they were, so restoring a
    // voice is up to OnForgiven.
    for (const ClientRoomData::PlayerPtr& player : currRoomData->AllPlayer()) {
        if (Clients().CFriend().IsInBlackList(player->m_nRoleID)) SetPlayerBlackListState(player->m_nRoleID, true);
    }
}

void ClientRoom::SetPlayerBlackListState(uint32_t roleID, bool isBlacklisted) {
    PATCHABLE(ClientRoom::SetPlayerBlackListState, roleID, isBlacklisted);
    // The one check of the room's type for the joining scan and both blacklist events, which call
    // this without looking.
    if (currRoomData->RoomType() != ERoomType::ERoomType_Party) return;
    // The flag turns round here: blacklisted true means listening false.
    VoiceChatManager::Singleton().SetListenOtherVoice(roleID, !isBlacklisted);
}

void ClientRoom::OnBlackListed(const AddInBlackListResEventArgs& event) {
    PATCHABLE(ClientRoom::OnBlackListed, event);
    SetPlayerBlackListState(event.RoleID, true);
}

void ClientRoom::OnForgiven(const RemoveBlackListResEventArgs& event) {
    PATCHABLE(ClientRoom::OnForgiven, event);
    SetPlayerBlackListState(event.RoleID, false);
}

// ---- The host

void ClientRoom::ConfirmForPlayer(uint32_t roleID, const std::string& question, Action<int16_t> confirmed) {
    // Looks the player up twice: now, for the name in the question, and again on OK, since the
    // player may have moved or left while the box was open. Somebody asked about in seat 2 who has
    // moved to seat 4 is acted on in seat 4; somebody who has left gives the tip, and `confirmed`
    // is not called.
    PATCHABLE(ClientRoom::ConfirmForPlayer, roleID, question, confirmed);
    const auto asked = FindOrTip(*currRoomData, roleID);
    if (!asked) return;
    // Captures the role id and not `asked`: a captured pointer would keep the record alive after
    // its player had left, and the departure would go unnoticed.
    const auto onOK = [this, roleID, confirmed] {
        if (const auto player = FindOrTip(*currRoomData, roleID)) confirmed(player->m_nRoomPos);
    };
    UIMessageMgr::ShowMessageBoxOKCancel(Utility::Text::FormatLocalized(question, Literal(asked->m_strRoleName)),
                                         Bind(this, onOK));
}

void ClientRoom::SendMsgChangeRoomHost(uint32_t roleID) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomHost, roleID);
    const auto self = currRoomData->SelfInfo();
    // Anybody but the host gets no question and no tip.
    if (!self || !self->m_bHost) return;
    const auto promote = [this](int16_t pos) { Net().SendChangeRoomHost(pos, Bind(this, TipRefusal)); };
    ConfirmForPlayer(roleID, "是否将{0}提升为房主?", Bind(this, promote));
}

void ClientRoom::ChangeRoomHostSucHandle(const GameMsg_S2C_ChangeRoomHostSuc& msg) {
    PATCHABLE(ClientRoom::ChangeRoomHostSucHandle, msg);
    // Checked before either host is touched. If nobody is known in the new seat, the old host
    // keeps the role in the local data.
    if (!PushedSeat(msg.m_nNewHostPos)) return;
    currRoomData->ReassignHost(msg.m_nNewHostPos, msg.m_nNewHostState, msg.m_strPassword);
    currRoomData->DismissOldHost(msg.m_nOldHostPos, msg.m_nOldHostState);
    Events().FireNow(this, ChangeRoomHostResEventArgs::Create());
}

void ClientRoom::SendMsgKickPlayer(uint32_t roleID) {
    PATCHABLE(ClientRoom::SendMsgKickPlayer, roleID);
    const auto kick = [this](int16_t pos) { Net().SendKickPlayer(pos, Bind(this, BoxRefusal)); };
    ConfirmForPlayer(roleID, "您确定要将{0}踢出房间吗？", Bind(this, kick));
}

void ClientRoom::SendMsgChangeRoomInfo(const std::string& name, const std::string& password) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomInfo, name, password);
    Net().SendChangeRoomInfo(Masked, name, password, Bind(this, &ClientRoom::OnChangeRoomInfoFail));
}

void ClientRoom::OnChangeRoomInfoFail(const GameMsg_S2C_ChangeRoomInfoFail& msg) {
    PATCHABLE(ClientRoom::OnChangeRoomInfoFail, msg);
    BoxRefusal(msg);
}

void ClientRoom::NotifyChangeRoomInfoHandle(const GameMsg_S2C_ChangeRoomInfoSuc& msg) {
    PATCHABLE(ClientRoom::NotifyChangeRoomInfoHandle, msg);
    // Whether the room is locked is passed on by itself and is not inferred from an empty
    // password.
    currRoomData->ChangeRoomInfo(msg.m_strRoomName, msg.m_strRoomPwd, msg.m_bHasPwd);
    Events().FireNow(this, ChangeRoomInfoResEventArgs::Create());
}

// ---- Dancing or watching, and being ready

void ClientRoom::SendMsgChangeRoomRoleType(bool isDancer) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomRoleType, isDancer);
    Net().SendChangeRoomRoleType(Masked, isDancer, Bind(this, &ClientRoom::OnChangeRoomRoleTypeFail));
}

void ClientRoom::OnChangeRoomRoleTypeFail(const GameMsg_S2C_ChangeRoomRoleTypeFail& msg) {
    PATCHABLE(ClientRoom::OnChangeRoomRoleTypeFail, msg);
}

void ClientRoom::ChangeRoomRoleTypeSucHandle(const GameMsg_S2C_ChangeRoomRoleTypeSuc& msg) {
    PATCHABLE(ClientRoom::ChangeRoomRoleTypeSucHandle, msg);
    // The push names no role id, so the old seat is the only key to the player, and the lookup has
    // to come before the seat is overwritten. From seat 2 to seat 6, the record found at 2 gets 6
    // and the new role together. No event is fired.
    const auto player = PushedSeat(msg.m_nOldPos);
    if (!player) return;
    player->m_nRoomPos = msg.m_nNewPos;
    player->m_nRoleType = msg.m_nRoomRoleType;
}

void ClientRoom::SendMsgChangeRoomRoleState(ERoomRoleState state) {
    PATCHABLE(ClientRoom::SendMsgChangeRoomRoleState, state);
    const auto self = currRoomData->SelfInfo();
    // A state that is already held is not sent again.
    if (!self || self->m_nRoleState == state) return;
    Net().SendChangeRoomRoleState(Masked, state, Bind(this, &ClientRoom::OnChangeRoomRoleStateFail));
}

void ClientRoom::OnChangeRoomRoleStateFail(const GameMsg_S2C_ChangeRoomRoleStateFail& msg) {
    PATCHABLE(ClientRoom::OnChangeRoomRoleStateFail, msg);
    TipRefusal(msg);
}

void ClientRoom::ChangeRoomRoleStateSucHandle(const GameMsg_S2C_ChangeRoomRoleStateSuc& msg) {
    PATCHABLE(ClientRoom::ChangeRoomRoleStateSucHandle, msg);
    const auto player = PushedSeat(msg.m_nRolePos);
    if (!player) return;
    player->m_nRoleState = msg.m_nNewState;
    // The push names a seat, the event a role id, so listeners need not search the seats.
    Events().FireNow(this, ChangeRoomRoleStateResEventArgs::Create(player->m_nRoleID));
}

// ---- Invitations into a room

void ClientRoom::GetInvitePlayerList(InviteType type) {
    // Both sources end in the same event, at different times: online friends are read locally and
    // announced before this returns, while free players are announced when the server has replied.
    PATCHABLE(ClientRoom::GetInvitePlayerList, type);
    if (type == InviteType::FreePlayer) SendMsgGetInviteeList();
    if (type != InviteType::Friend) return;
    std::vector<InviteeInfo> online;
    for (const FriendDataPtr& friendData : Clients().CFriend().GetFriendListByOnline())
        online.push_back(friendData->GetBaseInfo());
    Events().FireNow(this, GetInvitePlayerListEventArgs::Create(online));
}

void ClientRoom::SendMsgGetInviteeList() {
    PATCHABLE(ClientRoom::SendMsgGetInviteeList);
    Net().SendGetInviteeList(Masked, Bind(this, &ClientRoom::OnGetInviteeListSuc), Bind(this, TipRefusal));
}

void ClientRoom::OnGetInviteeListSuc(const GameMsg_S2C_GetInviteeListSuc& msg) {
    PATCHABLE(ClientRoom::OnGetInviteeListSuc, msg);
    Events().FireNow(this, GetInvitePlayerListEventArgs::Create(msg.m_listPlayers));
}

void ClientRoom::SendMsgInvitePlayer(ERoomInviteType type, const std::vector<uint32_t>& roleIDs) {
    PATCHABLE(ClientRoom::SendMsgInvitePlayer, type, roleIDs);
    // Stamped before sending, for every player named, and a refusal does not take it back. A
    // repeated invitation starts the count afresh.
    for (const uint32_t roleID : roleIDs) invitePlayerTime[roleID] = Time::Now();
    Net().SendInvitePlayer(Masked, type, roleIDs, Bind(this, TipRefusal));
}

// Gives the time since the last invitation, which grows, and not the time left: invited at 100 and
// asked at 130, it is 30. Asking adds no entry for an unknown player.
float ClientRoom::GetInvitePlayerCDTime(uint32_t roleID) const {
    PATCHABLE(ClientRoom::GetInvitePlayerCDTime, roleID);
    const auto invited = invitePlayerTime.find(roleID);
    return invited == invitePlayerTime.end() ? kNeverInvited : static_cast<float>(Time::Now() - invited->second);
}

void ClientRoom::NotifyInviteeHandle(const GameMsg_S2C_NotifyInvitee& msg) {
    PATCHABLE(ClientRoom::NotifyInviteeHandle, msg);
    // Each check from here on drops the invitation without a message to either side; the window
    // opens only when all have passed.
    if (!Clients().CPlayer().Guide().FinishStrongGuide) return;
    if (Clients().CFriend().IsInBlackList(msg.m_info.m_nRoleID)) return;
    if (UI::UI_PhotoGraphWnd::IsPhotoGraph()) return;
    const bool isFriend = Clients().CFriend().IsFriend(msg.m_info.m_nRoleID);
    const SettingManager& settings = SettingManager::Instance();
    // Just one of the two settings counts, chosen by whether the inviter is a friend. Refusing
    // strangers does not hold back a friend's invitation.
    if (isFriend ? settings.IsRefuseFriendRoomApply() : settings.IsRefuseStrangerRoomApply()) return;
    if (IsInDance()) return;
    if (!IsInTargetRoom(SceneType::Main) || !HasSeats(msg.m_info.m_nRoomType)) return;
    UI::UIManager::Show<UI::UI_ReplyInviteWnd>(msg.m_info);
}

}  // namespace Modules::Client
