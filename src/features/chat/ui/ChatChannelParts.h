/// Two parts of the chat window: the badge that counts lines that arrived below what the player reads, and the menu
/// that a tap on another player's head icon in a line opens.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/PlayerBaseInfo.h"

namespace Engine {
class Label;
}

namespace Common {
class DynamicFlexibleSizeScrollView;
}

namespace Modules::UI {

class UI_ChatChannelWnd;

class UI_UnreadPanel final : public Component {
    REFLECTED(UI_UnreadPanel, Component)

    int UnreadCount() const;
    void UnreadCount(int count);
    void AddUnread();
    void OnUnreadCountChange();
    /// The list reached its newest line.
    void OnDragOnBottom();
    void OnBtnClick();

    Handle<Node> UnreadPanel;
    Handle<Node> UnreadBtn;
    Handle<Label> UnreadLabel;
    Handle<DynamicFlexibleSizeScrollView> DSV;
    FIELDS(UnreadPanel, UnreadBtn, UnreadLabel, DSV)

private:
    void OnCreate() override;
    void OnEnable() override;

    int unreadCount = 0;
};

class UI_TargetMenu final : public Component {
    REFLECTED(UI_TargetMenu, Component)

    /// Opens at that world position for the player, over the chat window.
    void Show(float x, float y, float z, const PlayerBaseInfo& player, UI_ChatChannelWnd& window);
    void TalkTo();
    void OnAddFriendClick();
    void OnGetPersonalClick();
    void OnAddBlackListClick();
    void OnMaskClick();

    Handle<Node> GotWhisper, GotFriend, PersonalInfo, AddBlackList, Mask;
    std::vector<Handle<Node>> SortList;
    FIELDS(GotWhisper, GotFriend, PersonalInfo, AddBlackList, Mask, SortList)

private:
    void OnCreate() override;
    void Close();

    Handle<UI_ChatChannelWnd> Parent;
    PlayerBaseInfo RoleSnap;
};

}  // namespace Modules::UI
