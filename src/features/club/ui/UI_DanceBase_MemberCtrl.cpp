/*
 * Lists the club's members in recycled cells and offers the actions on each member and on the club
 * as a whole. The tab holds the list in currMemberList; wrapContent asks OnInitializeItem to fill
 * a cell for an index, and the cell keeps the member's wrapper and a handle to the tab. Which
 * member has its buttons open is marked in the wrapper, not in the cell, because cells pass from
 * one member to another. A click in a cell therefore goes to the tab's OnCellMemberClick, which
 * closes the others. Removing a member, quitting and dismissing go through a confirmation box
 * before anything is sent.
 */
#include "features/club/ui/UI_DanceBase_MemberCtrl.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_AssignPostWnd.h"
#include "features/club/ui/UI_CampaignLeaderWnd.h"
#include "features/club/ui/UI_DanceClubMailWnd.h"
#include "features/club/ui/UI_TransferLeaderWnd.h"
#include "features/friend/ClientFriend.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {
namespace {

constexpr int32_t kChatDepth = 30;
// A double, so that days away are counted with their fraction.
constexpr double kSecondsPerDay = 86400;

// Asks the club's own posts first and falls back to the table for ids 1 to 3. The result is empty
// when neither knows the post, and the caller then hides the icon.
std::string PostIconOf(const DanceTroupeMember& member) {
    if (const auto post = Clients().CDanceClub().GetPostInfoById(member.m_nPostID)) {
        return Utility::Text::Format(Client::ClientDanceClub::postIconPath, post->m_nIcon);
    }
    if (member.m_nPostID >= 1 && member.m_nPostID <= 3) {
        if (const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(member.m_nPostID))
            return Utility::Text::Format(Client::ClientDanceClub::postIconPath, row->f_PositionIcon);
    }
    return {};
}

// Month and day are not padded: the fifth of March 2024 reads 2024-3-5.
std::string DateOf(uint32_t seconds) {
    const DateTime date = Utility::ConvertTime::ConvertIntDateTime(seconds);
    return Utility::Text::Format("{0}-{1}-{2}", date.Year(), date.Month(), date.Day());
}

}  // namespace

// ---- A member

REFLECT(UI_CellMember);

void UI_CellMember::ShowUI(const Client::RedefineDanceTroupeMemberPtr& wrapper, Handle<UI_DanceBase_MemberCtrl> owner) {
    PATCHABLE(UI_CellMember::ShowUI, wrapper, owner);
    // A cell is shown again for each member it passes to, so the clicks are bound on the first
    // call only. The handlers read the cell's current member, which is why one binding serves them
    // all.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnShrink, Bind(this, &UI_CellMember::OnShrinkClick));
        WhenClicked(btnBack, Bind(this, &UI_CellMember::OnBackClick));
        WhenClicked(btnInfo, Bind(this, &UI_CellMember::OnInfoClick));
        WhenClicked(btnChat, Bind(this, &UI_CellMember::OnChatClick));
        WhenClicked(btnAddFriend, Bind(this, &UI_CellMember::OnAddFriendClick));
        WhenClicked(btnPost, Bind(this, &UI_CellMember::OnPostClick));
        WhenClicked(btnRemove, Bind(this, &UI_CellMember::OnRemoveClick));
    }
    // An entry without member data hides the cell, which also drops the member shown before.
    if (!wrapper || !wrapper->memberInfo) return HideUI();
    member = wrapper;
    tab = owner;
    memberInfo = wrapper->memberInfo;
    const DanceTroupeMember& shown = *memberInfo;

    const std::string icon = PostIconOf(shown);
    // Switched both ways, as the cell may have shown a member with another post, or with none,
    // before this one.
    spritePost->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) spritePost->SetSpriteName(icon);
    labWeekDevote->SetText(std::to_string(shown.m_nContribute));
    labTotalDevote->SetText(std::to_string(shown.m_nTotalContribute));
    labJoinTime->SetText(DateOf(shown.m_nInTime));
    // Remembered for OnInfoClick, which opens the player's own page differently from another's.
    isSelf = LocalRole::IsSelf(shown.m_nRoleID);
    iconCtrl->ShowIcon(shown.m_nRoleID, shown.m_nHeadPhoto, shown.m_nHeadFrame,
                       Bind(this, &UI_CellMember::OnClickOpenPlayerInfo));
    labName->SetText(Literal(shown.m_strRoleName));
    labLevel->SetText(Utility::Text::FormatLv(shown.m_nLevel));
    SetBtnStatus(isSelf);
    labOnline->SetText(shown.m_bOnline
                           ? Localize("[39FDFF]在线[-]")
                           : Utility::Text::Format("[FF2668]{0}[-]",
                                                   Utility::LocalizationText::GetPlayerLeftTime(shown.m_nOfflineTime)));
    // Restores the open or closed state from the wrapper, so a member whose buttons were open has
    // them open again after being scrolled out and back.
    SetBtnPanelStatus(wrapper->isSelect);
    GetNode().SetActive(true);
}

// Decides which of the four action buttons the player gets for this member; on the player's own
// row all four are hidden.
void UI_CellMember::SetBtnStatus(bool isSelfMember) {
    PATCHABLE(UI_CellMember::SetBtnStatus, isSelfMember);
    for (const Bound<Node>& button : {btnChat, btnAddFriend, btnPost, btnRemove}) button->SetActive(!isSelfMember);
    // Chat needs no right and stays as the loop left it; the other three are decided one by one.
    if (!isSelfMember && memberInfo) {
        const Client::ClientDanceClub& club = Clients().CDanceClub();
        const uint32_t self = LocalRole::RoleID();
        btnRemove->SetActive(club.HasRight(self, eJurisdiction::KickMember));
        btnPost->SetActive(club.HasRight(self, eJurisdiction::AssignPost));
        btnAddFriend->SetActive(!Clients().CFriend().IsFriend(memberInfo->m_nRoleID));
        // Comes after the rights and overrides them: nobody gets to remove the leader or assign
        // the leader a post, whatever rights they hold.
        if (club.CheckIsLeader(memberInfo->m_nRoleID)) {
            btnPost->SetActive(false);
            btnRemove->SetActive(false);
        }
    }
    // Laid out last, once it is settled which buttons show.
    btnGrid->Reposition();
}

// The buttons and the member's figures are alternatives: exactly one of the two roots is active.
void UI_CellMember::SetBtnPanelStatus(bool showButtons) {
    PATCHABLE(UI_CellMember::SetBtnPanelStatus, showButtons);
    btnRoot->SetActive(showButtons);
    infoRoot->SetActive(!showButtons);
}

void UI_CellMember::SetMemberStatus(bool selected) {
    PATCHABLE(UI_CellMember::SetMemberStatus, selected);
    if (member) member->isSelect = selected;
}

// Opens this member's buttons. The cell does not switch its own panel; the tab does so for every
// cell, which closes the one open before.
void UI_CellMember::OnShrinkClick() {
    PATCHABLE(UI_CellMember::OnShrinkClick);
    if (!member || !tab) return;
    member->isSelect = true;
    tab->OnCellMemberClick(*this, true);
}

void UI_CellMember::OnBackClick() {
    PATCHABLE(UI_CellMember::OnBackClick);
    // A hidden cell has no member, so a late click on it does nothing.
    if (!member || !tab) return;
    member->isSelect = false;
    tab->OnCellMemberClick(*this, false);
}

void UI_CellMember::OnInfoClick() {
    PATCHABLE(UI_CellMember::OnInfoClick);
    if (!memberInfo) return;
    // The player's own page is asked for with role id 0 and the flag set, another's by role id.
    isSelf ? AppInterface::UIModule->ShowPlayerInfoUI(0, true)
           : AppInterface::UIModule->ShowPlayerInfoUI(memberInfo->m_nRoleID, false);
}

void UI_CellMember::OnChatClick() {
    PATCHABLE(UI_CellMember::OnChatClick);
    if (memberInfo) UI_ChatChannelWnd::Create(*memberInfo, kChatDepth);
}

void UI_CellMember::OnAddFriendClick() {
    PATCHABLE(UI_CellMember::OnAddFriendClick);
    if (memberInfo)
        Clients().CFriend().SendMsgFriendApply(memberInfo->m_nRoleID, memberInfo->m_nSex, memberInfo->m_strRoleName);
}

void UI_CellMember::OnPostClick() {
    PATCHABLE(UI_CellMember::OnPostClick);
    if (memberInfo) UI_AssignPostWnd::CreateWnd(memberInfo);
}

void UI_CellMember::OnRemoveClick() {
    PATCHABLE(UI_CellMember::OnRemoveClick);
    if (!memberInfo) return;
    // The box names one member, and its answer stays with that member whatever the cell shows by then.
    const uint32_t roleId = memberInfo->m_nRoleID;
    UIMessageMgr::ShowMessageBoxOKCancel(
        Utility::Text::FormatLocalized("您确定要将{0}从舞团中开除么?", Literal(memberInfo->m_strRoleName)),
        Unowned([roleId] { UI_CellMember::OnRemoveOkClick(roleId); }));
}

void UI_CellMember::OnRemoveOkClick(uint32_t roleId) {
    PATCHABLE_STATIC(UI_CellMember::OnRemoveOkClick, roleId);
    Clients().CDanceClub().SendKickedMember(roleId);
}

void UI_CellMember::OnClickOpenPlayerInfo(uint32_t roleId) {
    PATCHABLE(UI_CellMember::OnClickOpenPlayerInfo, roleId);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

// Releases the member as well as hiding the node. Member() is null from then on, and
// OnCellMemberClick uses that to pass over unused cells.
void UI_CellMember::HideUI() {
    PATCHABLE(UI_CellMember::HideUI);
    iconCtrl->HideIcon();
    member = nullptr;
    memberInfo = nullptr;
    GetNode().SetActive(false);
}

// ---- The tab

REFLECT(UI_DanceBase_MemberCtrl);

// Whether the leader has been away long enough for others to campaign for the post; a leader who
// is online never counts as away.
bool UI_DanceBase_MemberCtrl::MayCampaign(const DanceTroupeMember& leader, int64_t serverTime, uint32_t outlineDays) {
    PATCHABLE_STATIC(UI_DanceBase_MemberCtrl::MayCampaign, leader, serverTime, outlineDays);
    if (leader.m_bOnline) return false;
    const double daysAway = static_cast<double>(serverTime - int64_t{leader.m_nOfflineTime}) / kSecondsPerDay;
    // With a limit of 3 days, 259200 seconds away is exactly 3 and qualifies, while 250000 is
    // about 2.89 and does not.
    return daysAway >= outlineDays;
}

void UI_DanceBase_MemberCtrl::InitUI() {
    PATCHABLE(UI_DanceBase_MemberCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    WhenClicked(btnDismiss, Bind(this, &UI_DanceBase_MemberCtrl::OnDismissClick));
    WhenClicked(btnTransfer, Bind(this, &UI_DanceBase_MemberCtrl::OnTransferClick));
    WhenClicked(btnSendMail, Bind(this, &UI_DanceBase_MemberCtrl::OnSendMailClick));
    WhenClicked(btnQuit, Bind(this, &UI_DanceBase_MemberCtrl::OnQuitClick));
    WhenClicked(btnCampaign, Bind(this, &UI_DanceBase_MemberCtrl::OnCampaignClick));
    currMemberList = Clients().CDanceClub().GetMemberList(true);
    const auto& constants = Config_t_popular_config::Instance()->Array();
    // A copy of the first row, or nothing when the table is empty; ShowButtons then leaves the
    // campaign button alone.
    config = constants.empty() ? std::nullopt : std::optional(constants.front());
    // The cells are created once. They start hidden and get their members when ShowUI or
    // RefreshPanel gives the list its count.
    if (!wrapContent->WasInitPrefab()) {
        wrapContent->FillWith<UI_CellMember>(Bind(this, &UI_DanceBase_MemberCtrl::OnInitializeItem));
        for (UI_CellMember* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellMember>()) cell->HideUI();
    }
}

// Sets the club-wide buttons by the player's standing. The leader can dismiss or transfer the club
// but not quit it; for everyone else it is the other way round.
void UI_DanceBase_MemberCtrl::ShowButtons(bool withCampaign) {
    PATCHABLE(UI_DanceBase_MemberCtrl::ShowButtons, withCampaign);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    const bool isLeader = club.IsLeader();
    btnDismiss->SetActive(isLeader);
    btnTransfer->SetActive(isLeader);
    btnSendMail->SetActive(club.HasRight(LocalRole::RoleID(), eJurisdiction::SendMail));
    btnQuit->SetActive(!isLeader);
    // With withCampaign false the campaign button keeps its state: RefreshPanel passes false, so
    // that button is decided only in ShowUI.
    if (withCampaign && config) {
        const auto leader = club.LeaderInfo();
        // Without a known leader there is nobody to replace, and the button is hidden.
        btnCampaign->SetActive(leader && MayCampaign(*leader, LocalRole::ServerTime(), config->f_LeaderOutlineDay));
    }
    btnGrid->Reposition();
}

void UI_DanceBase_MemberCtrl::ShowUI() {
    PATCHABLE(UI_DanceBase_MemberCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    ShowButtons(true);
    // The list is replaced before the count is handed on, because OnInitializeItem looks members
    // up in currMemberList by index.
    currMemberList = Clients().CDanceClub().GetMemberList(true);
    currMember = 0;
    wrapContent->ShowItems(currMemberList.size());
}

// Reloads the members after a change. Either branch gets the new count; reset chooses between
// showing the list anew and refreshing the items in place.
void UI_DanceBase_MemberCtrl::RefreshPanel(bool reset) {
    PATCHABLE(UI_DanceBase_MemberCtrl::RefreshPanel, reset);
    ShowButtons(false);
    currMemberList = Clients().CDanceClub().GetMemberList(true);
    currMember = 0;
    reset ? wrapContent->ShowItems(currMemberList.size()) : wrapContent->RefreshItems(currMemberList.size());
}

void UI_DanceBase_MemberCtrl::RefreshUI() {
    PATCHABLE(UI_DanceBase_MemberCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    RefreshPanel(true);
}

void UI_DanceBase_MemberCtrl::OnInitializeItem(UI_CellMember& cell, int index) {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnInitializeItem, cell, index);
    // The sign is tested first, since -1 cast to size_t would be a huge number. An index outside
    // the list hides its cell, so no former member stays visible there.
    if (index >= 0 && static_cast<size_t>(index) < currMemberList.size()) {
        return cell.ShowUI(currMemberList[index], Handle<UI_DanceBase_MemberCtrl>(this));
    }
    cell.HideUI();
}

void UI_DanceBase_MemberCtrl::OnCellMemberClick(UI_CellMember& cell, bool show) {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnCellMemberClick, cell, show);
    // Copied as a number before the loops start; 0 stands for a cell without a member.
    const uint32_t clicked = cell.Member() ? cell.Member()->m_nRoleID : 0;
    // The mark lives in the members' wrappers, so at most one member shows its buttons, whatever the cells show.
    for (const Client::RedefineDanceTroupeMemberPtr& wrapper : currMemberList) {
        wrapper->isSelect = show && wrapper->memberInfo && wrapper->memberInfo->m_nRoleID == clicked;
    }
    // Holds the role id of the member whose buttons are open, 0 when none is.
    currMember = show ? clicked : 0;
    // The loop above changed the marks, but visible cells do not watch them, so each one holding a
    // member is switched here.
    for (UI_CellMember* shown : wrapContent->GetNode().GetComponentsInTree<UI_CellMember>()) {
        if (!shown->Member()) continue;
        const bool open = show && shown->Member()->m_nRoleID == clicked;
        shown->SetMemberStatus(open);
        shown->SetBtnPanelStatus(open);
    }
}

void UI_DanceBase_MemberCtrl::OnDismissClick() {
    // Nothing is sent from here; the request goes out from DismissOkClick once the player has
    // confirmed.
    PATCHABLE(UI_DanceBase_MemberCtrl::OnDismissClick);
    UIMessageMgr::ShowMessageBoxOKCancel(
        Localize("解散舞团后将不可恢复，所有舞团建设资源将不退还，所有成员将回归无舞团状态"),
        Bind(this, &UI_DanceBase_MemberCtrl::DismissOkClick));
}

void UI_DanceBase_MemberCtrl::DismissOkClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::DismissOkClick);
    Clients().CDanceClub().SendDismissDanceTroupe();
}

void UI_DanceBase_MemberCtrl::OnTransferClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnTransferClick);
    UI_TransferLeaderWnd::CreateWnd();
}

void UI_DanceBase_MemberCtrl::OnSendMailClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnSendMailClick);
    UI_DanceClubMailWnd::CreateWnd();
}

void UI_DanceBase_MemberCtrl::OnQuitClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnQuitClick);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("确定要退出当前舞团吗?"),
                                         Bind(this, &UI_DanceBase_MemberCtrl::OnQuitOkClick));
}

// Runs on the OK of the box that OnQuitClick opens.
void UI_DanceBase_MemberCtrl::OnQuitOkClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnQuitOkClick);
    Clients().CDanceClub().SendQuitDanceTroupe();
}

void UI_DanceBase_MemberCtrl::OnCampaignClick() {
    PATCHABLE(UI_DanceBase_MemberCtrl::OnCampaignClick);
    UI_CampaignLeaderWnd::CreateWnd();
}

// A reference to the cell's own pointer: it is null after HideUI and turns to another member when
// the cell is filled again, so copy the role id if it is needed later.
const DanceTroupeMemberPtr& UI_CellMember::Member() const {
    SCRIPT_CALLABLE(UI_CellMember::Member);
    return memberInfo;
}

}  // namespace Modules::UI
