/*
 * Lists the invitations to become kinfolk and lets the player accept or refuse each one, or refuse
 * them all. OnShowWnd copies the invitations from the family system and fills one pooled cell for
 * each. A cell first checks that the inviter is still a friend, then sends the answer; it hides
 * only when the reply event comes back through the window. Whether the list or the empty view is
 * shown is asked of the family system, so that system has to drop an invitation before the event
 * reaches this window.
 */
#include "features/family/ui/UI_KinfolkRequestListWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/KinfolkFaces.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_CellKinfolkRequest);

void UI_CellKinfolkRequest::OnCreate() {
    PATCHABLE(UI_CellKinfolkRequest::OnCreate);
    // Bound once when the cell is created; a pooled cell is then refilled by Show without binding
    // again.
    WhenClicked(btnRefuse, Bind(this, &UI_CellKinfolkRequest::OnRefuseClick));
    WhenClicked(btnAllow, Bind(this, &UI_CellKinfolkRequest::OnAllowClick));
}

void UI_CellKinfolkRequest::Show(const KinfolkInvite& shown, Handle<UI_KinfolkRequestListWnd> owner) {
    PATCHABLE(UI_CellKinfolkRequest::Show, shown, owner);
    // Copied, so that the clicks can compare it later with what the family system holds by then.
    invite = shown;
    wnd = owner;
    labTips->SetText("");
    const std::optional<PlayerBaseInfo> inviter = FriendFaceOf(shown.m_nInviterID);
    if (!inviter) return;
    avatarIcon->ShowIcon(inviter->m_nRoleID, inviter->m_nHeadPhoto, inviter->m_nHeadFrame);
    // The player would be the receiver, hence the receiver's word. A relation without a row leaves
    // the text empty, as set above.
    if (const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(shown.m_nRelationType)) {
        labTips->SetText(Utility::Text::FormatLocalized("{0}[A7D9FF]想要你成为对方的[-]{1}",
                                                        Literal(inviter->m_strRoleName), relation->f_ReceiverCall()));
    }
    GetNode().SetActive(true);
}

std::optional<KinfolkInvite> UI_CellKinfolkRequest::Invite() const {
    SCRIPT_CALLABLE(UI_CellKinfolkRequest::Invite);
    return invite;
}

void UI_CellKinfolkRequest::OnAllowClick() {
    PATCHABLE(UI_CellKinfolkRequest::OnAllowClick);
    if (!invite) return;
    // The inviter may have stopped being a friend since the window opened; such an invitation is
    // dropped here and not answered.
    if (!FriendFaceOf(invite->m_nInviterID)) return DropVoidInvitation();
    Client::ClientFamily& family = Clients().CFamily();
    const std::optional<KinfolkInvite> current = family.GetKinfolkInviteById(invite->m_nInviterID);
    // The reply names only the inviter, not the relation, so the type is compared first. If the
    // cell shows type 2 and the family system now holds type 3, nothing is sent, for the player
    // would accept a relation they have not seen. With no current invitation found, the reply is
    // sent all the same.
    if (!current || current->m_nRelationType == invite->m_nRelationType)
        return family.SendReplyKinfolkInvite(true, invite->m_nInviterID);
    UIMessageMgr::ShowMessageTips(Localize("玩家发送了其他关系邀请给你，该条消息已经失效，已帮您刷新列表"));
    // The cell takes over the new invitation, so a second click can accept it.
    Show(*current, wnd);
}

void UI_CellKinfolkRequest::OnRefuseClick() {
    PATCHABLE(UI_CellKinfolkRequest::OnRefuseClick);
    if (!invite) return;
    if (!FriendFaceOf(invite->m_nInviterID)) return DropVoidInvitation();
    // No comparison of types is needed here: a refusal turns down whatever this inviter has
    // offered.
    Clients().CFamily().SendReplyKinfolkInvite(false, invite->m_nInviterID);
}

void UI_CellKinfolkRequest::DropVoidInvitation() {
    PATCHABLE(UI_CellKinfolkRequest::DropVoidInvitation);
    UIMessageMgr::ShowMessageTips(Localize("对方玩家已移除你的好友，该条邀请已经失效"));
    // Gone for good, with its red dot: it would only come back on the next opening.
    if (invite) Clients().CFamily().RemoveInviteMember(invite->m_nInviterID);
    // Hide empties `invite`, so it must come after the removal, which reads the inviter's id from
    // it.
    Hide();
    // The hidden cell leaves a gap in the grid until it is laid out again.
    if (wnd) wnd->Reposition();
}

void UI_CellKinfolkRequest::RefreshRequest(uint32_t roleId) {
    PATCHABLE(UI_CellKinfolkRequest::RefreshRequest, roleId);
    // The window tells every cell of a reply; only the one showing that inviter hides.
    if (invite && invite->m_nInviterID == roleId) Hide();
}

void UI_CellKinfolkRequest::Hide() {
    PATCHABLE(UI_CellKinfolkRequest::Hide);
    // From here on the cell ignores clicks and replies until it is shown again.
    invite.reset();
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

void UI_CellKinfolkRequest::OnDestroy() {
    PATCHABLE(UI_CellKinfolkRequest::OnDestroy);
    avatarIcon->HideIcon();
    invite.reset();
}

WINDOW(UI_KinfolkRequestListWnd, ui_kinfolk_request_list);

void UI_KinfolkRequestListWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_KinfolkRequestListWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_KinfolkRequestListWnd>());
}

void UI_KinfolkRequestListWnd::InitWndOnAwake() {
    PATCHABLE(UI_KinfolkRequestListWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_KinfolkRequestListWnd::Close));
    WhenClicked(btnBatchRefuse, Bind(this, &UI_KinfolkRequestListWnd::OnBatchRefuseClick));
    // This cell is the pattern for the pool and shows no invitation itself.
    cellRequest->GetNode().SetActive(false);
    pool = MonoPool<UI_CellKinfolkRequest>(cellRequest, grid, {}, true);
}

void UI_KinfolkRequestListWnd::Listen(Listening& on) {
    PATCHABLE(UI_KinfolkRequestListWnd::Listen, on);
    // The event type is taken from the handler's parameter; the next handler takes no parameter,
    // so its event has to be named.
    on.Event(Bind(this, &UI_KinfolkRequestListWnd::OnReplyKinfolkInviteRes));
    on.Event<Event::BatchRefuseKinfolkInviteResEventArgs>(
        Bind(this, &UI_KinfolkRequestListWnd::OnBatchRefuseKinfolkInviteRes));
}

void UI_KinfolkRequestListWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_KinfolkRequestListWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The cells of an earlier opening go back first, otherwise the new ones would be added to
    // them.
    pool.FreeAll();
    const Client::ClientFamily& family = Clients().CFamily();
    // A copy, which OnReplyKinfolkInviteRes shortens without touching the family system's list.
    inviteList = family.IsHasKinfolkInvite() ? family.KinfolkInviteList() : std::vector<KinfolkInvite>();
    // Each cell gets a handle to the window, so that it can ask for a new layout when it drops an
    // invitation.
    for (const KinfolkInvite& invite : inviteList) pool.GetOne().Show(invite, Handle<UI_KinfolkRequestListWnd>(this));
    RefreshRoots();
    Reposition();
}

void UI_KinfolkRequestListWnd::RefreshRoots() {
    PATCHABLE(UI_KinfolkRequestListWnd::RefreshRoots);
    // Asks the family system and not `inviteList`, so the view follows what is really waiting.
    const bool waiting = Clients().CFamily().IsHasKinfolkInvite();
    cellRoot->SetActive(waiting);
    noRequestRoot->SetActive(!waiting);
}

void UI_KinfolkRequestListWnd::Reposition() {
    PATCHABLE(UI_KinfolkRequestListWnd::Reposition);
    grid->GetComponent<Grid>()->Reposition();
}

void UI_KinfolkRequestListWnd::OnReplyKinfolkInviteRes(const Event::ReplyKinfolkInviteResEventArgs& event) {
    PATCHABLE(UI_KinfolkRequestListWnd::OnReplyKinfolkInviteRes, event);
    // Handles are tested because a pooled cell may be gone.
    for (const Handle<UI_CellKinfolkRequest>& cell : pool.ListData()) {
        if (cell) cell->RefreshRequest(event.RoleId);
    }
    std::erase_if(inviteList, [&](const KinfolkInvite& invite) { return invite.m_nInviterID == event.RoleId; });
    // Laid out after the answered cell has hidden, so the remaining ones close up.
    Reposition();
    RefreshRoots();
}

void UI_KinfolkRequestListWnd::OnBatchRefuseKinfolkInviteRes() {
    PATCHABLE(UI_KinfolkRequestListWnd::OnBatchRefuseKinfolkInviteRes);
    // No invitation is left after a batch refusal, so the cells are freed together without looking
    // for their inviters.
    pool.FreeAll();
    inviteList.clear();
    RefreshRoots();
}

void UI_KinfolkRequestListWnd::OnBatchRefuseClick() {
    PATCHABLE(UI_KinfolkRequestListWnd::OnBatchRefuseClick);
    // With nothing listed a hint is shown and no request goes out.
    if (inviteList.empty()) return UIMessageMgr::ShowMessageTips(Localize("暂未收到亲友请求"));
    Clients().CFamily().SendBatchRefuseKinfolkInvite();
}

void UI_KinfolkRequestListWnd::OnHideWnd() {
    PATCHABLE(UI_KinfolkRequestListWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The cells are given back on hiding; OnShowWnd builds the list anew from the family system.
    pool.FreeAll();
}

}  // namespace Modules::UI
