/*
 * Lists the waiting applications and sends the player's answer to each one, or to all together.
 * The window keeps a copy of ApplyList, and OnInitItem hands its entries to reused cells, whose
 * clicks come back through IHandler. An answer does not change the rows by itself: events lead to
 * RefreshList, which copies ApplyList again. The cells come from an asset loaded on first use, so
 * the first show ends in OnCellLoaded. Closing by a button may run the opener's callback, and
 * hiding saves the switch that turns applications away.
 */
#include "features/friend/ui/UI_SocialRequestWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendEvents.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "ui/UIModule.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;

// ---- Cell

REFLECT(UI_Cell_SocialRequest);

void UI_Cell_SocialRequest::OnCreate() {
    PATCHABLE(UI_Cell_SocialRequest::OnCreate);
    WhenClicked(btnAccept, Bind(this, [this] {
                    // The applicant is read at the moment of the click, because the same cell
                    // serves different applicants as the list scrolls.
                    if (IHandler* handler = Handler(); handler && applicant) handler->SendAccept(applicant->RoleID());
                }));
    WhenClicked(btnRefuse, Bind(this, [this] {
                    if (IHandler* handler = Handler(); handler && applicant) handler->SendRefuse(applicant->RoleID());
                }));
}

UI_Cell_SocialRequest::IHandler* UI_Cell_SocialRequest::Handler() const {
    PATCHABLE(UI_Cell_SocialRequest::Handler);
    // Null after Hide or once the owner handle no longer tests true, so callers must check the
    // result before using it.
    return handlerOwner ? wndHandler : nullptr;
}

void UI_Cell_SocialRequest::Show(FriendDataPtr data, Handle<Component> owner, IHandler* handler) {
    PATCHABLE(UI_Cell_SocialRequest::Show, data, owner, handler);
    GetNode().SetActive(true);
    // The parameter has been moved from, so the lines below read applicant instead.
    applicant = std::move(data);
    handlerOwner = owner;
    wndHandler = handler;
    Utility::SetVipRoleNameColor(*lblName, applicant->NameColor(), applicant->Name());
    avatarIcon->ShowIcon(applicant->RoleID(), applicant->HeadPhoto(), applicant->HeadFrame(),
                         Bind(this, [this](uint32_t roleId) {
                             // Handler() is asked when the icon is clicked, so the click goes to
                             // the owner the row has then, or nowhere if it has none.
                             if (IHandler* owner = Handler()) owner->OpenPlayerInfo(roleId);
                         }));
}

void UI_Cell_SocialRequest::Hide() {
    PATCHABLE(UI_Cell_SocialRequest::Hide);
    applicant.reset();
    handlerOwner = {};
    wndHandler = nullptr;
    GetNode().SetActive(false);
}

// ---- Window

WINDOW(UI_SocialRequestWnd, ui_social_request);

void UI_SocialRequestWnd::Create(Action<> closeCallback) {
    PATCHABLE_STATIC(UI_SocialRequestWnd::Create, closeCallback);
    UIManager::Show<UI_SocialRequestWnd>(std::move(closeCallback));
}

void UI_SocialRequestWnd::InitWndOnAwake() {
    PATCHABLE(UI_SocialRequestWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_SocialRequestWnd::OnClickClose));
    WhenClicked(btnMask, Bind(this, &UI_SocialRequestWnd::OnClickClose));
    // One message answers the whole batch; the rows stay until an event refreshes the list.
    WhenClicked(btNlgnoreAll, Bind(this, [] { Clients().CFriend().SendMsgBatchReplyRequest(false); }));
    warpContent->onInitItem = Bind(this, &UI_SocialRequestWnd::OnInitItem);
}

void UI_SocialRequestWnd::Listen(Listening& on) {
    PATCHABLE(UI_SocialRequestWnd::Listen, on);
    on.Event(Bind(this, &UI_SocialRequestWnd::OnFriendRequestRes));
    // Every change to the applications counts them again for the red dot, a new one pushed by the server too.
    on.Event<Event::RefreshRoomExBtnRedPointEventArgs>(Bind(this, &UI_SocialRequestWnd::RefreshList));
    on.Event(Bind(this, &UI_SocialRequestWnd::OnCloseOtherPlayerWnd));
}

void UI_SocialRequestWnd::OnShow(const Action<>* callback) {
    PATCHABLE(UI_SocialRequestWnd::OnShow, callback);
    // Replaced on every show. Without a callback the member is emptied, so one from an earlier
    // opening cannot run.
    closeCallback = callback ? *callback : Action<>();
    // Copied before the cells are loaded, because OnCellLoaded takes its item count from here.
    friendList = Clients().CFriend().ApplyList;
    // Set silently because this only mirrors the stored switch; OnHideWnd compares the two later.
    toggleNotAccepted->SetValueSilently(
        Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_FriendApply));
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_SocialRequestWnd::OnCellLoaded));
    warpContent->ShowItems(friendList.size());
}

void UI_SocialRequestWnd::OnCellLoaded() {
    PATCHABLE(UI_SocialRequestWnd::OnCellLoaded);
    // Without a template there is nothing to build rows from, and the list stays empty.
    if (!cellAsset.Template) return;
    for (const auto& cell : warpContent->PrepareRows<UI_Cell_SocialRequest>(cellAsset.Template->Root()))
        cellList.push_back(cell);
    warpContent->ShowItems(friendList.size());
}

void UI_SocialRequestWnd::OnHideWnd() {
    PATCHABLE(UI_SocialRequestWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The choice is sent once, on hiding, and only if it differs from the stored switch. Turning
    // the toggle on and off again sends nothing.
    const bool refuses = toggleNotAccepted->Value();
    ClientPlayerSwitches& switches = Clients().CPlayer().Switches();
    if (refuses != switches.IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_FriendApply))
        switches.SetPlayerSwitch(EPlayerSwitch::EPlayerSwitch_FriendApply, refuses);
}

void UI_SocialRequestWnd::OnInitItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_SocialRequestWnd::OnInitItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    const Handle<UI_Cell_SocialRequest>& cell = cellList[size_t(wrapIndex)];
    // The row is reused, so it must be hidden when its entry is past the end: with two
    // applications, entry 1 is shown and entry 2 hides the row.
    if (first < 0 || size_t(first) >= friendList.size()) return cell->Hide();
    cell->Show(friendList[size_t(first)], Handle<Component>(this), this);
}

void UI_SocialRequestWnd::OnClickClose() {
    PATCHABLE(UI_SocialRequestWnd::OnClickClose);
    Close();
    // The opener is told only if an application was accepted; otherwise closing ends here.
    if (!isAddFriend || !closeCallback) return;
    // The member is emptied before the call, so the callback runs at most once per opening, and
    // the local copy stays valid whatever the call does to this window.
    const Action<> callback = std::exchange(closeCallback, {});
    callback();
}

void UI_SocialRequestWnd::OnFriendRequestRes(const Event::FriendRequestResEventArgs& event) {
    PATCHABLE(UI_SocialRequestWnd::OnFriendRequestRes, event);
    RefreshList();
    // A refusal leaves the flag alone: one acceptance followed by two refusals still runs the
    // callback on closing.
    if (event.Accept) isAddFriend = true;
}

void UI_SocialRequestWnd::RefreshList() {
    PATCHABLE(UI_SocialRequestWnd::RefreshList);
    friendList = Clients().CFriend().ApplyList;
    // Until its cells are made the list shows nothing, and it shows the applications of then once they are.
    if (warpContent->WasInitPrefab()) warpContent->RefreshItems(friendList.size());
}

void UI_SocialRequestWnd::OnCloseOtherPlayerWnd(const CloseOtherPlayerWndEventArgs& event) {
    PATCHABLE(UI_SocialRequestWnd::OnCloseOtherPlayerWnd, event);
    // The counterpart of OpenPlayerInfo, which hides this window while the other player's details
    // are open.
    SetActiveByRoot(true);
}

void UI_SocialRequestWnd::SendAccept(uint32_t roleId) {
    PATCHABLE(UI_SocialRequestWnd::SendAccept, roleId);
    Clients().CFriend().SendMsgFriendAcceptApply(roleId);
}

void UI_SocialRequestWnd::SendRefuse(uint32_t roleId) {
    PATCHABLE(UI_SocialRequestWnd::SendRefuse, roleId);
    Clients().CFriend().SendMsgFriendRefuseApply(roleId);
}

void UI_SocialRequestWnd::OpenPlayerInfo(uint32_t roleId) {
    PATCHABLE(UI_SocialRequestWnd::OpenPlayerInfo, roleId);
    // Hidden at the root rather than closed, so OnCloseOtherPlayerWnd can bring the same window
    // back.
    SetActiveByRoot(false);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

}  // namespace Modules::UI
