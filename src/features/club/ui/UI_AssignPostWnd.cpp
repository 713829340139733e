/*
 * Lets the player pick a new post for one club member. Each showing takes a fresh post list, fills
 * pooled cells from it and marks the member's present post. A cell passes its click to the window,
 * which alone keeps the chosen post id and redraws the marks. Confirming sends the choice, and the
 * window closes once the server has answered.
 */
#include "features/club/ui/UI_AssignPostWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The id of the leader's post, which is left out of the choices.
constexpr uint32_t kLeaderPost = 1;

}  // namespace

REFLECT(UI_CellAssignPost);

void UI_CellAssignPost::ShowUI(uint32_t role, const Client::RedefineDanceTroupePostPtr& entry,
                               Handle<UI_AssignPostWnd> owner) {
    PATCHABLE(UI_CellAssignPost::ShowUI, role, entry, owner);
    // Cells are reused from the pool and shown many times; the listener is added on the first
    // showing only, or one click would be handled several times.
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellAssignPost::OnCellAssignClick));
    roleId = role;
    wnd = owner;
    postId = entry->postInfo->m_nID;
    spriteIcon->SetSpriteName(Utility::Text::Format(Client::ClientDanceClub::postIconPath, entry->postInfo->m_nIcon));
    labName->SetText(Literal(entry->postInfo->m_strName));
    // A reused cell may still carry its old mark. The window marks the present post after this
    // call, so that order matters.
    SetSelectStatus(false);
}

void UI_CellAssignPost::SetSelectStatus(bool selected) {
    PATCHABLE(UI_CellAssignPost::SetSelectStatus, selected);
    spriteSelect->SetActive(selected);
}

void UI_CellAssignPost::OnCellAssignClick() {
    PATCHABLE(UI_CellAssignPost::OnCellAssignClick);
    if (wnd) wnd->OnCellAssignClick(*this);
}

WINDOW(UI_AssignPostWnd, ui_assign_post);

void UI_AssignPostWnd::CreateWnd(const DanceTroupeMemberPtr& member) {
    PATCHABLE_STATIC(UI_AssignPostWnd::CreateWnd, member);
    if (member) UIManager::Show<UI_AssignPostWnd>(member);
}

void UI_AssignPostWnd::InitWndOnAwake() {
    PATCHABLE(UI_AssignPostWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_AssignPostWnd::OnCloseClick));
    WhenClicked(btnMask, Bind(this, &UI_AssignPostWnd::OnCloseClick));
    WhenClicked(btnAssign, Bind(this, &UI_AssignPostWnd::OnAssignClick));
    // The template itself stays hidden; the pool makes the visible cells from it.
    cellAssign->GetNode().SetActive(false);
    pool = MonoPool<UI_CellAssignPost>(cellAssign, grid);
}

void UI_AssignPostWnd::Listen(Listening& on) {
    PATCHABLE(UI_AssignPostWnd::Listen, on);
    on.Event<Event::AssignPostResEventArgs>(Bind(this, &UI_AssignPostWnd::OnAssignPostRes));
}

void UI_AssignPostWnd::OnShow(const DanceTroupeMemberPtr* member) {
    PATCHABLE(UI_AssignPostWnd::OnShow, member);
    currMember = member ? *member : nullptr;
    // 0 means that nothing is chosen, and OnAssignClick then does nothing. It stays 0 if the
    // member's post is not among the cells.
    currSelect = 0;
    currPostList = Clients().CDanceClub().GetPostList();
    if (!currMember) return;
    for (const Client::RedefineDanceTroupePostPtr& entry : currPostList) {
        // Passes over the add-post place at the list's end and the leader's post. With posts 1, 4
        // and 6 and a member in post 4, cells appear for 4 and 6, and 4 is marked.
        if (!entry || entry->isLastItem || !entry->postInfo || entry->postInfo->m_nID == kLeaderPost) continue;
        UI_CellAssignPost& cell = pool.GetOne();
        cell.ShowUI(currMember->m_nRoleID, entry, Handle<UI_AssignPostWnd>(this));
        if (cell.PostId() == currMember->m_nPostID) {
            cell.SetSelectStatus(true);
            currSelect = cell.PostId();
        }
    }
    // Done once after all cells are in, so the grid lays out the full set.
    if (const Handle<Grid> arranger = grid->GetComponent<Grid>()) arranger->Reposition();
}

void UI_AssignPostWnd::OnCellAssignClick(UI_CellAssignPost& cell) {
    PATCHABLE(UI_AssignPostWnd::OnCellAssignClick, cell);
    currSelect = cell.PostId();
    // Every cell is compared with the chosen id, which clears the former mark in the same pass.
    for (const Handle<UI_CellAssignPost>& shown : pool.ListData()) {
        if (shown) shown->SetSelectStatus(shown->PostId() == currSelect);
    }
}

void UI_AssignPostWnd::OnAssignClick() {
    PATCHABLE(UI_AssignPostWnd::OnAssignClick);
    if (currSelect == 0 || !currMember) return;
    // The present post is not sent again; the window stays open for another choice.
    if (currSelect == currMember->m_nPostID) {
        return UIMessageMgr::ShowMessageTips(Localize("您选择的还是原来的职位哦"));
    }
    Clients().CDanceClub().SendAssignPost(currMember->m_nRoleID, currSelect);
}

void UI_AssignPostWnd::OnCloseClick() {
    PATCHABLE(UI_AssignPostWnd::OnCloseClick);
    Close();
}

void UI_AssignPostWnd::OnHideWnd() {
    PATCHABLE(UI_AssignPostWnd::OnHideWnd);
    OpenedWith::OnHideWnd();
    // Gives the cells back, since OnShow only adds cells and would otherwise put the new ones
    // after the old.
    pool.FreeAll();
}

void UI_AssignPostWnd::OnAssignPostRes() {
    PATCHABLE(UI_AssignPostWnd::OnAssignPostRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("分配职位成功!"));
}

uint32_t UI_CellAssignPost::PostId() const {
    SCRIPT_CALLABLE(UI_CellAssignPost::PostId);
    return postId;
}

uint32_t UI_CellAssignPost::RoleId() const {
    SCRIPT_CALLABLE(UI_CellAssignPost::RoleId);
    return roleId;
}

}  // namespace Modules::UI
