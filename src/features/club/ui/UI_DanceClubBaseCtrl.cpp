/*
 * Hosts the five panels of the club tab and passes tab choices, refreshes and updates on to them.
 * Control meets in OnTagChooseHandle, which records the tab in currIndex and shows its panel; the
 * tab bar, ShowUI and RefreshUI all go through it. Some narrower updates check currIndex and skip
 * a panel that is not chosen, while those for applications, events and signing in reach their
 * panel on any tab. InitUI subscribes to the tab bar and CloseUI takes that subscription back.
 */
#include "features/club/ui/UI_DanceClubBaseCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_DanceBase_ApplyCtrl.h"
#include "features/club/ui/UI_DanceBase_EventCtrl.h"
#include "features/club/ui/UI_DanceBase_InfoCtrl.h"
#include "features/club/ui/UI_DanceBase_MemberCtrl.h"
#include "features/club/ui/UI_DanceBase_PostCtrl.h"
#include "types/RedPointType.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UI_TagManager.h"

namespace Modules::UI {
namespace {

constexpr int kDotDepth = 10;
const Vec3 kApplyDotPosition{40, 20, 0};

}  // namespace

REFLECT(UI_DanceClubBaseCtrl);

void UI_DanceClubBaseCtrl::InitUI() {
    PATCHABLE(UI_DanceClubBaseCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    // The applications' tab is marked while one waits for an answer.
    const auto& tabs = tagManager->TagArray();
    // Tabs are numbered from 1 and the array from 0.
    if (const size_t apply = kApplyTab - 1; apply < tabs.size() && tabs[apply].m_Cell) {
        UI_RedPoint::Create(tabs[apply].m_Cell->GetNode(), kDotDepth, kApplyDotPosition, SystemType::DanceClubSystem,
                            RedPointType::DanceClubSystem_Apply);
    }
    infoCtrl->InitUI();
    memberCtrl->InitUI();
    applyCtrl->InitUI();
    eventCtrl->InitUI();
    postCtrl->InitUI();
    RefreshApplyTagState();
    // Each showing of the window runs this again; the tab bar keeps one subscription of a callback.
    tagManager->onChooseHandle.Add(Bind(this, &UI_DanceClubBaseCtrl::OnTagChooseHandle));
    Clients().CDanceClub().SetApplyListRedPoint();
}

// The tab depends on the player's own right to answer applications, so this must run again when
// rights change; RefreshUI does so.
void UI_DanceClubBaseCtrl::RefreshApplyTagState() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshApplyTagState);
    const bool mayReply = Clients().CDanceClub().HasRight(LocalRole::RoleID(), eJurisdiction::ReplyApply);
    tagManager->SetTagStatus(kApplyTab, mayReply);
}

void UI_DanceClubBaseCtrl::ShowUI() {
    PATCHABLE(UI_DanceClubBaseCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    tagManager->SetSelectedIndex(kInfoTab);
    // Called directly, so the info panel shows without relying on the bar to report a choice made
    // in code.
    OnTagChooseHandle(kInfoTab);
}

void UI_DanceClubBaseCtrl::OnTagChooseHandle(int index) {
    PATCHABLE(UI_DanceClubBaseCtrl::OnTagChooseHandle, index);
    // Recorded even for an unknown index, which shows no panel and makes the updates that check
    // currIndex do nothing.
    currIndex = index;
    Client::ClientDanceClub& club = Clients().CDanceClub();
    switch (index) {
        case kInfoTab: return infoCtrl->ShowUI();
        case kMemberTab: return memberCtrl->ShowUI();
        // The panel shows at once, without waiting for the answer to the request; RefreshApplyList
        // can redraw it later.
        case kApplyTab: club.SendGetApplyList(); return applyCtrl->ShowUI();
        case kEventTab: club.SendGetRecord(); return eventCtrl->ShowUI();
        case kPostTab: return postCtrl->ShowUI();
        default: return;
    }
}

void UI_DanceClubBaseCtrl::RefreshUI() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    // Choosing the tab again also repeats its request on the applications and events tabs.
    // RefreshApplyList and RefreshEventPanel redraw those panels without sending one from here.
    OnTagChooseHandle(currIndex);
    RefreshApplyTagState();
}

void UI_DanceClubBaseCtrl::CloseUI() {
    PATCHABLE(UI_DanceClubBaseCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    infoCtrl->CloseUI();
    memberCtrl->CloseUI();
    applyCtrl->CloseUI();
    eventCtrl->CloseUI();
    postCtrl->CloseUI();
    // The binding is built anew, so its object and method must match those given in InitUI.
    tagManager->onChooseHandle.Remove(Bind(this, &UI_DanceClubBaseCtrl::OnTagChooseHandle));
}

void UI_DanceClubBaseCtrl::ChangeName(const std::string& name) {
    PATCHABLE(UI_DanceClubBaseCtrl::ChangeName, name);
    // On another tab the change is skipped here; choosing the info tab runs its ShowUI again.
    if (currIndex == kInfoTab) infoCtrl->ChangeNameRes(name);
}

void UI_DanceClubBaseCtrl::ChangeAnno(const std::string& anno) {
    PATCHABLE(UI_DanceClubBaseCtrl::ChangeAnno, anno);
    if (currIndex == kInfoTab) infoCtrl->ChangeAnnoRes(anno);
}

void UI_DanceClubBaseCtrl::RefreshApplyList() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshApplyList);
    applyCtrl->RefreshUI();
}

void UI_DanceClubBaseCtrl::RefreshRightPanel() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshRightPanel);
    // False makes the posts list go through RefreshItems instead of ShowItems, which opening the
    // tab uses.
    if (currIndex == kPostTab) postCtrl->RefreshPanel(false);
    if (currIndex == kMemberTab) memberCtrl->RefreshPanel(false);
}

void UI_DanceClubBaseCtrl::RefreshMemberPanel() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshMemberPanel);
    if (currIndex == kMemberTab) memberCtrl->RefreshUI();
}

void UI_DanceClubBaseCtrl::RefreshEventPanel() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshEventPanel);
    eventCtrl->RefreshUI();
}

void UI_DanceClubBaseCtrl::RefreshSign() {
    PATCHABLE(UI_DanceClubBaseCtrl::RefreshSign);
    infoCtrl->SigninRes();
}

int UI_DanceClubBaseCtrl::CurrIndex() const {
    SCRIPT_CALLABLE(UI_DanceClubBaseCtrl::CurrIndex);
    return currIndex;
}

}  // namespace Modules::UI
