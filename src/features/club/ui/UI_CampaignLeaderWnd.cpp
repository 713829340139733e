/*
 * Shows the candidates of a leader vote in a recycling list and lets the player cast one vote.
 * Opening the window asks the server for the vote list and keeps the window unready until the
 * answer comes; the answer is copied into currVoteList, from which the cells are drawn as the list
 * asks for them. A click in a cell sends the vote through the club client, and the reply returns
 * to the window, which hands it to its cells. Whether and for whom the player has voted is kept in
 * the club client, not in the window.
 */
#include "features/club/ui/UI_CampaignLeaderWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr uint32_t kSecondsPerDay = 86400;

}  // namespace

// ---- A candidate

REFLECT(UI_CellVote);

// Wired here, once for each cell, and not in ShowUI, which runs again whenever the list reuses the
// cell for another candidate.
void UI_CellVote::InitCell() {
    PATCHABLE(UI_CellVote::InitCell);
    WhenClicked(btnVote, Bind(this, &UI_CellVote::OnVoteClick));
}

void UI_CellVote::ShowUI(const DanceTroupeMemberVotePtr& vote) {
    PATCHABLE(UI_CellVote::ShowUI, vote);
    if (!vote) return;
    record = vote;
    roleId = vote->m_nRoleID;
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    // The vote record is used only for the role and the number of votes; the name, level, picture
    // and contribution are read from the club's own member entry.
    const auto member = club.DanceClubInfo ? club.DanceClubInfo->GetMember(roleId) : nullptr;
    if (member) {
        labDevote->SetText(std::to_string(member->m_nTotalContribute));
        iconCtrl->ShowIcon(member->m_nRoleID, member->m_nHeadPhoto, member->m_nHeadFrame,
                           Bind(this, &UI_CellVote::OnClickOpenPlayerInfo));
        labName->SetText(Literal(member->m_strRoleName));
        labLevel->SetText(Utility::Text::FormatLv(member->m_nLevel));
    }
    voteCount = vote->m_nVotes;
    labVoteCount->SetText(Utility::Text::FormatLocalized("[87ADD6]得票: [-][39FDFF]{0}[-]", voteCount));
    SetVoteBtnState();
    GetNode().SetActive(true);
}

// Zero from CurrVoteRoleId means that no vote has been cast. After a vote for role 7, each cell
// that is refreshed turns its button black, but only the cell of role 7 changes its label to say
// so.
void UI_CellVote::SetVoteBtnState() {
    PATCHABLE(UI_CellVote::SetVoteBtnState);
    const uint32_t votedFor = Clients().CDanceClub().CurrVoteRoleId();
    if (const Handle<Sprite> sprite = btnVote->GetComponent<Sprite>()) {
        sprite->SetColor(votedFor != 0 ? Color::kBlack : Color::kWhite);
    }
    labVote->SetText(Localize(votedFor != 0 && votedFor == roleId ? "已投票" : "投票"));
}

void UI_CellVote::RefreshVoteCount(uint32_t votedRoleId) {
    PATCHABLE(UI_CellVote::RefreshVoteCount, votedRoleId);
    // voteCount stays at the number ShowUI drew, and that makes a repeat harmless. With 12 votes
    // drawn, the first event raises the record to 13 and shows 13; a second one finds 13 in the
    // record against 12 in voteCount, leaves the record alone and shows 13 again. The test for
    // zero passes over hidden cells.
    if (roleId != 0 && roleId == votedRoleId) {
        // The shown record counts the vote too, once, so that a redraw of the cell keeps it.
        if (record && record->m_nVotes == voteCount) record->m_nVotes = static_cast<uint16_t>(voteCount + 1);
        labVoteCount->SetText(Utility::Text::FormatLocalized("[87ADD6]得票: [-][39FDFF]{0}[-]", voteCount + 1));
    }
    SetVoteBtnState();
}

void UI_CellVote::OnVoteClick() {
    PATCHABLE(UI_CellVote::OnVoteClick);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // A black button still takes clicks, so the player who has voted gets a tip here and no second
    // request is sent.
    if (club.CurrVoteRoleId() != 0) {
        return UIMessageMgr::ShowMessageTips(Localize("您已经投票，不能再次投票!"));
    }
    if (roleId != 0) club.SendVote(roleId);
}

void UI_CellVote::OnClickOpenPlayerInfo(uint32_t role) {
    PATCHABLE(UI_CellVote::OnClickOpenPlayerInfo, role);
    AppInterface::UIModule->ShowPlayerInfoUI(role, false);
}

void UI_CellVote::HideUI() {
    PATCHABLE(UI_CellVote::HideUI);
    iconCtrl->HideIcon();
    record = nullptr;
    // A role of zero marks the cell as empty: OnVoteClick then sends nothing and RefreshVoteCount
    // adds no vote to it.
    roleId = 0;
    GetNode().SetActive(false);
}

// ---- The window

WINDOW(UI_CampaignLeaderWnd, ui_campaign_leader);

void UI_CampaignLeaderWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_CampaignLeaderWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_CampaignLeaderWnd>());
}

std::string UI_CampaignLeaderWnd::VoteEndDate(uint32_t openTime, uint32_t votingDays) {
    PATCHABLE_STATIC(UI_CampaignLeaderWnd::VoteEndDate, openTime, votingDays);
    // Worked out in double, so that neither the product nor the sum wraps as 32-bit numbers could.
    // A vote of 3 days adds 259200 seconds to openTime, and the day that moment falls on is the
    // one returned.
    const double end = static_cast<double>(openTime) + static_cast<double>(votingDays) * kSecondsPerDay;
    return Utility::ConvertTime::ConvertIntDateTime(end).ToString("yyyy-MM-dd");
}

void UI_CampaignLeaderWnd::InitWndOnAwake() {
    PATCHABLE(UI_CampaignLeaderWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_CampaignLeaderWnd::OnCloseClick));
}

void UI_CampaignLeaderWnd::Listen(Listening& on) {
    PATCHABLE(UI_CampaignLeaderWnd::Listen, on);
    on.Event(Bind(this, &UI_CampaignLeaderWnd::OnGetVoteListRes));
    on.Event(Bind(this, &UI_CampaignLeaderWnd::OnVoteRes));
}

void UI_CampaignLeaderWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CampaignLeaderWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Outside a club the list is refused, and the window would never show.
    if (!Clients().CDanceClub().IsJoinDanceClub()) return Close();
    // Holds the window back until OnGetVoteListRes has filled the list and sets it ready.
    set_ReadyShow(false);
    // The cells are made on the first showing only; later showings reuse them with the clicks
    // already wired.
    if (!wrapContent->WasInitPrefab()) {
        wrapContent->FillWith<UI_CellVote>(Bind(this, &UI_CampaignLeaderWnd::OnInitializeItem));
        for (UI_CellVote* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellVote>()) {
            cell->InitCell();
            cell->HideUI();
        }
    }
    Clients().CDanceClub().SendGetVoteList();
}

void UI_CampaignLeaderWnd::OnGetVoteListRes(const Event::GetVoteListResEventArgs& event) {
    PATCHABLE(UI_CampaignLeaderWnd::OnGetVoteListRes, event);
    // Must come before ShowItems, since OnInitializeItem reads the candidates from this copy.
    currVoteList = Clients().CDanceClub().CurrVoteList();
    wrapContent->ShowItems(currVoteList.size());
    // An opening time of zero means there is no end date to name, so the tip is hidden.
    labTips->GetNode().SetActive(event.OpenTime != 0);
    const auto& constants = Config_t_popular_config::Instance()->Array();
    if (event.OpenTime != 0 && !constants.empty()) {
        labTips->SetText(
            Utility::Text::FormatLocalized("{0} 5点，得票数最多的玩家，将自动成为团长",
                                           VoteEndDate(event.OpenTime, constants.front().f_DanceGroupVotingDay)));
    }
    set_ReadyShow(true);
}

void UI_CampaignLeaderWnd::OnInitializeItem(UI_CellVote& cell, int index) {
    PATCHABLE(UI_CampaignLeaderWnd::OnInitializeItem, cell, index);
    // An index outside the list hides the cell, so that currVoteList is not read beyond its ends
    // and no former candidate stays on show.
    if (index >= 0 && static_cast<size_t>(index) < currVoteList.size()) return cell.ShowUI(currVoteList[index]);
    cell.HideUI();
}

void UI_CampaignLeaderWnd::OnVoteRes(const Event::VoteResEventArgs& event) {
    PATCHABLE(UI_CampaignLeaderWnd::OnVoteRes, event);
    UIMessageMgr::ShowMessageTips(Localize("投票成功!"));
    // The event goes to the other candidates' cells as well, because their buttons change colour
    // too once the vote is cast.
    for (UI_CellVote* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellVote>()) {
        cell->RefreshVoteCount(event.VoteRoleId);
    }
}

void UI_CampaignLeaderWnd::OnCloseClick() {
    PATCHABLE(UI_CampaignLeaderWnd::OnCloseClick);
    Close();
}

void UI_CampaignLeaderWnd::OnHideWnd() {
    PATCHABLE(UI_CampaignLeaderWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    for (UI_CellVote* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellVote>()) cell->HideUI();
}

uint32_t UI_CellVote::RoleId() const {
    SCRIPT_CALLABLE(UI_CellVote::RoleId);
    return roleId;
}

}  // namespace Modules::UI
