/*
 * Runs the waiting room's screen: it shows the room and the chosen dance, offers buttons by the
 * player's role, and hands over to the dance when a round is prepared. Events about the dance or
 * the room lead to ResetDanceInfo or RefreshRoomInfo, which read the current client data afresh
 * instead of the event. RefreshRoomInfo sets isHost, and RefreshReadyBtn depends on it. The flag
 * asksToLeave records whether this window still owns an open leave box, which decides if hiding
 * the window also closes that box.
 */
#include "features/room/ui/UI_RoomWait.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/ui/UI_DanceSetting.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_scene.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/hud/HUDChat.h"
#include "features/hud/ClientHUD.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_ChangeRoomInfoWnd.h"
#include "features/room/ui/UI_RoomWait_Extend.h"
#include "features/room/ui/UI_RoomWait_PlayerList.h"
#include "resources/ui/WindowAhead.h"
#include "scene/ISceneModule.h"
#include "types/DanceTypes.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UILabelRoll.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";

Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

// A mode not listed gives no colour, and ResetDanceInfo then leaves the label's colour as it is.
std::optional<Color> ColorOf(DanceModeType mode) {
    switch (mode) {
        case DanceModeType::All: return Color::kWhite;
        case DanceModeType::VOS: return Color::FromBytes(118, 255, 195);
        case DanceModeType::Audition: return Color::FromBytes(255, 49, 49);
        case DanceModeType::Bubble:
        case DanceModeType::Track: return Color::FromBytes(255, 239, 166);
        default: return std::nullopt;
    }
}

// Any level other than the three named ones falls back to the random sprite.
const char* SpriteOf(DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return "diff_easy";
        case DanceDifficultyLevel::Normal: return "diff_normal";
        case DanceDifficultyLevel::Hard: return "diff_hard";
        default: return "diff_random";
    }
}

// Id 0 stands for a random song and never reaches the table. An id that the table lacks is logged
// and gives an empty title.
std::string TitleOf(uint32_t musicID) {
    if (musicID == 0) return Localize("随机");
    if (const auto song = Config_t_music::Instance()->GetConfig(musicID)) return song->f_Title_old;
    Log::Error("The room's song {} is not in the music table", musicID);
    return {};
}

}  // namespace

WINDOW(UI_RoomWait, ui_room_wait);

void UI_RoomWait::InitWndOnAwake() {
    PATCHABLE(UI_RoomWait::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_RoomWait::OnClickClose));
    WhenClicked(btnStart, Bind(this, &UI_RoomWait::OnClickStart));
    WhenClicked(changeInfoBtn, Bind(this, &UI_RoomWait::OnClickChangeRoomInfo));
    WhenClicked(btnReady, Bind(this, &UI_RoomWait::OnClickReady));
    WhenClicked(btnCancel, Bind(this, &UI_RoomWait::OnClickReady));
    WhenClicked(btnModeHelp, Bind(this, &UI_RoomWait::OnModeHelpClick));
    WhenClicked(btnMusicSet, Bind(this, &UI_RoomWait::OnClickBtnMusicSet));
    WhenClicked(btnAdvanced, Bind(this, &UI_RoomWait::OnClickBtnAdvanced));
}

void UI_RoomWait::Listen(Listening& on) {
    PATCHABLE(UI_RoomWait::Listen, on);
    // The event type is spelled out where the handler takes no argument from which it could be
    // deduced.
    on.Event<SyncDanceInfoEventArgs>(Bind(this, &UI_RoomWait::ResetDanceInfo));
    on.Event(Bind(this, &UI_RoomWait::OnDancePreparing));
    on.Event<ChangeRoomInfoResEventArgs>(Bind(this, &UI_RoomWait::RefreshRoomInfo));
    on.Event<ChangeRoomHostResEventArgs>(Bind(this, &UI_RoomWait::RefreshRoomInfo));
    on.Event(Bind(this, &UI_RoomWait::OnChangeRoomRoleState));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_RoomWait::OnPhotoWndChange));
}

// Both are defined here because the header only forward-declares WindowAhead, and destroying a
// unique_ptr to it needs the complete type.
UI_RoomWait::UI_RoomWait() = default;
UI_RoomWait::~UI_RoomWait() = default;

void UI_RoomWait::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_RoomWait::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    if (!modeHelpAhead) modeHelpAhead = std::make_unique<WindowAhead>(EnumName(UIFlag::ui_mode_help));
    // The chat panel is added once and kept across showings. If AddPanel returns nothing,
    // ChatPanel stays empty and the next showing tries again.
    if (!ChatPanel) {
        if (const Handle<Node> chat = Clients().CHUD().AddPanel("ui_main_chat", *ChatRoot))
            ChatPanel = chat->GetComponent<HUDChat>();
    }
    effectStart->Show("UI_START", kEffectFolder);
    effectReady->Show("UI_Ready", kEffectFolder);
    ResetDanceInfo();
    playerList->Refresh();
    RefreshRoomInfo();
}

void UI_RoomWait::OnHideWnd() {
    PATCHABLE(UI_RoomWait::OnHideWnd);
    UIPanelBase::OnHideWnd();
    CloseLeaveBox();
    effectStart->Clear();
    effectReady->Clear();
}

void UI_RoomWait::ResetDanceInfo() {
    PATCHABLE(UI_RoomWait::ResetDanceInfo);
    const Client::ClientDance& dance = Clients().CDance();
    lblRoomNumb->SetText(RoomLooks::RoomNumber(Room().RoomNumb()));
    lblDanceModel->SetText(Utility::LocalizationText::GetDanceModeText(dance.CurrentDanceMode()));
    if (const auto color = ColorOf(dance.CurrentDanceMode())) lblDanceModel->SetColor(*color);
    spriteDanceDiff->SetSpriteName(SpriteOf(dance.CurrentDanceDiff()));
    lblMusicName->SetContent(TitleOf(dance.CurrentMusicID()));
}

void UI_RoomWait::RefreshRoomInfo() {
    PATCHABLE(UI_RoomWait::RefreshRoomInfo);
    lblRoomName->SetText(Literal(RoomLooks::ShownRoomName(Room().RoomName())));
    lockObj->SetActive(Room().HasPwd());

    const auto selfInfo = Room().SelfInfo();
    // Must be set before RefreshReadyBtn runs below. With no record of the local player it becomes
    // false, which hides the host's buttons.
    isHost = selfInfo && selfInfo->m_bHost;
    btnMusicSet->SetActive(isHost);
    changeInfoBtn->SetActive(isHost);
    // A host in the audience gets no start button. The record is dereferenced only when isHost
    // holds, which implies that it exists.
    btnStart->SetActive(isHost && selfInfo->m_nRoleType != ERoomRoleType::ERoomRoleType_Audience);
    RefreshReadyBtn();
}

void UI_RoomWait::RefreshReadyBtn() {
    PATCHABLE(UI_RoomWait::RefreshReadyBtn);
    const auto selfInfo = Room().SelfInfo();
    if (isHost || !selfInfo || selfInfo->m_nRoleType == ERoomRoleType::ERoomRoleType_Audience) {
        btnReady->SetActive(false);
        btnCancel->SetActive(false);
        return;
    }
    const bool isReady = selfInfo->m_nRoleState == ERoomRoleState::ERoomRoleState_Ready;
    // Ready shows only the cancel button and Wait shows only the ready button; in any other state
    // both stay as they were.
    if (!isReady && selfInfo->m_nRoleState != ERoomRoleState::ERoomRoleState_Wait) return;
    btnReady->SetActive(!isReady);
    btnCancel->SetActive(isReady);
}

void UI_RoomWait::OnChangeRoomRoleState(const ChangeRoomRoleStateResEventArgs& event) {
    PATCHABLE(UI_RoomWait::OnChangeRoomRoleState, event);
    const auto selfInfo = Room().SelfInfo();
    // The buttons depend on the local player's state alone, so changes of other players are
    // ignored here.
    if (selfInfo && selfInfo->m_nRoleID == event.RoleID) RefreshReadyBtn();
}

void UI_RoomWait::OnDancePreparing(const DancePreparingEventArgs& event) {
    PATCHABLE(UI_RoomWait::OnDancePreparing, event);
    Room().ResetAllDancersWaiteState();
    // Has to come before the scene is quit: if this window were hidden with asksToLeave still set,
    // CloseLeaveBox would take the question down.
    KeepLeaveBoxOverTheRound();

    // The song, mode and level come from the event itself, not from the current choice that
    // ResetDanceInfo displays; the dancers come from the room data.
    DanceParameter dance;
    dance.stageAssetName = Config_t_scene::Instance()->GetSceneRes(event.Info.m_nScene);
    dance.musicID = event.Info.m_nMusicID;
    dance.danceMode = event.Info.m_nMusicMode;
    dance.diffLevel = event.Info.m_nMusicLevel;
    dance.dancerList = Room().GetListDancer();

    // The loading window goes up first, so that it is already there when the room's scene is quit.
    UIMessageMgr::ShowLoadingWnd(0, false);
    AppInterface::SceneModule->QuitScene();
    Dances().StartDance(dance);
}

void UI_RoomWait::OnPhotoWndChange(UIFlag window, bool isShown) {
    PATCHABLE(UI_RoomWait::OnPhotoWndChange, window, isShown);
    for (const NodeRef part : {NodeRef(topRoot), NodeRef(menuRoot), NodeRef(playerList), NodeRef(ChatRoot)}) {
        part->SetActive(!isShown);
    }
}

void UI_RoomWait::OnClickClose() {
    PATCHABLE(UI_RoomWait::OnClickClose);
    asksToLeave = true;
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否退出房间?"), Bind(this, &UI_RoomWait::OkQuitRoom),
                                         Bind(this, &UI_RoomWait::CancelQuitRoom));
}

void UI_RoomWait::OkQuitRoom() {
    PATCHABLE(UI_RoomWait::OkQuitRoom);
    // Cleared before the request, since an answered box is no longer this window's to close.
    asksToLeave = false;
    Clients().CRoom().SendMsgQuitRoom();
}

void UI_RoomWait::CancelQuitRoom() {
    PATCHABLE(UI_RoomWait::CancelQuitRoom);
    asksToLeave = false;
}

void UI_RoomWait::KeepLeaveBoxOverTheRound() {
    PATCHABLE(UI_RoomWait::KeepLeaveBoxOverTheRound);
    // Reads and clears the flag in one step. If no question was open, none is raised; if one was,
    // the cleared flag makes a later CloseLeaveBox leave it alone.
    if (!std::exchange(asksToLeave, false)) return;
    // Asked again with an answer that no longer needs this window; the box stays up as it was.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否退出房间?"), [] { Clients().CRoom().SendMsgQuitRoom(); });
}

void UI_RoomWait::CloseLeaveBox() {
    PATCHABLE(UI_RoomWait::CloseLeaveBox);
    // The hide call below names no box, so without this check it could close one that this window
    // did not open.
    if (!asksToLeave) return;
    asksToLeave = false;
    UIMessageMgr::HideMessageBoxImmediate();
}

void UI_RoomWait::OnClickStart() {
    PATCHABLE(UI_RoomWait::OnClickStart);
    if (!Room().IsAllReady()) return UIMessageMgr::ShowMessageTips(Localize("有玩家未准备"));
    Clients().CDance().SendMsgStartDance();
}

void UI_RoomWait::OnClickChangeRoomInfo() {
    PATCHABLE(UI_RoomWait::OnClickChangeRoomInfo);
    UI_ChangeRoomInfoWnd::CreateWnd();
}

void UI_RoomWait::OnClickReady() {
    PATCHABLE(UI_RoomWait::OnClickReady);
    // Measured from the last accepted click: after one at 10.0, a click at 10.3 is ignored and one
    // at 10.6 goes through. Ignored clicks do not extend the wait.
    if (Time::Now() - changeReadyTime < kReadyInterval) return;
    changeReadyTime = Time::Now();

    const auto selfInfo = Room().SelfInfo();
    if (!selfInfo) return;
    using enum ERoomRoleState;
    const bool isReady = selfInfo->m_nRoleState == ERoomRoleState_Ready;
    // Only sends the request. The buttons change when a role state event for the local player
    // reaches OnChangeRoomRoleState.
    Clients().CRoom().SendMsgChangeRoomRoleState(isReady ? ERoomRoleState_Wait : ERoomRoleState_Ready);
}

void UI_RoomWait::OnModeHelpClick() {
    PATCHABLE(UI_RoomWait::OnModeHelpClick);
    UIManager::ShowUISync(UIFlag::ui_mode_help);
}

// Reached by the host alone, as RefreshRoomInfo hides the button for everyone else.
void UI_RoomWait::OnClickBtnMusicSet() {
    PATCHABLE(UI_RoomWait::OnClickBtnMusicSet);
    UIManager::ShowUISync(UIFlag::ui_select_room);
}

void UI_RoomWait::OnClickBtnAdvanced() {
    PATCHABLE(UI_RoomWait::OnClickBtnAdvanced);
    UI_DanceSetting::CreateWnd();
}

}  // namespace Modules::UI
