/// The window of a waiting room: the room, what it will dance, its seats, and the buttons of the player's role.
#pragma once

#include <memory>

#include "ui/window/UIPanelBase.h"

class WindowAhead;

namespace Common {
class EffectCtrl;
class UILabelRoll;
}  // namespace Common
namespace Modules::Event {
struct ChangeRoomRoleStateResEventArgs;
struct DancePreparingEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class HUDChat;
class UI_RoomWait_Extend;
class UI_RoomWait_PlayerList;

class UI_RoomWait final : public UIPanelBase {
    REFLECTED(UI_RoomWait, UIPanelBase)

    UI_RoomWait();
    ~UI_RoomWait() override;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    /// Seconds within which a second click on ready or cancel is ignored.
    static constexpr double kReadyInterval = 0.5;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ResetDanceInfo();
    void RefreshRoomInfo();
    void RefreshReadyBtn();

    void OnChangeRoomRoleState(const ChangeRoomRoleStateResEventArgs& event);
    void OnDancePreparing(const DancePreparingEventArgs& event);
    void OnPhotoWndChange(UIFlag window, bool isShown);

    void OnClickClose();
    void OkQuitRoom();
    void CancelQuitRoom();
    /// A round that starts under the question whether to leave takes the room's screen away, but not the question: OK
    /// over the round's loading, or over the round itself, still leaves the room, and the round with it.
    void KeepLeaveBoxOverTheRound();
    /// The question does not outlast the room's screen when the player goes elsewhere.
    void CloseLeaveBox();
    void OnClickStart();
    void OnClickChangeRoomInfo();
    /// Asks for the other state, whichever of the two buttons is showing.
    void OnClickReady();
    void OnModeHelpClick();
    void OnClickBtnMusicSet();
    void OnClickBtnAdvanced();

    bool isHost = false;
    double changeReadyTime = 0;
    bool asksToLeave = false;  // the leave box that this window opened is up

    Bound<Node> topRoot, menuRoot, ChatRoot, lockObj;
    Handle<HUDChat> ChatPanel;
    /// The help's menu, whose atlas is its own, decodes while the player looks the room over.
    std::unique_ptr<WindowAhead> modeHelpAhead;
    Bound<Node> btnClose, btnStart, changeInfoBtn, btnReady, btnCancel, btnAdvanced, btnModeHelp, btnMusicSet;
    Bound<Label> lblRoomNumb, lblRoomName, lblDanceModel;
    Bound<UILabelRoll> lblMusicName;
    Bound<Sprite> spriteDanceDiff;
    Bound<UI_RoomWait_PlayerList> playerList;
    Bound<UI_RoomWait_Extend> extendUI;
    Bound<EffectCtrl> effectReady, effectStart;
    FIELDS(isHost, topRoot, menuRoot, ChatRoot, lockObj, btnClose, btnStart, changeInfoBtn, btnReady, btnCancel,
           btnAdvanced, btnModeHelp, btnMusicSet, lblRoomNumb, lblRoomName, lblDanceModel, lblMusicName,
           spriteDanceDiff, playerList, extendUI, effectReady, effectStart)
};

}  // namespace Modules::UI
