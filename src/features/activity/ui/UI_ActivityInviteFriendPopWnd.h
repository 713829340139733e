/// The pop-up in which the player picks a friend as the target of an event's gift: the player's friends, less the roles
/// that the caller leaves out, five to a row, online ones first. The caller's window flag decides the texts, what a
/// tap on a friend does and what the confirm sends.
#pragma once

#include <vector>

#include "features/friend/FriendData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UIWrapContentHelper;
}

namespace Modules::Event {
struct ActivityTurnRoundEventAgrs;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

/// One friend of the picker. Its tick follows the event's selection, never a state of its own.
class UI_Cell_Friend_Invite final : public Component {
    REFLECTED(UI_Cell_Friend_Invite, Component)

public:
    /// `selectionChanged` is what the selection calls when it moves on from this friend.
    void Show(const Client::FriendDataPtr& friendData, UIFlag flag, Action<> selectionChanged);
    void Hide();
    /// Unticks the cell.
    void Clear();
    /// Ticks the cell when its friend is the one selected.
    void RefreshTick();

    bool IsTicked() const;
    uint32_t RoleID() const;

    Bound<Label> mLableName, mLabelLv, mOnLineTag;
    Bound<UI_AvatarIcon> mHeadIcon;
    Bound<Node> mVipLevel, mToggle, mToggleSign;
    FIELDS(mLableName, mLabelLv, mOnLineTag, mHeadIcon, mVipLevel, mToggle, mToggleSign)

private:
    void OnCreate() override;
    void SetInfo(const Client::FriendDataPtr& friendData);
    void BingoMode(const Client::FriendDataPtr& friendData);
    void SetTicked(bool ticked);
    void OnClickToggle();

    Client::FriendDataPtr mFriend;
    UIFlag mFlag = UIFlag::none;
    Handle<UI_VipLevel> mVipTag;
    bool mCurActivie = false;
    Action<> UpdateAct;
};

/// One row of five friends.
class UI_Cell_Invite_Group_Buy final : public Component {
    REFLECTED(UI_Cell_Invite_Group_Buy, Component)

public:
    /// Cell i shows friend `first` + i, and is hidden past the end of the list.
    void Init(size_t first, const std::vector<Client::FriendDataPtr>& friends, UIFlag flag, const Action<>& changed);
    void Clear();
    void RefreshTicks();

    std::vector<Handle<UI_Cell_Friend_Invite>> arrayItems;
    FIELDS(arrayItems)
};

class UI_ActivityInviteFriendPopWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityInviteFriendPopWnd, UIPanelBase)

public:
    static constexpr size_t kFriendsPerRow = 5;

    /// Opens the picker for the caller's window, leaving out the roles named.
    static void CreatUI(UIFlag flag, const std::vector<uint32_t>& excluded);
    /// The friends to list: those not left out, online ones first, each group in the friend system's order.
    static std::vector<Client::FriendDataPtr> Listed(const std::vector<Client::FriendDataPtr>& friends,
                                                     const std::vector<uint32_t>& excluded);

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    const std::vector<Client::FriendDataPtr>& FriendList() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    void ShowFriends();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void RefreshTicks();
    void OnClickInvite();
    void AllInit(const Event::ActivityTurnRoundEventAgrs& event);

    static UIFlag mFlag;
    static std::vector<uint32_t> mFriendIdList;

    std::vector<Client::FriendDataPtr> friendList;
    UITemplateAssetBundleItem cellAsset{"friend_cell_root"};
    std::vector<Handle<UI_Cell_Invite_Group_Buy>> cellRowList;

    Bound<Label> mTitle, mBtnLab;
    Bound<Node> mCloseBtn, mInviteBtn, mFriendRoot;
    Bound<UIWrapContentHelper> warpContent;
    FIELDS(mTitle, mBtnLab, mCloseBtn, mInviteBtn, mFriendRoot, warpContent)
};

}  // namespace Modules::UI
