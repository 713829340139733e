/// The members' vote for a new leader, once the leader has been away too long: the candidates with their votes, and
/// the player's one vote.
#pragma once

#include "features/club/DanceClubRecords.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UIWrapContentEyHelper;
}

namespace Engine {
class Sprite;
}

namespace Modules::Event {
struct GetVoteListResEventArgs;
struct VoteResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

class UI_CellVote final : public Component {
    REFLECTED(UI_CellVote, Component)

    void InitCell();
    void ShowUI(const DanceTroupeMemberVotePtr& vote);
    void HideUI();
    void SetVoteBtnState();
    void RefreshVoteCount(uint32_t votedRoleId);
    uint32_t RoleId() const;

private:
    void OnVoteClick();
    void OnClickOpenPlayerInfo(uint32_t role);

    uint32_t roleId = 0;
    /// The candidate's votes as the server sent them.
    uint32_t voteCount = 0;
    DanceTroupeMemberVotePtr record;

    Bound<UI_AvatarIcon> iconCtrl;
    Bound<Label> labName, labLevel, labDevote, labVoteCount, labVote;
    Bound<Node> btnVote;
    FIELDS(roleId, voteCount, iconCtrl, labName, labLevel, labDevote, labVoteCount, labVote, btnVote)
};

class UI_CampaignLeaderWnd final : public UIPanelBase {
    REFLECTED(UI_CampaignLeaderWnd, UIPanelBase)

    static void CreateWnd();

    /// The day on which the vote ends, as the tip names it.
    static std::string VoteEndDate(uint32_t openTime, uint32_t votingDays);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnInitializeItem(UI_CellVote& cell, int index);
    void OnGetVoteListRes(const Event::GetVoteListResEventArgs& event);
    void OnVoteRes(const Event::VoteResEventArgs& event);
    void OnCloseClick();

    std::vector<DanceTroupeMemberVotePtr> currVoteList;

    Bound<UIWrapContentEyHelper> wrapContent;
    Bound<Label> labTips;
    Bound<Node> btnClose;
    FIELDS(wrapContent, labTips, btnClose)
};

}  // namespace Modules::UI
