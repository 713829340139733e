/*
 * Lists friends in rows of cells and opens the invitation window for the one whose button is
 * clicked. The opener passes the friends in, OnShow copies them, and the recycling list calls
 * OnInitializeItem to fill each row from that copy. The row template loads on its own, so showing
 * the friends and loading the rows can finish in either order; both OnShow and OnCellLoaded
 * therefore ask for the items. When a friend is removed, the copy is rebuilt from the friend
 * system.
 */
#include "features/family/ui/UI_InviteKinfolkListWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/ui/KinfolkFaces.h"
#include "features/family/ui/UI_InviteKinfolkWnd.h"
#include "features/friend/FriendEvents.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_CellInviteKinfolk);

void UI_CellInviteKinfolk::Show(const PlayerBaseInfo& friendRecord) {
    PATCHABLE(UI_CellInviteKinfolk::Show, friendRecord);
    GetNode().SetName(std::to_string(friendRecord.m_nRoleID));
    // Cells are reused while scrolling, so the button is bound at the first filling only; the
    // handler reads `friendData`, which changes with each filling.
    if (!std::exchange(isInit, true)) WhenClicked(btnInvite, Bind(this, &UI_CellInviteKinfolk::OnInviteClick));
    friendData = friendRecord;
    const Client::KinfolkInfoPtr kinfolk = Clients().CFamily().GetKinfolkInfo(friendRecord.m_nRoleID);
    // Button and label exclude each other: a friend who is already kinfolk shows the word of
    // address and cannot be invited from here.
    btnInvite->SetActive(kinfolk == nullptr);
    labCall->GetNode().SetActive(kinfolk != nullptr);
    if (kinfolk) labCall->SetText(CallOf(kinfolk->m_nRelationType, kinfolk->m_bSender));
    Utility::SetVipRoleNameColor(*labName, friendRecord.m_nNameColor, friendRecord.m_strRoleName);
    avatarIcon->ShowIcon(friendRecord.m_nRoleID, friendRecord.m_nHeadPhoto, friendRecord.m_nHeadFrame);
    GetNode().SetActive(true);
}

void UI_CellInviteKinfolk::Hide() {
    PATCHABLE(UI_CellInviteKinfolk::Hide);
    // Without a friend held, OnInviteClick opens nothing.
    friendData.reset();
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

void UI_CellInviteKinfolk::OnInviteClick() {
    PATCHABLE(UI_CellInviteKinfolk::OnInviteClick);
    if (friendData) UI_InviteKinfolkWnd::CreateWnd(*friendData);
}

REFLECT(UI_CellInviteKinfolkRow);

void UI_CellInviteKinfolkRow::Init(size_t first, const std::vector<PlayerBaseInfo>& friends) {
    PATCHABLE(UI_CellInviteKinfolkRow::Init, first, friends);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        // The last row is often only partly filled. With 3 cells, 7 friends and `first` 6, the
        // first cell shows friend 6 and the other two hide, since 7 and 8 are past the end.
        if (first + i < friends.size()) {
            arrayItems[i]->Show(friends[first + i]);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

WINDOW(UI_InviteKinfolkListWnd, ui_invite_kinfolk_list);

void UI_InviteKinfolkListWnd::CreateWnd(std::vector<PlayerBaseInfo> friends) {
    PATCHABLE_STATIC(UI_InviteKinfolkListWnd::CreateWnd, friends);
    UIManager::Show<UI_InviteKinfolkListWnd>(std::move(friends));
}

void UI_InviteKinfolkListWnd::InitWndOnAwake() {
    PATCHABLE(UI_InviteKinfolkListWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_InviteKinfolkListWnd::Close));
    // Set before the template is loaded, so that rows prepared by OnCellLoaded already have a
    // filler.
    warpContent->onInitItem = Bind(this, &UI_InviteKinfolkListWnd::OnInitializeItem);
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_InviteKinfolkListWnd::OnCellLoaded));
}

void UI_InviteKinfolkListWnd::Listen(Listening& on) {
    PATCHABLE(UI_InviteKinfolkListWnd::Listen, on);
    on.Event<Event::FriendRemoveResEventArgs>(Bind(this, &UI_InviteKinfolkListWnd::OnFriendRemoved));
}

void UI_InviteKinfolkListWnd::OnShow(const std::vector<PlayerBaseInfo>* friends) {
    PATCHABLE(UI_InviteKinfolkListWnd::OnShow, friends);
    // Without data the window keeps the friends it already has.
    if (!friends) return;
    friendList = *friends;
    // If the rows are not there yet, OnInitializeItem finds `cellRowList` empty and returns;
    // OnCellLoaded repeats this call later.
    warpContent->ShowItems(friendList.size());
}

void UI_InviteKinfolkListWnd::OnCellLoaded() {
    PATCHABLE(UI_InviteKinfolkListWnd::OnCellLoaded);
    if (!cellAsset.Template) return;
    cellRowList = warpContent->PrepareRows<UI_CellInviteKinfolkRow>(cellAsset.Template->Root());
    warpContent->ShowItems(friendList.size());
}

void UI_InviteKinfolkListWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_InviteKinfolkListWnd::OnInitializeItem, row, wrapIndex, first, last);
    // `wrapIndex` picks the reused row object and `first` the friend it starts with. They differ
    // once the list scrolls, so each is checked on its own.
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellRowList.size()) return;
    cellRowList[size_t(wrapIndex)]->Init(size_t(std::max(first, 0)), friendList);
}

void UI_InviteKinfolkListWnd::OnFriendRemoved() {
    PATCHABLE(UI_InviteKinfolkListWnd::OnFriendRemoved);
    // Taken from the whole friend list, whatever selection the opener passed in. Refreshing
    // instead of showing leaves the list where it stands.
    friendList = FriendFaces();
    warpContent->RefreshItems(friendList.size());
}

}  // namespace Modules::UI
