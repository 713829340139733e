/*
 * Lets the player pick which kinfolk is displayed, or nobody, and hands the choice to the family
 * client. On showing, the window reads the displayed role and fills a pooled cell for each record;
 * a touched cell only reports back through its handler, and the window decides what is selected.
 * currSetRoleId is the choice to send, while currSetCell is the role highlighted now. Confirming
 * sends a changed choice and waits for the reply event; an unchanged one goes straight to the
 * success tip and closes the window.
 */
#include "features/family/ui/UI_KinfolkSettingWnd.h"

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

REFLECT(UI_CellKinfolkSet);

void UI_CellKinfolkSet::Show(Client::KinfolkInfoPtr record, uint32_t displayedRoleId, Handle<Component> owner) {
    PATCHABLE(UI_CellKinfolkSet::Show, record, displayedRoleId, owner);
    if (!record) return;
    // The cell is pooled and shown many times, so the click is bound on the first Show only.
    // OnClick reads info and handler at the moment of the touch, so a later record needs no new
    // binding.
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellKinfolkSet::OnClick));
    info = std::move(record);
    handler = owner;
    SetState(false);
    labtips->SetText("");
    if (const std::optional<PlayerBaseInfo> face = FriendFaceOf(info->roleId)) {
        avatarIcon->ShowIcon(face->m_nRoleID, face->m_nHeadPhoto, face->m_nHeadFrame);
        // The player's own side of the relation: the other side of the kinfolk's.
        if (Config_t_kinfolk_relation::Instance()->GetConfig(info->m_nRelationType)) {
            labtips->SetText(Utility::Text::FormatLocalized("{0}的[E1D888]{1}[-]", Literal(face->m_strRoleName),
                                                            CallOf(info->m_nRelationType, !info->m_bSender)));
        }
    }
    GetNode().SetActive(true);
    // Preselection runs through the same path as a real touch, so the window records the role in
    // currSetCell as well. With SetState(true) alone, currSetCell would stay 0 and the first touch
    // on the chosen cell would select it again instead of clearing it. It must come after info,
    // handler and SetState(false).
    if (info->roleId == displayedRoleId) OnClick();
}

void UI_CellKinfolkSet::OnClick() {
    PATCHABLE(UI_CellKinfolkSet::OnClick);
    if (!info) return;
    if (auto* listener = handler ? dynamic_cast<IHandler*>(handler.Get()) : nullptr)
        listener->OnCellKinfolkSetClick(*this);
}

void UI_CellKinfolkSet::SetState(bool on) {
    PATCHABLE(UI_CellKinfolkSet::SetState, on);
    spriteSelect->SetActive(on);
}

void UI_CellKinfolkSet::Hide() {
    PATCHABLE(UI_CellKinfolkSet::Hide);
    info = nullptr;
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

const Client::KinfolkInfoPtr& UI_CellKinfolkSet::Info() const {
    SCRIPT_CALLABLE(UI_CellKinfolkSet::Info);
    return info;
}

WINDOW(UI_KinfolkSettingWnd, ui_kinfolk_setting);

void UI_KinfolkSettingWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_KinfolkSettingWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_KinfolkSettingWnd>());
}

void UI_KinfolkSettingWnd::InitWndOnAwake() {
    PATCHABLE(UI_KinfolkSettingWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_KinfolkSettingWnd::Close));
    WhenClicked(btnSetKinfolk, Bind(this, &UI_KinfolkSettingWnd::OnSetClick));
    cellSet->GetNode().SetActive(false);
    pool = MonoPool<UI_CellKinfolkSet>(cellSet, grid, {}, true);
}

void UI_KinfolkSettingWnd::Listen(Listening& on) {
    PATCHABLE(UI_KinfolkSettingWnd::Listen, on);
    on.Event<Event::DisplayKinfolkSettingResEventArgs>(Bind(this, &UI_KinfolkSettingWnd::OnDisplayKinfolkSettingRes));
}

void UI_KinfolkSettingWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_KinfolkSettingWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const Client::ClientFamily& family = Clients().CFamily();
    currSetRoleId = family.CurrDisplayRoleID();
    // Must be 0 before the cells are shown: if it still held the displayed role, the preselecting
    // click inside Show would count as a second touch and clear the choice.
    currSetCell = 0;
    const std::vector<Client::KinfolkInfoPtr> all = family.AllKinfolkInfo(true);
    cellRoot->SetActive(!all.empty());
    noKinfoRoot->SetActive(all.empty());
    for (const Client::KinfolkInfoPtr& record : all) {
        pool.GetOne().Show(record, currSetRoleId, Handle<Component>(this));
    }
    grid->GetComponent<Grid>()->Reposition();
}

void UI_KinfolkSettingWnd::OnCellKinfolkSetClick(UI_CellKinfolkSet& cell) {
    PATCHABLE(UI_KinfolkSettingWnd::OnCellKinfolkSetClick, cell);
    if (!cell.Info()) return;
    const uint32_t clicked = cell.Info()->roleId;
    // Clears every filled cell first, so at most one stays highlighted. With 7 chosen, touching 9
    // leaves both fields at 9; touching 9 again leaves both at 0 and no highlight.
    for (const Handle<UI_CellKinfolkSet>& shown : pool.ListData()) {
        if (shown && shown->Info()) shown->SetState(false);
    }
    // A second touch on the chosen one chooses nobody.
    if (currSetCell == clicked) {
        currSetCell = 0;
        currSetRoleId = 0;
        return;
    }
    currSetCell = clicked;
    currSetRoleId = clicked;
    cell.SetState(true);
}

void UI_KinfolkSettingWnd::OnSetClick() {
    PATCHABLE(UI_KinfolkSettingWnd::OnSetClick);
    // Only a changed choice is sent. If 7 is displayed and the player clears it, 0 differs from 7
    // and 0 is sent; if 7 is still chosen, nothing is sent and the success path runs at once.
    if (currSetRoleId != Clients().CFamily().CurrDisplayRoleID())
        return Clients().CFamily().SendDisplayKinfolkSetting(currSetRoleId);
    OnDisplayKinfolkSettingRes();
}

void UI_KinfolkSettingWnd::OnDisplayKinfolkSettingRes() {
    PATCHABLE(UI_KinfolkSettingWnd::OnDisplayKinfolkSettingRes);
    UIMessageMgr::ShowMessageTips(Localize("设置成功!"));
    Close();
}

void UI_KinfolkSettingWnd::OnHideWnd() {
    PATCHABLE(UI_KinfolkSettingWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Each cell drops its record and avatar before it goes back to the pool, so a freed cell no
    // longer keeps the kinfolk's record alive.
    for (const Handle<UI_CellKinfolkSet>& cell : pool.ListData()) {
        if (cell) cell->Hide();
    }
    pool.FreeAll();
    currSetCell = 0;
}

}  // namespace Modules::UI
