/*
 * Opens a small menu at a given point over one room player and turns its presses into a whisper
 * chat, a friend application or a view of that player's details. CreateWnd packs the point and the
 * player into the opening data, OnShow keeps the player, and the press handlers act on that kept
 * pointer. The menu closes when the touched selection is lost or when the player leaves, and
 * OnHideWnd then drops the player, the selection and the routine.
 */
#include "features/room/ui/UI_PlayerExtendWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Grid.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
WINDOW(UI_PlayerExtendWnd, ui_player_extend);

void UI_PlayerExtendWnd::CreateWnd(Vec3 point, const std::shared_ptr<RoomPlayerInfo>& player) {
    PATCHABLE_STATIC(UI_PlayerExtendWnd::CreateWnd, point, player);
    if (!player) return Log::Error("Error PlayerInfo");
    UIManager::Show<UI_PlayerExtendWnd>({point, player});
}

void UI_PlayerExtendWnd::InitWndOnAwake() {
    PATCHABLE(UI_PlayerExtendWnd::InitWndOnAwake);
    RoomLooks::WhenPressed(*btnChat, Bind(this, &UI_PlayerExtendWnd::OnChatPress));
    RoomLooks::WhenPressed(*btnAddFriend, Bind(this, &UI_PlayerExtendWnd::OnAddFriendPress));
    RoomLooks::WhenPressed(*btnPlayerInfo, Bind(this, &UI_PlayerExtendWnd::OnPlayerInfoPress));
}

void UI_PlayerExtendWnd::Listen(Listening& on) {
    PATCHABLE(UI_PlayerExtendWnd::Listen, on);
    on.Event(Bind(this, &UI_PlayerExtendWnd::OnScenePlayerChangeState));
}

void UI_PlayerExtendWnd::OnShow(const PlayerMenuOpening* opening) {
    PATCHABLE(UI_PlayerExtendWnd::OnShow, opening);
    if (!opening) return;
    root->SetPosition(opening->_pos);
    _playerInfo = opening->player;
    btnAddFriend->SetActive(!_playerInfo || !Clients().CFriend().IsFriend(_playerInfo->m_nRoleID));
    // Runs after the friend button is switched, because the set of visible buttons differs between
    // friends and strangers.
    btnGrid->Reposition();
}

void UI_PlayerExtendWnd::OnReadShow() {
    PATCHABLE(UI_PlayerExtendWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The selection has to be taken before the routine starts, since CloseIfUnselected waits on
    // mSelection.
    mSelection = RoomLooks::SelectTouchedNode(GetNode());
    _Coroutine = UICoroutine::uiCoroutine().StartRoutine(CloseIfUnselected());
}

void UI_PlayerExtendWnd::OnHideWnd() {
    PATCHABLE(UI_PlayerExtendWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // A routine left waiting could otherwise close a later showing of the menu.
    _Coroutine.Stop();
    mSelection = nullptr;
    _playerInfo = nullptr;
}

Routine UI_PlayerExtendWnd::CloseIfUnselected() {
    PATCHABLE_ROUTINE(UI_PlayerExtendWnd::CloseIfUnselected);
    co_await RoomLooks::UntilUnselected(mSelection);
    Close();
}

void UI_PlayerExtendWnd::OnScenePlayerChangeState(const ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_PlayerExtendWnd::OnScenePlayerChangeState, event);
    // With the menu over role 7, a leave event for 7 closes it, while 7 entering or 8 leaving does
    // not.
    if (_playerInfo && !event.IsEnter && event.RoleID == _playerInfo->m_nRoleID) Close();
}

void UI_PlayerExtendWnd::OnChatPress() {
    PATCHABLE(UI_PlayerExtendWnd::OnChatPress);
    // The chat window is handed a clone, not the record that this menu shares.
    if (_playerInfo) UI_ChatChannelWnd::Create(_playerInfo->Clone(), UI_ChatChannelWnd::kWhisperDepthOfCallers);
}

void UI_PlayerExtendWnd::OnAddFriendPress() {
    PATCHABLE(UI_PlayerExtendWnd::OnAddFriendPress);
    if (_playerInfo)
        Clients().CFriend().SendMsgFriendApply(_playerInfo->m_nRoleID, _playerInfo->m_nSex, _playerInfo->m_strRoleName);
}

void UI_PlayerExtendWnd::OnPlayerInfoPress() {
    PATCHABLE(UI_PlayerExtendWnd::OnPlayerInfoPress);
    if (_playerInfo) UI_OtherPlayerInfo::CreateWnd(_playerInfo->m_nRoleID);
}

}  // namespace Modules::UI
