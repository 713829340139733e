/*
 * Fills the party room screen from the room and party data when the window is shown, then keeps it
 * current through the events registered in Listen. Handlers find the seat concerned by position or
 * by occupant and let that cell redraw itself, while the host is recognised by hostRoleID and
 * drawn in the header. Handlers mostly read the client data again instead of the event, so that
 * data has to be up to date before an event is sent.
 */
#include "features/party/ui/UI_PartyRoom.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/chat/ui/UI_ChatSimpleWnd.h"
#include "features/party/ClientParty.h"
#include "features/party/ui/UI_ChangePartyRoomInfoWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomEvents.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/NodeBehaviours.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The count-down starts this much above the time left, so that it reaches zero after the server has acted.
constexpr uint32_t kCountDownSlack = 2;

Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

// Null when there is no party data. The pointer owns nothing, so callers fetch it anew each time
// and do not keep it.
const Client::ClientPartyRoomInfo* Party() {
    return Clients().CParty().PartyRoomInfo().get();
}

}  // namespace

WINDOW(UI_PartyRoom, ui_party_room);

void UI_PartyRoom::InitWndOnAwake() {
    PATCHABLE(UI_PartyRoom::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PartyRoom::OnClickClose));
    WhenClicked(btnEditRoom, Bind(this, [] { UI_ChangePartyRoomInfoWnd::Create(); }));
    // The order of the children decides the seat numbers: OnShowWnd gives the first cell found
    // here position 1, the next one 2, and so on.
    playerArray.clear();
    for (Node* child : cellPlayerRoot->Children()) {
        if (const auto cell = child->GetComponent<UI_Cell_PartyPlayer>()) playerArray.push_back(cell);
    }
}

void UI_PartyRoom::Listen(Listening& on) {
    PATCHABLE(UI_PartyRoom::Listen, on);
    on.Event(Bind(this, &UI_PartyRoom::OnChangeRoomPosState));
    on.Event(Bind(this, &UI_PartyRoom::OnScenePlayerChange));
    // RefreshRoomInfo takes no event argument, so the event type has to be named; the same goes
    // for CheckHostLeaveTime below.
    on.Event<OnChangePartyRoomInfoEventArgs>(Bind(this, &UI_PartyRoom::RefreshRoomInfo));
    on.Event(Bind(this, &UI_PartyRoom::OnSyncVoiceState));
    on.Event(Bind(this, &UI_PartyRoom::OnSyncPlayerRewardValue));
    on.Event<ChangePartyRoomDestroyTimeEventArgs>(Bind(this, &UI_PartyRoom::CheckHostLeaveTime));
    on.Event(Bind(this, &UI_PartyRoom::OnMicMuteChange));
    on.Event(Bind(this, &UI_PartyRoom::OnVoiceStateChange));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_PartyRoom::OnPhotoWndChange));
}

void UI_PartyRoom::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PartyRoom::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    UI_ChatSimpleWnd::Create();
    playerExtendCtrl->Hide();

    selfRoleID = LocalRole::RoleID();
    const Client::ClientPartyRoomInfo* party = Party();
    if (!party) Log::Warning("UI_PartyRoom OnShowWnd, the room came without its party");
    // Without party data a default PlayerBaseInfo takes the host's place, so the host fields below
    // need no null check.
    const PlayerBaseInfo host = party ? party->hostPlayerInfo : PlayerBaseInfo();
    hostRoleID = host.m_nRoleID;
    // Set before the rest is filled, because RefreshHostMarks, OnReadShow, the seat menu and the
    // event handlers all rely on these IDs and this flag.
    IsHost = hostRoleID == selfRoleID;

    if (host.m_nRoleID != 0) {
        hostAvatarIcon->ShowIcon(host.m_nRoleID, host.m_nHeadPhoto, host.m_nHeadFrame,
                                 Bind(this, &UI_PartyRoom::OnShowHostInfo));
    } else {
        hostAvatarIcon->HideIcon();
    }
    lblHostName->SetText(Literal(host.m_strRoleName));
    hostVipRoot->SetActive(host.m_nVIPLevel != 0);
    if (host.m_nVIPLevel != 0) {
        // The tag is created once under hostVipRoot and reused on later shows. At level 0 the root
        // is hidden and an existing tag keeps its old content unseen.
        if (mVipTag) {
            mVipTag->ShowVipLevel(host.m_nRoleID, host.m_nVIPLevel);
        } else {
            mVipTag = UI_VipLevel::Create(host.m_nRoleID, host.m_nVIPLevel, *hostVipRoot);
        }
    }
    lblHostGiftValue->SetText(std::to_string(party ? party->roomGiftValue : 0));
    lblHostTotalGiftValue->SetText(std::to_string(party ? party->totalGiftValue : 0));
    spHostSex->SetSpriteName(Utility::Text::Format("s_sex{0}", static_cast<int>(host.m_nSex)));
    RefreshRoomInfo();
    lblRoomNumb->SetText(std::to_string(Room().RoomNumb()));
    lblRoomPlayerNumb->SetText(std::to_string(Room().AllPlayer().size()));
    btnEditRoom->SetActive(IsHost);

    // Positions start at 1 while the array starts at 0. The window passes itself as the handler,
    // so taps on a cell come back to OnClickRoomPlayer and OnChangeOperatingBtnState.
    for (size_t i = 0; i < playerArray.size(); ++i) playerArray[i]->Show(static_cast<int16_t>(i + 1), this);
    CheckHostLeaveTime();
    // Marks left from an earlier show are cleared first; RefreshHostMarks then sets them from the
    // present voice state.
    hostSpeak->SetActive(false, true);
    hostMicState->SetActive(false);
    RefreshHostMarks();
}

void UI_PartyRoom::OnReadShow() {
    PATCHABLE(UI_PartyRoom::OnReadShow);
    UIPanelBase::OnReadShow();
    roomTips->SetActive(!IsHost);
    // Shown to a guest at 100 seconds, the hint goes at 110.
    m_hideRoomTipsAt = IsHost ? 0 : Time::Now() + kRoomTipsSeconds;
}

void UI_PartyRoom::OnUpdate() {
    PATCHABLE(UI_PartyRoom::OnUpdate);
    // The test for 0 keeps an unset time from counting as long past, which would hide the hint
    // again on every update.
    if (m_hideRoomTipsAt > 0 && Time::Now() >= m_hideRoomTipsAt) HideRoomTips();
}

void UI_PartyRoom::HideRoomTips() {
    PATCHABLE(UI_PartyRoom::HideRoomTips);
    m_hideRoomTipsAt = 0;
    roomTips->SetActive(false);
}

void UI_PartyRoom::RefreshRoomInfo() {
    PATCHABLE(UI_PartyRoom::RefreshRoomInfo);
    lblRoomName->SetText(Literal(RoomLooks::ShownRoomName(Room().RoomName())));
    // Either sign of a password is enough, so a filled RoomPwd shows the lock even where HasPwd is
    // false.
    roomLockObj->SetActive(Room().HasPwd() || !Room().RoomPwd().empty());
}

void UI_PartyRoom::CheckHostLeaveTime() {
    PATCHABLE(UI_PartyRoom::CheckHostLeaveTime);
    const Client::ClientPartyRoomInfo* party = Party();
    // A leave time of 0 means that no count-down is running.
    if (!party || party->hostLeaveTime == 0) return countDownRoot->SetActive(false);
    // With a leave time of 1000 and a table value of 300 the end is 1300: at 1290 the count-down
    // starts from 12, and from 1300 on it is hidden. The check for a passed end also keeps the
    // difference below positive.
    const uint32_t end = party->hostLeaveTime + Config_t_popular_config::Instance()->First().f_PartyRoomMaxOutTime;
    const int64_t now = LocalRole::ServerTime();
    if (now >= end) return countDownRoot->SetActive(false);
    countDownRoot->SetActive(true);
    destroyCD->Show("{0}:{1}:{2}", static_cast<double>(end - now + kCountDownSlack), true, false);
}

/// The header's marks follow the host as a seat's follow its occupant.
void UI_PartyRoom::RefreshHostMarks() {
    PATCHABLE(UI_PartyRoom::RefreshHostMarks);
    const Client::VoiceChatManager& voice = Client::VoiceChatManager::Singleton();
    const bool speaks = voice.GetUserSpeakState(hostRoleID);
    hostSpeak->SetActive(speaks);
    // Speaking outweighs the mute state: a host who is heard while still listed as muted gets the
    // microphone mark.
    hostMicState->SetActive(speaks || !voice.GetUserMicMuteState(hostRoleID));
}

Handle<UI_Cell_PartyPlayer> UI_PartyRoom::CellAt(int16_t pos) const {
    PATCHABLE(UI_PartyRoom::CellAt, pos);
    const auto found = std::ranges::find(playerArray, pos, [](const auto& cell) { return cell->PosID; });
    return found == playerArray.end() ? nullptr : *found;
}

Handle<UI_Cell_PartyPlayer> UI_PartyRoom::CellOf(uint32_t roleID) const {
    PATCHABLE(UI_PartyRoom::CellOf, roleID);
    // Empty seats hold role 0, so without this check a search for 0 would return the first empty
    // seat as if somebody sat there.
    if (roleID == 0) return nullptr;
    const auto found = std::ranges::find(playerArray, roleID, [](const auto& cell) { return cell->RoleID; });
    return found == playerArray.end() ? nullptr : *found;
}

// ---- Taps

void UI_PartyRoom::OnShowHostInfo(uint32_t roleID) {
    PATCHABLE(UI_PartyRoom::OnShowHostInfo, roleID);
    AppInterface::UIModule->ShowPlayerInfoUI(roleID, false);
}

void UI_PartyRoom::OnClickClose() {
    PATCHABLE(UI_PartyRoom::OnClickClose);
    // Confirming only sends the request to quit; the window is not closed here.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否退出房间?"),
                                         Bind(this, [] { Clients().CRoom().SendMsgQuitRoom(); }));
}

void UI_PartyRoom::OnClickRoomPlayer(int16_t pos) {
    PATCHABLE(UI_PartyRoom::OnClickRoomPlayer, pos);
    // A second tap on the same seat closes the menu. While it is closed ShowPosID is -1, which
    // matches no seat, so the first tap opens it.
    if (playerExtendCtrl->ShowPosID == pos) return playerExtendCtrl->Hide();
    playerExtendCtrl->Show(pos, selfRoleID, IsHost);
}

void UI_PartyRoom::OnChangeOperatingBtnState(int16_t pos) {
    PATCHABLE(UI_PartyRoom::OnChangeOperatingBtnState, pos);
    // The host's tap asks to change the state of the seat. Anyone else asks to move into it, and
    // only if it is open and they are not yet in the scene; otherwise the tap does nothing.
    if (IsHost) return Clients().CRoom().SendMsgChangeRoomPosState(pos);
    if (Room().IsOpenPos(pos) && !Room().IsExistInScene(selfRoleID))
        Clients().CRoom().SendMsgChangeRoomPlayerPos(selfRoleID, pos);
}

// ---- Events

void UI_PartyRoom::OnChangeRoomPosState(const ChangeRoomPosStateEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnChangeRoomPosState, event);
    for (const auto& cell : playerArray) cell->RefreshPosState(event.Pos);
}

void UI_PartyRoom::OnScenePlayerChange(const ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnScenePlayerChange, event);
    lblRoomPlayerNumb->SetText(std::to_string(Room().AllPlayer().size()));
    // A move empties one seat and fills another, so a seat that still names the player is drawn again too.
    if (const auto left = CellOf(event.RoleID)) {
        left->RefreshShow();
        // The menu was opened for the occupant before this change, so it closes instead of acting
        // on a player who may have gone.
        if (playerExtendCtrl->ShowPosID == left->PosID) playerExtendCtrl->Hide();
    }
    if (!event.IsEnter) {
        if (event.RoleID == hostRoleID) hostMicState->SetActive(false);
        return;
    }
    // For a move from seat 2 to seat 5, CellOf has found seat 2 by its old RoleID above, and the
    // room data now gives position 5, whose cell is drawn next. A position without a cell draws
    // nothing.
    const auto player = Room().GetRoomPlayerByID(event.RoleID);
    if (!player) return;
    const auto cell = CellAt(player->m_nRoomPos);
    if (!cell) return;
    cell->RefreshShow();
    if (playerExtendCtrl->ShowPosID == cell->PosID) playerExtendCtrl->Hide();
}

void UI_PartyRoom::OnSyncVoiceState(const SyncVoiceStateEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnSyncVoiceState, event);
    // This event names a seat, not a player, hence the search by position.
    if (const auto cell = CellAt(event.Pos)) cell->RefreshPosMacState();
}

void UI_PartyRoom::OnSyncPlayerRewardValue(const SyncPlayerRewardValueEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnSyncPlayerRewardValue, event);
    if (const auto cell = CellOf(event.RoleID)) cell->RefreshPlayerGiftValue();
    // The host's totals come from the party data, not from the event, and are left as they are
    // when that data is gone.
    if (event.RoleID != hostRoleID || !Party()) return;
    lblHostGiftValue->SetText(std::to_string(Party()->roomGiftValue));
    lblHostTotalGiftValue->SetText(std::to_string(Party()->totalGiftValue));
}

void UI_PartyRoom::OnMicMuteChange(const VoiceChatChangeMicMuteEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnMicMuteChange, event);
    // The mark follows the event's own flag here, without asking the voice manager.
    if (event.RoleID == hostRoleID) return hostMicState->SetActive(!event.Mute);
    if (const auto cell = CellOf(event.RoleID)) cell->RefreshPosMacState();
}

void UI_PartyRoom::OnVoiceStateChange(const VoiceChatChangeVoiceStateEventArgs& event) {
    PATCHABLE(UI_PartyRoom::OnVoiceStateChange, event);
    // Speech affects both header marks, so both are worked out again.
    if (event.RoleID == hostRoleID) return RefreshHostMarks();
    if (const auto cell = CellOf(event.RoleID)) cell->ChangeSpeakState();
}

void UI_PartyRoom::OnPhotoWndChange(UIFlag window, bool isShown) {
    PATCHABLE(UI_PartyRoom::OnPhotoWndChange, window, isShown);
    // The window stays open during a photo and only these two roots are hidden, so nothing has to
    // be filled again afterwards.
    panelRoot->SetActive(!isShown);
    giftEffectRoot->SetActive(!isShown);
}

}  // namespace Modules::UI
