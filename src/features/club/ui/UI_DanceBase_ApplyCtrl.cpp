/*
 * Lists the applications to join the club and lets them be answered one by one or all together.
 * RefreshUI copies the club client's list into applyList and the recycling list then calls back
 * for each cell, which draws one application or hides itself. The buttons only send requests
 * through the club client; no cell is removed on a click, and the tab changes when RefreshUI runs
 * again. InitUI must come first, since it makes the cells and wires the tab's buttons.
 */
#include "features/club/ui/UI_DanceBase_ApplyCtrl.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_ApplySettingWnd.h"
#include "ui/UIModule.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

// ---- An application

REFLECT(UI_CellApply);

void UI_CellApply::ShowUI(const DanceTroupeApplyInfoPtr& apply) {
    PATCHABLE(UI_CellApply::ShowUI, apply);
    // The exchange returns the old value, so the clicks are wired on the first call and skipped on
    // all later ones, when the list reuses the cell for another application.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnAgree, Bind(this, &UI_CellApply::OnAgreeClick));
        WhenClicked(btnRefuse, Bind(this, &UI_CellApply::OnRefuseClick));
    }
    if (!apply) return;
    applyInfo = apply;
    vipLevelParent->SetActive(apply->m_nVIPLevel != 0);
    // The level stands beside the badge in its row, or in the middle of the row where there is no badge.
    if (!levelPlace) levelPlace = labLevel->GetNode().LocalPosition();
    // Works on a copy, so levelPlace keeps the place found on the first draw. If that is x = 40,
    // an applicant with VIP level 0 moves the label to 0, and the next one with level 3 brings it
    // back to 40.
    Vec3 level = *levelPlace;
    if (apply->m_nVIPLevel == 0) level.x = 0;
    labLevel->GetNode().SetLocalPosition(level);
    if (apply->m_nVIPLevel != 0) {
        // The badge is created for the first applicant who needs one and then reused, so a
        // recycled cell does not gather several badges.
        if (vipLevel) {
            vipLevel->ShowVipLevel(apply->m_nRoleID, apply->m_nVIPLevel);
        } else {
            vipLevel = UI_VipLevel::Create(apply->m_nRoleID, apply->m_nVIPLevel, *vipLevelParent);
        }
    }
    // An inviter id of zero means nobody invited the applicant. An id that finds no member also
    // gives null, and the inviter's row is hidden in both cases.
    const auto inviter =
        apply->m_nInviterRoleID != 0 ? Clients().CDanceClub().GetMemberById(apply->m_nInviterRoleID) : nullptr;
    inviterRoot->SetActive(inviter != nullptr);
    if (inviter) Utility::SetVipRoleNameColor(*labInviterName, inviter->m_nNameColor, inviter->m_strRoleName);
    const DateTime applied = Utility::ConvertTime::ConvertIntDateTime(apply->m_nApplyTime);
    labApplyTime->SetText(Utility::Text::Format("{0}-{1}-{2}", applied.Year(), applied.Month(), applied.Day()));
    labOnline->SetText(Localize(apply->m_bOnline ? "[39FDFF]在线" : "[FF2668]离线"));
    iconCtrl->ShowIcon(apply->m_nRoleID, apply->m_nHeadPhoto, apply->m_nHeadFrame,
                       Bind(this, &UI_CellApply::OnClickOpenPlayerInfo));
    labName->SetText(Literal(apply->m_strRoleName));
    labLevel->SetText(Utility::Text::FormatLv(apply->m_nLevel));
    GetNode().SetActive(true);
}

void UI_CellApply::OnAgreeClick() {
    PATCHABLE(UI_CellApply::OnAgreeClick);
    // The record is null once the cell is hidden, so a click can only answer for an application
    // that is on show.
    if (applyInfo) Clients().CDanceClub().SendReplyApply(true, applyInfo->m_nRoleID);
}

void UI_CellApply::OnRefuseClick() {
    PATCHABLE(UI_CellApply::OnRefuseClick);
    if (applyInfo) Clients().CDanceClub().SendReplyApply(false, applyInfo->m_nRoleID);
}

void UI_CellApply::OnClickOpenPlayerInfo(uint32_t roleId) {
    PATCHABLE(UI_CellApply::OnClickOpenPlayerInfo, roleId);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

void UI_CellApply::HideUI() {
    PATCHABLE(UI_CellApply::HideUI);
    iconCtrl->HideIcon();
    // Dropped so that neither answer button can still act for the former applicant.
    applyInfo = nullptr;
    GetNode().SetActive(false);
}

// ---- The tab

REFLECT(UI_DanceBase_ApplyCtrl);

void UI_DanceBase_ApplyCtrl::InitUI() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    WhenClicked(btnApplySet, Bind(this, &UI_DanceBase_ApplyCtrl::OnApplySetClick));
    WhenClicked(btnRefresh, Bind(this, &UI_DanceBase_ApplyCtrl::OnRefreshClick));
    WhenClicked(btnAllAgree, Bind(this, &UI_DanceBase_ApplyCtrl::OnAllAgreeClick));
    WhenClicked(btnAllRefuse, Bind(this, &UI_DanceBase_ApplyCtrl::OnAllRefuseClick));
    // Guards the filling so that a second InitUI does not build the cells again. They start hidden
    // because no application has been handed out yet.
    if (!wrapContent->WasInitPrefab()) {
        wrapContent->FillWith<UI_CellApply>(Bind(this, &UI_DanceBase_ApplyCtrl::OnInitializeItem));
        for (UI_CellApply* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellApply>()) cell->HideUI();
    }
}

void UI_DanceBase_ApplyCtrl::ShowUI() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    btnApplySet->SetActive(Clients().CDanceClub().IsLeader());
}

void UI_DanceBase_ApplyCtrl::RefreshUI() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    // Set here as well as in ShowUI, because the leader may change while the tab is open.
    btnApplySet->SetActive(club.IsLeader());
    // The copy must be in place before ShowItems, which takes its size and leads to
    // OnInitializeItem reading from it.
    applyList = club.CurrApplyList();
    wrapContent->ShowItems(applyList.size());
}

void UI_DanceBase_ApplyCtrl::OnInitializeItem(UI_CellApply& cell, int index) {
    PATCHABLE(UI_DanceBase_ApplyCtrl::OnInitializeItem, cell, index);
    // A cell whose index lies outside the list is hidden, which also clears what it showed when
    // the list has become shorter.
    if (index >= 0 && static_cast<size_t>(index) < applyList.size()) return cell.ShowUI(applyList[index]);
    cell.HideUI();
}

void UI_DanceBase_ApplyCtrl::OnApplySetClick() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::OnApplySetClick);
    UI_ApplySettingWnd::CreateWnd();
}

void UI_DanceBase_ApplyCtrl::OnRefreshClick() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::OnRefreshClick);
    // Only asks for the list; the cells keep showing the old copy until RefreshUI takes the new
    // one.
    Clients().CDanceClub().SendGetApplyList();
}

void UI_DanceBase_ApplyCtrl::OnAllAgreeClick() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::OnAllAgreeClick);
    // Sends one answer without any role ids, so the cells on screen have no say in which
    // applications it covers.
    Clients().CDanceClub().SendBatchReplyApply(true);
}

void UI_DanceBase_ApplyCtrl::OnAllRefuseClick() {
    PATCHABLE(UI_DanceBase_ApplyCtrl::OnAllRefuseClick);
    Clients().CDanceClub().SendBatchReplyApply(false);
}

}  // namespace Modules::UI
