/*
 * Shows the club's members in a scrolling list and sends the chosen one to the server as the new
 * leader. The window holds the member list and the chosen role id; the list helper calls
 * OnInitializeItem for a row, which hands a range of members to its cells. A click goes from the
 * cell back to the window, which then marks the members and the cells on show. The window stays
 * open after the request and closes when the change is answered.
 */
#include "features/club/ui/UI_TransferLeaderWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- A member

REFLECT(UI_CellTransfer);

// Cells are reused for other members, so the click is bound at the first call only; binding again
// would run the handler several times a click. A missing member hides the cell.
void UI_CellTransfer::ShowUI(const Client::RedefineDanceTroupeMemberPtr& wrapper, Handle<UI_TransferLeaderWnd> owner) {
    PATCHABLE(UI_CellTransfer::ShowUI, wrapper, owner);
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellTransfer::OnSelfClick));
    if (!wrapper || !wrapper->memberInfo) return HideUI();
    member = wrapper;
    wnd = owner;
    const DanceTroupeMember& shown = *wrapper->memberInfo;
    // Must follow the assignment of member, since the call also writes isSelect into it. Asking
    // the window for its chosen role gives a reused cell the right mark after scrolling.
    RefreshSelectState(owner && owner->CurrSelect() == shown.m_nRoleID);
    iconCtrl->ShowIcon(shown.m_nRoleID, shown.m_nHeadPhoto, shown.m_nHeadFrame,
                       Bind(this, &UI_CellTransfer::OnClickOpenPlayerInfo));
    labName->SetText(Literal(shown.m_strRoleName));
    labLevel->SetText(Utility::Text::FormatLv(shown.m_nLevel));
    GetNode().SetActive(true);
}

// Keeps the member's own flag and the visible mark equal. A cell without a member changes only the
// mark.
void UI_CellTransfer::RefreshSelectState(bool selected) {
    PATCHABLE(UI_CellTransfer::RefreshSelectState, selected);
    if (member) member->isSelect = selected;
    spriteSelect->SetActive(selected);
}

void UI_CellTransfer::OnSelfClick() {
    PATCHABLE(UI_CellTransfer::OnSelfClick);
    if (wnd && member) wnd->ClickCellMember(*this);
}

void UI_CellTransfer::OnClickOpenPlayerInfo(uint32_t roleId) {
    PATCHABLE(UI_CellTransfer::OnClickOpenPlayerInfo, roleId);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

// Clearing member makes the cell inert: OnSelfClick and the window's marking both pass over it.
void UI_CellTransfer::HideUI() {
    PATCHABLE(UI_CellTransfer::HideUI);
    iconCtrl->HideIcon();
    member = nullptr;
    GetNode().SetActive(false);
}

// ---- A row

REFLECT(UI_CellTransferRow);

// Shows the members from first to last, both included, and hides the cells left over. With 7
// members and a row of 6 to 8, the first cell shows member 6, and indexes 7 and 8 hide theirs.
void UI_CellTransferRow::InitData(int first, int last, const std::vector<Client::RedefineDanceTroupeMemberPtr>& members,
                                  Handle<UI_TransferLeaderWnd> owner) {
    PATCHABLE(UI_CellTransferRow::InitData, first, last, members, owner);
    int index = first;
    for (const Handle<UI_CellTransfer>& cell : arrayItems) {
        // An empty slot doesn't advance the index, so the next cell takes the member and none is
        // skipped.
        if (!cell) continue;
        if (index >= 0 && index <= last && static_cast<size_t>(index) < members.size()) {
            cell->ShowUI(members[index], owner);
        } else {
            cell->HideUI();
        }
        ++index;
    }
}

void UI_CellTransferRow::HideAllItem() {
    PATCHABLE(UI_CellTransferRow::HideAllItem);
    for (const Handle<UI_CellTransfer>& cell : arrayItems) {
        if (cell) cell->HideUI();
    }
}

// ---- The window

WINDOW(UI_TransferLeaderWnd, ui_transfer_leader);

void UI_TransferLeaderWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_TransferLeaderWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_TransferLeaderWnd>());
}

void UI_TransferLeaderWnd::InitWndOnAwake() {
    PATCHABLE(UI_TransferLeaderWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_TransferLeaderWnd::OnCloseClick));
    WhenClicked(btnCancel, Bind(this, &UI_TransferLeaderWnd::OnCancelClick));
    WhenClicked(btnTransfer, Bind(this, &UI_TransferLeaderWnd::OnTransferClick));
    wrapContent->onInitItem = Bind(this, &UI_TransferLeaderWnd::OnInitializeItem);
}

void UI_TransferLeaderWnd::Listen(Listening& on) {
    PATCHABLE(UI_TransferLeaderWnd::Listen, on);
    on.Event<Event::ChangeLeaderResEventArgs>(Bind(this, &UI_TransferLeaderWnd::OnChangeLeaderRes));
}

void UI_TransferLeaderWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_TransferLeaderWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The choice is reset and the list fetched before ShowItems, because the cells read both while
    // they are filled.
    currSelect = 0;
    currMemberList = Clients().CDanceClub().GetMemberList(false);
    // The rows are made at the first opening only, and start hidden until the helper assigns them
    // members.
    if (!wrapContent->WasInitPrefab()) {
        for (const Handle<UI_CellTransferRow>& row :
             wrapContent->PrepareRows<UI_CellTransferRow>(*wrapContent->cellTemplate)) {
            if (row) row->HideAllItem();
        }
    }
    wrapContent->ShowItems(currMemberList.size());
}

void UI_TransferLeaderWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_TransferLeaderWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (const Handle<UI_CellTransferRow> cells = row.GetComponent<UI_CellTransferRow>()) {
        cells->InitData(first, last, currMemberList, Handle<UI_TransferLeaderWnd>(this));
    }
}

// Clicking the chosen member again changes nothing, so a choice can be moved but not taken back.
// All members are marked first, then the cells on show copy the mark from theirs.
void UI_TransferLeaderWnd::ClickCellMember(UI_CellTransfer& cell) {
    PATCHABLE(UI_TransferLeaderWnd::ClickCellMember, cell);
    const uint32_t roleId = cell.Member() && cell.Member()->memberInfo ? cell.Member()->memberInfo->m_nRoleID : 0;
    if (roleId == 0 || roleId == currSelect) return;
    currSelect = roleId;
    for (const Client::RedefineDanceTroupeMemberPtr& wrapper : currMemberList) {
        wrapper->isSelect = wrapper->memberInfo && wrapper->memberInfo->m_nRoleID == roleId;
    }
    for (UI_CellTransfer* shown : wrapContent->GetNode().GetComponentsInTree<UI_CellTransfer>()) {
        if (shown->Member()) shown->RefreshSelectState(shown->Member()->isSelect);
    }
}

// Without a choice only a tip appears, and role 0 is never sent.
void UI_TransferLeaderWnd::OnTransferClick() {
    PATCHABLE(UI_TransferLeaderWnd::OnTransferClick);
    if (currSelect == 0) return UIMessageMgr::ShowMessageTips(Localize("您还未选择任何成员"));
    Clients().CDanceClub().SendChangeLeader(currSelect);
}

void UI_TransferLeaderWnd::OnCancelClick() {
    PATCHABLE(UI_TransferLeaderWnd::OnCancelClick);
    Close();
}

void UI_TransferLeaderWnd::OnCloseClick() {
    PATCHABLE(UI_TransferLeaderWnd::OnCloseClick);
    Close();
}

void UI_TransferLeaderWnd::OnChangeLeaderRes() {
    PATCHABLE(UI_TransferLeaderWnd::OnChangeLeaderRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("转移团长成功!"));
}

// Rows outlive the opening, so their cells let go of the members here, and the choice is cleared
// with them.
void UI_TransferLeaderWnd::OnHideWnd() {
    PATCHABLE(UI_TransferLeaderWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    for (UI_CellTransferRow* row : wrapContent->GetNode().GetComponentsInTree<UI_CellTransferRow>()) row->HideAllItem();
    currSelect = 0;
}

uint32_t UI_TransferLeaderWnd::CurrSelect() const {
    SCRIPT_CALLABLE(UI_TransferLeaderWnd::CurrSelect);
    return currSelect;
}

// Null while the cell is hidden. The reference follows the cell: after the next ShowUI or HideUI
// it reads another member or null, so copy what must last.
const Client::RedefineDanceTroupeMemberPtr& UI_CellTransfer::Member() const {
    SCRIPT_CALLABLE(UI_CellTransfer::Member);
    return member;
}

}  // namespace Modules::UI
