#include "features/chat/ui/ChatChannelParts.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"

namespace Modules::UI {

namespace {

/// How far right of the head icon the menu's middle lies, and how far from the window's middle it may go up or down.
constexpr float kBesideIcon = 140;
constexpr float kLowestCentre = 220;

}  // namespace

REFLECT(UI_UnreadPanel);
REFLECT(UI_TargetMenu);

// ---- The unread badge

void UI_UnreadPanel::OnCreate() {
    PATCHABLE(UI_UnreadPanel::OnCreate);
    if (UnreadBtn) WhenClicked(*UnreadBtn, Bind(this, &UI_UnreadPanel::OnBtnClick));
    OnUnreadCountChange();
}

void UI_UnreadPanel::OnEnable() {
    PATCHABLE(UI_UnreadPanel::OnEnable);
    if (DSV) DSV->DragOnBottom = Bind(this, &UI_UnreadPanel::OnDragOnBottom);
}

void UI_UnreadPanel::UnreadCount(int count) {
    PATCHABLE(UI_UnreadPanel::UnreadCount, count);
    unreadCount = count;
    OnUnreadCountChange();
}

void UI_UnreadPanel::AddUnread() {
    PATCHABLE(UI_UnreadPanel::AddUnread);
    UnreadCount(unreadCount + 1);
}

void UI_UnreadPanel::OnUnreadCountChange() {
    PATCHABLE(UI_UnreadPanel::OnUnreadCountChange);
    if (UnreadPanel) UnreadPanel->SetActive(unreadCount != 0);
    if (unreadCount != 0 && UnreadLabel) UnreadLabel->SetText(std::to_string(unreadCount));
}

void UI_UnreadPanel::OnDragOnBottom() {
    PATCHABLE(UI_UnreadPanel::OnDragOnBottom);
    UnreadCount(0);
}

void UI_UnreadPanel::OnBtnClick() {
    PATCHABLE(UI_UnreadPanel::OnBtnClick);
    if (DSV) DSV->Move2Bottom();
}

// ---- The player menu

void UI_TargetMenu::OnCreate() {
    PATCHABLE(UI_TargetMenu::OnCreate);
    if (GotWhisper) WhenClicked(*GotWhisper, Bind(this, &UI_TargetMenu::TalkTo));
    if (GotFriend) WhenClicked(*GotFriend, Bind(this, &UI_TargetMenu::OnAddFriendClick));
    if (PersonalInfo) WhenClicked(*PersonalInfo, Bind(this, &UI_TargetMenu::OnGetPersonalClick));
    if (AddBlackList) WhenClicked(*AddBlackList, Bind(this, &UI_TargetMenu::OnAddBlackListClick));
    if (Mask) WhenClicked(*Mask, Bind(this, &UI_TargetMenu::OnMaskClick));
}

void UI_TargetMenu::Show(float x, float y, float z, const PlayerBaseInfo& player, UI_ChatChannelWnd& window) {
    PATCHABLE(UI_TargetMenu::Show, x, y, z, player, window);
    GetNode().SetPosition({x, y, z});
    // Beside the head icon, and wholly inside the chat window however low the line is.
    Vec3 local = GetNode().LocalPosition() + Vec3(kBesideIcon, 0, 0);
    local.y = std::clamp(local.y, -kLowestCentre, kLowestCentre);
    GetNode().SetLocalPosition(local);
    Parent = Handle<UI_ChatChannelWnd>(&window);
    RoleSnap = player;
    if (GotFriend) GotFriend->SetActive(!Clients().CFriend().IsFriend(player.m_nRoleID));
    if (AddBlackList) AddBlackList->SetActive(!Clients().CFriend().IsInBlackList(player.m_nRoleID));
    GetNode().SetActive(true);
}

void UI_TargetMenu::TalkTo() {
    PATCHABLE(UI_TargetMenu::TalkTo);
    if (Parent) Parent->WhisperTo(RoleSnap);
    Close();
}

void UI_TargetMenu::OnAddFriendClick() {
    PATCHABLE(UI_TargetMenu::OnAddFriendClick);
    Clients().CFriend().SendMsgFriendApply(RoleSnap.m_nRoleID, RoleSnap.m_nSex, RoleSnap.m_strRoleName);
    Close();
}

void UI_TargetMenu::OnGetPersonalClick() {
    PATCHABLE(UI_TargetMenu::OnGetPersonalClick);
    UI_OtherPlayerInfo::CreateWnd(RoleSnap.m_nRoleID, UIFlag::ui_chat_channel);
    Close();
}

void UI_TargetMenu::OnAddBlackListClick() {
    PATCHABLE(UI_TargetMenu::OnAddBlackListClick);
    Clients().CFriend().AddInBlackList(RoleSnap.m_nRoleID, RoleSnap.m_strRoleName);
    Close();
}

void UI_TargetMenu::OnMaskClick() {
    PATCHABLE(UI_TargetMenu::OnMaskClick);
    Close();
}

void UI_TargetMenu::Close() {
    PATCHABLE(UI_TargetMenu::Close);
    GetNode().SetActive(false);
}

int UI_UnreadPanel::UnreadCount() const {
    PATCHABLE(UI_UnreadPanel::UnreadCount);
    return unreadCount;
}

}  // namespace Modules::UI
