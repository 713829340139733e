/// The members tab of the club tab: every member with their post, contributions and when they were last here, the
/// club-wide buttons the player's post allows, and for each member a row of actions that the player opens on them.
#pragma once

#include <optional>

#include "data/tables/Config_t_popular_config.h"
#include "features/club/DanceClubViews.h"
#include "features/club/ui/DanceClubPanelBase.h"

namespace Common {
class UIWrapContentEyHelper;
}

namespace Engine {
class Label;
class Grid;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;
class UI_DanceBase_MemberCtrl;

class UI_CellMember final : public Component {
    REFLECTED(UI_CellMember, Component)

    void ShowUI(const Client::RedefineDanceTroupeMemberPtr& wrapper, Handle<UI_DanceBase_MemberCtrl> owner);
    void HideUI();
    void SetBtnStatus(bool isSelfMember);
    void SetBtnPanelStatus(bool showButtons);
    void SetMemberStatus(bool selected);
    /// The member shown; null when the cell is hidden.
    const DanceTroupeMemberPtr& Member() const;

private:
    void OnShrinkClick();
    void OnBackClick();
    void OnInfoClick();
    void OnChatClick();
    void OnAddFriendClick();
    void OnPostClick();
    void OnRemoveClick();
    /// The answer to the box, for the member that the box named.
    static void OnRemoveOkClick(uint32_t roleId);
    void OnClickOpenPlayerInfo(uint32_t roleId);

    Client::RedefineDanceTroupeMemberPtr member;
    DanceTroupeMemberPtr memberInfo;
    Handle<UI_DanceBase_MemberCtrl> tab;
    bool isSelf = false;
    bool isInit = false;

    Bound<Sprite> spritePost;
    Bound<UI_AvatarIcon> iconCtrl;
    Bound<Label> labName, labLevel, labOnline, labWeekDevote, labTotalDevote, labJoinTime;
    Bound<Node> infoRoot, btnRoot, btnShrink, btnInfo, btnChat, btnAddFriend, btnPost, btnRemove, btnBack;
    Bound<Grid> btnGrid;
    FIELDS(isSelf, isInit, spritePost, iconCtrl, labName, labLevel, labOnline, labWeekDevote, labTotalDevote,
           labJoinTime, infoRoot, btnRoot, btnShrink, btnInfo, btnChat, btnAddFriend, btnPost, btnRemove, btnBack,
           btnGrid)
};

class UI_DanceBase_MemberCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceBase_MemberCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void RefreshPanel(bool reset);

    /// Opens or closes the action row of the cell's member; every other member's row closes.
    void OnCellMemberClick(UI_CellMember& cell, bool show);

    /// Whether the leader has been away long enough for the members to vote for another: offline, and gone for at
    /// least that many days of server time.
    static bool MayCampaign(const DanceTroupeMember& leader, int64_t serverTime, uint32_t outlineDays);

private:
    void ShowButtons(bool withCampaign);
    void OnInitializeItem(UI_CellMember& cell, int index);
    void OnDismissClick();
    void DismissOkClick();
    void OnTransferClick();
    void OnSendMailClick();
    void OnQuitClick();
    void OnQuitOkClick();
    void OnCampaignClick();

    std::vector<Client::RedefineDanceTroupeMemberPtr> currMemberList;
    std::optional<Item_t_popular_config> config;
    /// The role whose actions were opened last; 0 for none.
    uint32_t currMember = 0;

    Bound<UIWrapContentEyHelper> wrapContent;
    Bound<Node> btnDismiss, btnTransfer, btnSendMail, btnQuit, btnCampaign;
    Bound<Grid> btnGrid;
    FIELDS(currMember, wrapContent, btnDismiss, btnTransfer, btnSendMail, btnQuit, btnCampaign, btnGrid)
};

}  // namespace Modules::UI
