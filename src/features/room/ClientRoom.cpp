/*
 * Sends the player's requests about rooms and applies the server's messages to `currRoomData`. A
 * successful entry is not taken from the reply to the request: it comes as a push to
 * `CreateRoomSucHandle`, which replaces the whole room. Players who come and go then change that
 * room in place, and the events fired afterwards let listeners read the new state.
 * `RegisterMessage` has to run before these pushes can be handled. Where a refused or declined
 * request may be part of a journey to another scene, `GiveUpTravel` is called as well.
 */
#include "features/room/ClientRoom.h"

#include "commons/function/FunctionOpen.h"
#include "commons/player/PartyRoomView.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "features/friend/ClientFriend.h"
#include "features/hud/ClientHUD.h"
#include "features/room/RoomReplies.h"
#include "features/room/ui/UI_EnterRoomPwd.h"
#include "net/NetworkModule.h"
#include "scene/ISceneModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using namespace RoomReplies;
using enum ERoomType;
using UI::UIMessageMgr;

/// Empty for a reason that needs no telling.
std::string QuitText(ERoomQuitType reason) {
    using enum ERoomQuitType;
    switch (reason) {
        case ERoomQuitType_HostKick: return Localize("您已被房主踢出房间");
        case ERoomQuitType_RoomDestroy: return Localize("该房间已经解散");
        case ERoomQuitType_DancingKick: return Localize("抱歉，当前跳舞被中断");
        case ERoomQuitType_QuitDanceGroup: return Localize("您已被踢出舞团，不能进入该舞团房间");
        case ERoomQuitType_DanceGroupDismiss: return Localize("您的舞团已解散");
        default: break;
    }
    // The enum's name serves as the text key, and a value without a name uses its number: an
    // unnamed reason 42 looks up "42". If the localization lacks the key, the result is empty and
    // `NotifyQuitRoomSucHandle` shows no box.
    std::string key(EnumName(reason));
    if (key.empty()) key = std::to_string(static_cast<int>(reason));
    return Service<Localization>().Has(key) ? Localize(key) : "";
}

void GiveUpTravel() {
    FunctionOpen::Instance().ChangeGotoSceneState();
}

}  // namespace

CLIENT_SYSTEM(ClientRoom, CRoom, 4);

namespace {

// Shared by the entries for handing over the host and for kicking. All three conditions must hold,
// so in a party room neither is offered, even with `isHost` set.
bool MayRuleOver(const HUDMenuTarget& target) {
    return !target.isSelf && target.isHost && target.sceneType == SceneType::Wait;
}

// A named function, so that `ForMenuTarget` can take it as a template argument. The room system is
// looked up when the entry is used, not when the constant below is built.
void MakeHost(uint32_t roleID) {
    Clients().CRoom().SendMsgChangeRoomHost(roleID);
}

void Kick(uint32_t roleID) {
    Clients().CRoom().SendMsgKickPlayer(roleID);
}

const HUDEntry kChooseRoom =
    HUDEntry::Of(HUDIconEnum::hud_menu_room, {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_choose_room); }});
const HUDEntry kMakeHost =
    HUDEntry::Of(HUDIconEnum::interactive_demise, {.open = ForMenuTarget<MakeHost>, .isOffered = MayRuleOver});
const HUDEntry kKick =
    HUDEntry::Of(HUDIconEnum::interactive_getout, {.open = ForMenuTarget<Kick>, .isOffered = MayRuleOver});

}  // namespace

void ClientRoom::RegisterMessage() {
    PATCHABLE(ClientRoom::RegisterMessage);
    Net().RegPushMsgCreateRoomSuc(Bind(this, &ClientRoom::CreateRoomSucHandle));
    Net().RegPushMsgNotifyQuitRoomSuc(Bind(this, &ClientRoom::NotifyQuitRoomSucHandle));
    Net().RegPushMsgNotifyEnterPlayer(Bind(this, &ClientRoom::NotifyEnterPlayerHandle));
    Net().RegPushMsgNotifyQuitePlayer(Bind(this, &ClientRoom::NotifyQuitePlayerHandle));
    RegisterSeatMessages();
    RegisterActionMessages();
    RegisterBroadcasts();
    // These three subscriptions are paired with the calls in `RemoveMessage`; one added here needs
    // its counterpart there.
    Events().Subscribe(Bind(this, &ClientRoom::OnPickYachtToolRes));
    Events().Subscribe(Bind(this, &ClientRoom::OnBlackListed));
    Events().Subscribe(Bind(this, &ClientRoom::OnForgiven));

    const auto& limits = Config_t_popular_config::Instance()->Array();
    // Only the first row of the table counts. With an empty table the limit keeps its former
    // value, which is 0 at the start.
    if (!limits.empty()) ShowLoveMaxCount = limits.front().f_SceneShowLoveCount;
}

void ClientRoom::RemoveMessage() {
    PATCHABLE(ClientRoom::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientRoom::OnPickYachtToolRes));
    Events().Unsubscribe(Bind(this, &ClientRoom::OnBlackListed));
    Events().Unsubscribe(Bind(this, &ClientRoom::OnForgiven));
}

void ClientRoom::Clear() {
    PATCHABLE(ClientRoom::Clear);
    ClearToolChestModelTop();
}

// The reference is mutable although the method is const, because constness covers the pointer and
// not the room. The header's initial value makes it usable before the first room arrives.
ClientRoomData& ClientRoom::CurrRoomData() const {
    PATCHABLE(ClientRoom::CurrRoomData);
    return *currRoomData;
}

ERoomType ClientRoom::ConvertType(SceneType type) {
    PATCHABLE_STATIC(ClientRoom::ConvertType, type);
    switch (type) {
        case SceneType::Main: return ERoomType_MainScene;
        case SceneType::Wait: return ERoomType_Common;
        case SceneType::ElfCity: return ERoomType_Pet;
        case SceneType::DanceClub: return ERoomType_DanceTroupe;
        case SceneType::PartyRoom: return ERoomType_Party;
        default: return ERoomType_None;
    }
}

// A scene that `ConvertType` does not list is compared as `ERoomType_None`, so the answer is then
// true just when the current room has that type too.
bool ClientRoom::IsInTargetRoom(SceneType type) const {
    PATCHABLE(ClientRoom::IsInTargetRoom, type);
    return currRoomData->RoomType() == ConvertType(type);
}

uint32_t ClientRoom::GetExBtnRedPointByType(const std::vector<SystemType>& types) {
    PATCHABLE_STATIC(ClientRoom::GetExBtnRedPointByType, types);
    return MoreButtonRedPoint::SumOfRoots(types);
}

ClientRoomData::PlayerPtr ClientRoom::PushedPlayer(uint32_t roleID) const {
    PATCHABLE(ClientRoom::PushedPlayer, roleID);
    ClientRoomData::PlayerPtr player = currRoomData->GetPlayerByID(roleID);
    if (!player) Log::Warning("A push names player {}, who is not in the room", roleID);
    return player;
}

// The result shares ownership, so a caller can still read the player after taking them out of the
// room, as `NotifyQuitePlayerHandle` does.
ClientRoomData::PlayerPtr ClientRoom::PushedSeat(int16_t pos) const {
    PATCHABLE(ClientRoom::PushedSeat, pos);
    ClientRoomData::PlayerPtr player = currRoomData->GetPlayerByPos(pos);
    if (!player) Log::Warning("A push names position {} of the room, where nobody is", pos);
    return player;
}

// ---- Lists

void ClientRoom::SendMsgGetRoomList(ERoomType type, bool isAll, int32_t extend, uint16_t page) {
    PATCHABLE(ClientRoom::SendMsgGetRoomList, type, isAll, extend, page);
    Net().SendGetRoomList(Masked, type, page, isAll, extend, Bind(this, &ClientRoom::OnGetRoomListRes));
}

void ClientRoom::OnGetRoomListRes(const GameMsg_S2C_GetRoomListRes& msg) {
    PATCHABLE(ClientRoom::OnGetRoomListRes, msg);
    // Replaces the former page instead of adding to it, and does so before the event, which
    // carries only the page number and the total: listeners take the rooms from this list.
    m_RoomBriefInfoList = msg.m_RoomInfoList;
    Events().FireNow(this, GetRoomListResEventArgs::Create(msg.m_nCurPage, msg.m_nTotalCount));
}

void ClientRoom::SendMsgGetRoomUsageList(uint16_t page) {
    PATCHABLE(ClientRoom::SendMsgGetRoomUsageList, page);
    Net().SendGetRoomUsageList(Masked, page, Bind(this, &ClientRoom::OnGetRoomUsageListRes));
}

void ClientRoom::OnGetRoomUsageListRes(const GameMsg_S2C_GetRoomUsageListRes& msg) {
    PATCHABLE(ClientRoom::OnGetRoomUsageListRes, msg);
    Events().FireNow(this, GetRoomUsageListResEventArgs::Create(msg));
}

// ---- Entering

void ClientRoom::SendMsgCreateRoom(ERoomType type, const CreateRoomInfo& info) {
    PATCHABLE(ClientRoom::SendMsgCreateRoom, type, info);
    Net().SendCreateRoom(Masked, type, info, Bind(this, TipRefusal));
}

void ClientRoom::SendMsgEnterRoom(ERoomType type, uint32_t roomID, const std::string& password) {
    PATCHABLE(ClientRoom::SendMsgEnterRoom, type, roomID, password);
    // Has to come before the sending: `OnEnterRoomFail` opens the password window without naming a
    // room, so the room and its type must be stored by then.
    UI::UI_EnterRoomPwd::Prepare(roomID, type);
    Net().SendEnterRoom(Masked, type, roomID, password, Bind(this, &ClientRoom::OnEnterRoomFail));
}

void ClientRoom::OnEnterRoomFail(const GameMsg_S2C_EnterRoomFail& msg) {
    PATCHABLE(ClientRoom::OnEnterRoomFail, msg);
    if (msg.m_bNeedPassword) {
        UI::UI_EnterRoomPwd::CreateWnd();
    } else {
        TipRefusal(msg);
    }
}

void ClientRoom::SendMsgEnterRoom(SceneType type) {
    PATCHABLE(ClientRoom::SendMsgEnterRoom, type);
    const ERoomType roomType = ConvertType(type);
    // All kinds but the capital go by quick entry: `SceneType::PartyRoom`, for example, becomes a
    // request for `ERoomType_Party` without a room id.
    if (roomType != ERoomType_MainScene) return SendMsgQuickEnterRoom(roomType);
    UIMessageMgr::ShowMessageBox(UI::MsgBoxType::OKAndCancel, Localize("是否退出当前场景"),
                                 Bind(this, &ClientRoom::SendMsgQuitRoom), &GiveUpTravel);
}

void ClientRoom::SendMsgQuickEnterRoom(ERoomType type) {
    PATCHABLE(ClientRoom::SendMsgQuickEnterRoom, type);
    Net().SendQuickEnterRoom(Masked, type, Bind(this, &ClientRoom::OnQuickEnterRoomFail));
}

void ClientRoom::OnQuickEnterRoomFail(const GameMsg_S2C_QuickEnterRoomFail& msg) {
    PATCHABLE(ClientRoom::OnQuickEnterRoomFail, msg);
    // `SendMsgEnterRoom(SceneType)` travels by quick entry, so a refusal here also calls off the
    // journey. `OnEnterRoomFail`, for a room chosen by id, does not do that.
    GiveUpTravel();
    TipRefusal(msg);
}

void ClientRoom::SendMsgSwitchRoom(uint32_t roomID) {
    PATCHABLE(ClientRoom::SendMsgSwitchRoom, roomID);
    Net().SendSwitchRoom(Masked, roomID, Bind(this, BoxRefusal));
}

void ClientRoom::SendMsgTraceRoom(uint32_t roleID) {
    PATCHABLE(ClientRoom::SendMsgTraceRoom, roleID);
    Net().SendMsgTraceRoomRole(Masked, roleID, Bind(this, &ClientRoom::OnTraceRoomRes));
}

void ClientRoom::OnTraceRoomRes(const GameMsg_S2C_TraceRoomRoleRes& msg) {
    PATCHABLE(ClientRoom::OnTraceRoomRes, msg);
    // The room's type, id and line are used only if `AcceptCode` lets the reply's code pass.
    if (AcceptCode(msg.m_nMsgCode)) AppInterface::SceneModule->TraceRoom(msg.m_nRoomType, msg.m_nRoomID, msg.m_nLine);
}

void ClientRoom::CreateRoomSucHandle(const GameMsg_S2C_CreateRoomSuc& msg) {
    PATCHABLE(ClientRoom::CreateRoomSucHandle, msg);
    // Asks about the room being left, so it must stay above the replacement; one line lower it
    // would judge the new room.
    if (HasSeats(currRoomData->RoomType())) Clients().CHUD().NeedOpenUI = UI::UIFlag::ui_choose_room;
    currRoomData = ClientRoomData::Create(msg.m_info);
    // The waiting invitations to actions came from the former room, so they are dropped before
    // listeners hear of the new one.
    ForgetActionInvites();
    Log::Info("OnEnterRoom: {}", EnumName(msg.m_info.m_nType));
    Events().FireNow(this, CreateRoomSucEventArgs::Create());
    if (msg.m_info.m_nType == ERoomType_DanceTroupe) RemoveAllToolChest();
    // Runs for every kind of room, while the chests above are removed only on entering a dance
    // troupe's room. It comes after the event, so listeners must not take the eggs and collect
    // points they see for the new room's.
    ClearEggData();
}

// ---- Leaving

void ClientRoom::SendMsgQuitRoom() {
    PATCHABLE(ClientRoom::SendMsgQuitRoom);
    Net().SendQuitRoom(Masked, Bind(this, &ClientRoom::OnQuitRoomFail));
}

void ClientRoom::OnQuitRoomFail(const GameMsg_S2C_QuitRoomFail& msg) {
    PATCHABLE(ClientRoom::OnQuitRoomFail, msg);
    BoxRefusal(msg);
    GiveUpTravel();
    // The quit may have been a step towards a player being followed, so its refusal ends that
    // trace along with the journey.
    if (AppInterface::SceneModule) AppInterface::SceneModule->CancelTraceRoom();
}

// The room stays until the push of the next one, which follows.
void ClientRoom::NotifyQuitRoomSucHandle(const GameMsg_S2C_QuitRoomSuc& msg) {
    PATCHABLE(ClientRoom::NotifyQuitRoomSucHandle, msg);
    const std::string text = QuitText(msg.m_nQuitType);
    if (!text.empty()) UIMessageMgr::ShowMessageBoxOnlyOK(text);
}

// ---- Others coming and going

void ClientRoom::NotifyEnterPlayerHandle(const GameMsg_S2C_NotifyEnterPlayer& msg) {
    PATCHABLE(ClientRoom::NotifyEnterPlayerHandle, msg);
    if (!currRoomData->IsInRoom()) return;
    // The player joins the data before the event and the party view, so both can look them up by
    // role id.
    currRoomData->EnterPlayer(msg.m_playerInfo);
    Events().FireNow(this, ScenePlayerChangeEventArgs::Create(msg.m_playerInfo.m_nRoleID, true));
    if (currRoomData->RoomType() != ERoomType_Party) return;
    PartyRoomView::PlayerCame(msg.m_playerInfo.m_nRoleID);
    // The room has only now gained this player, so a blacklist entry made earlier must be applied
    // here. `OnBlackListed` covers players who are listed while already present.
    if (Clients().CFriend().IsInBlackList(msg.m_playerInfo.m_nRoleID))
        SetPlayerBlackListState(msg.m_playerInfo.m_nRoleID, true);
}

void ClientRoom::NotifyQuitePlayerHandle(const GameMsg_S2C_NotifyQuitePlayer& msg) {
    PATCHABLE(ClientRoom::NotifyQuitePlayerHandle, msg);
    // Fetched before `QuitPlayer` empties the position, since the host flag and the role id are
    // still needed below. A push for an empty position ends here, with a warning and no event.
    const ClientRoomData::PlayerPtr leaver = PushedSeat(msg.m_nPlayerPos);
    if (!leaver) return;
    currRoomData->QuitPlayer(msg.m_nPlayerPos);
    // The message's host fields are read only when the host of a common room leaves. If the host
    // leaves and `m_nHostPos` is 2, the role passes to position 2, and listeners hear of that
    // before they hear of the departure.
    if (leaver->m_bHost && currRoomData->RoomType() == ERoomType_Common) {
        currRoomData->ReassignHost(msg.m_nHostPos, msg.m_nHostState, msg.m_strPassword);
        Events().FireNow(this, ChangeRoomHostResEventArgs::Create());
    }
    if (currRoomData->RoomType() == ERoomType_Party) {
        PartyRoomView::PlayerLeft(leaver->m_nRoleID);
    }
    // Comes last, so a listener finds the player gone and any new host in place; `false` marks a
    // departure, as `true` marks an arrival in `NotifyEnterPlayerHandle`.
    Events().FireNow(this, ScenePlayerChangeEventArgs::Create(leaver->m_nRoleID, false));
}

}  // namespace Modules::Client
