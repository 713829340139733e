/*
 * Fills a window with another player's partner and kinfolk, each place being a cell that is empty
 * or keeps its own copy of one record. CreateWnd passes the player to OnShow, which draws that
 * player, empties the cells and asks the family system for the members; the answer comes back as
 * an event and fills the cells. A touch on a cell's avatar opens a small menu, and the choice made
 * there returns to the cell, which closes this window and the player info window before it opens
 * the home or the chat.
 */
#include "features/family/ui/UI_OtherKinfolkWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerData.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/KinfolkFaces.h"
#include "features/family/ui/UI_KinfolkBtnWnd.h"
#include "ui/UIModule.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Of the private chat that the choice opens.
constexpr int32_t kChatDepth = 30;

}  // namespace

REFLECT(UI_CellOtherKinfolk);

void UI_CellOtherKinfolk::Show(const KinfolkBaseInfo* record) {
    PATCHABLE(UI_CellOtherKinfolk::Show, record);
    noKinfolk->SetActive(record == nullptr);
    kinfolkRoot->SetActive(record != nullptr);
    if (!record) {
        // Dropping the record also disarms OnChoice, so a menu opened for the former kinfolk does
        // nothing once the place is empty.
        kinfolkInfo.reset();
        avatarIcon->HideIcon();
        return;
    }
    // A copy is needed: the answer handler passes pointers into a vector that is gone when it
    // returns, while the click and the menu choice come later.
    kinfolkInfo = *record;
    avatarIcon->ShowIcon(record->m_nRoleID, record->m_nHeadPhoto, record->m_nHeadFrame,
                         Bind(this, &UI_CellOtherKinfolk::OnAvatarClick));
    Utility::SetVipRoleNameColor(*labName, record->m_nNameColor, record->m_strRoleName);
    spriteSex->SetSpriteName(SexSpriteOf(record->m_nSex));
    labCall->SetText(CallOf(record->m_nRelationType, record->m_bSender));
}

void UI_CellOtherKinfolk::OnAvatarClick(uint32_t roleId) {
    PATCHABLE(UI_CellOtherKinfolk::OnAvatarClick, roleId);
    // The local player can be among another player's kinfolk; a touch on that avatar opens no
    // menu.
    if (roleId == Clients().CPlayer().RoleInfo()->RoleID) return;
    UI_KinfolkBtnWnd::CreateWnd(Bind(this, &UI_CellOtherKinfolk::OnChoice), GetNode().Position());
}

void UI_CellOtherKinfolk::OnChoice(int choice) {
    PATCHABLE(UI_CellOtherKinfolk::OnChoice, choice);
    if (!kinfolkInfo) return;
    // Both windows close for whatever choice comes in, before it is looked at; a value that is
    // neither OpenHome nor Chat ends here.
    UIManager::HideUIWnd(UIFlag::ui_other_player_info);
    UIManager::HideUIWnd(UIFlag::ui_other_kinfolk);
    if (choice == static_cast<int>(UI_KinfolkBtnWnd::KinfolkBtnType::OpenHome)) {
        AppInterface::UIModule->ShowPlayerInfoUI(kinfolkInfo->m_nRoleID, false);
    } else if (choice == static_cast<int>(UI_KinfolkBtnWnd::KinfolkBtnType::Chat)) {
        UI_ChatChannelWnd::Create(kinfolkInfo->Clone(), kChatDepth);
    }
}

void UI_CellOtherKinfolk::OnDestroy() {
    PATCHABLE(UI_CellOtherKinfolk::OnDestroy);
    // A cell can be destroyed while it still shows a kinfolk, without passing through the empty
    // branch of Show that hides the icon.
    avatarIcon->HideIcon();
}

WINDOW(UI_OtherKinfolkWnd, ui_other_kinfolk);

void UI_OtherKinfolkWnd::CreateWnd(OtherPlayerRecord player) {
    PATCHABLE_STATIC(UI_OtherKinfolkWnd::CreateWnd, player);
    if (!player || player->RoleID() == Clients().CPlayer().RoleInfo()->RoleID) return;
    UIManager::Show<UI_OtherKinfolkWnd>(std::move(player));
}

void UI_OtherKinfolkWnd::InitWndOnAwake() {
    PATCHABLE(UI_OtherKinfolkWnd::InitWndOnAwake);
    WhenClicked(btnBack, Bind(this, &UI_OtherKinfolkWnd::Close));
}

void UI_OtherKinfolkWnd::Listen(Listening& on) {
    PATCHABLE(UI_OtherKinfolkWnd::Listen, on);
    on.Event(Bind(this, &UI_OtherKinfolkWnd::OnLookKinfolkMemberRes));
}

void UI_OtherKinfolkWnd::OnShow(const OtherPlayerRecord* player) {
    PATCHABLE(UI_OtherKinfolkWnd::OnShow, player);
    if (!player || !*player) return;
    playerInfo = *player;
    // No click handler is passed here, unlike in the cells: the menu belongs to the members, not
    // to the player whose family this is.
    avatarIcon->ShowIcon(playerInfo->RoleID(), playerInfo->HeadIcon(), playerInfo->HeadFrame());
    Utility::SetVipRoleNameColor(*labName, playerInfo->NameColor(), playerInfo->Name());
    spriteSex->SetSpriteName(SexSpriteOf(playerInfo->Sex()));
    // The places are emptied before the question goes out, so no member of a player shown earlier
    // stays visible while the answer is awaited.
    cpKinfolk->Show(nullptr);
    for (const Handle<UI_CellOtherKinfolk>& place : kinfolks) place->Show(nullptr);
    Clients().CFamily().GetLookKinfolkMemberAsync(playerInfo->RoleID());
}

void UI_OtherKinfolkWnd::OnLookKinfolkMemberRes(const Event::LookKinfolkMemberResEventArgs& event) {
    PATCHABLE(UI_OtherKinfolkWnd::OnLookKinfolkMemberRes, event);
    kinfoInfo = event.KinfolkInfo;
    // With no family data in the answer, the handler returns before it touches a place.
    if (!kinfoInfo) return;
    cpKinfolk->Show(kinfoInfo->CPInfo());
    const std::vector<KinfolkBaseInfo> all = kinfoInfo->AllKinfolk();
    // Places beyond the end of the list are emptied, and kinfolk beyond the last place are not
    // shown. With five places and two kinfolk, places 0 and 1 get records and 2 to 4 get null.
    for (size_t i = 0; i < kinfolks.size(); ++i) kinfolks[i]->Show(i < all.size() ? &all[i] : nullptr);
}

}  // namespace Modules::UI
