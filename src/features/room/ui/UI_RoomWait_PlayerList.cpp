/*
 * Keeps the seat cells in step with the room data. Four room events lead to the same Refresh,
 * which has each cell reread its own seat and then stacks the cells downwards. The cell's stored
 * RoomPlayer links the steps: Show sets it, the sort reads it to put empty seats last, and
 * OnClickIcon passes it to the player menu.
 */
#include "features/room/ui/UI_RoomWait_PlayerList.h"

#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_PlayerExtendWnd.h"
#include "features/room/ui/UI_RoomInviteWnd.h"

namespace Modules::UI {
namespace {

// Vertical distance from one cell to the next in local units: the third cell lies at y = -126.
constexpr float kSeatSpacing = 63;
/// From the head picture to the player menu.
constexpr Vec3 kMenuOffset{80, 0, 0};

}  // namespace

REFLECT(UI_Cell_RoomWait_Player);

void UI_Cell_RoomWait_Player::OnCreate() {
    PATCHABLE(UI_Cell_RoomWait_Player::OnCreate);
    WhenClicked(btnInvite, Bind(this, [] { UI_RoomInviteWnd::CreateWnd(); }));
}

void UI_Cell_RoomWait_Player::Show() {
    PATCHABLE(UI_Cell_RoomWait_Player::Show);
    RoomPlayer = Clients().CRoom().CurrRoomData().GetPlayerByPos(pos);
    btnInvite->SetActive(!RoomPlayer);
    infoRoot->SetActive(RoomPlayer != nullptr);
    // An empty seat ends here, since everything below dereferences RoomPlayer.
    if (!RoomPlayer) return avatarIcon->HideIcon();

    lblLevel->SetText(Utility::Text::FormatLv(RoomPlayer->m_nLevel));
    lblName->SetText(Literal(RoomPlayer->m_strRoleName));
    spSex->SetSpriteName(RoomPlayer->m_nSex == SexType::Boy ? "icon_man" : "icon_woman");
    houseOwnerObj->SetActive(RoomPlayer->m_bHost);
    // Set silently so that showing the state does not count as a change made by the player.
    toggleReady->SetValueSilently(RoomPlayer->m_nRoleState == ERoomRoleState::ERoomRoleState_Ready);
    avatarIcon->ShowIcon(RoomPlayer->m_nRoleID, RoomPlayer->m_nHeadPhoto, RoomPlayer->m_nHeadFrame,
                         Bind(this, &UI_Cell_RoomWait_Player::OnClickIcon));
}

void UI_Cell_RoomWait_Player::OnClickIcon(uint32_t roleID) {
    PATCHABLE(UI_Cell_RoomWait_Player::OnClickIcon, roleID);
    // The player's own picture opens no menu, and neither does a seat without a player.
    if (!RoomPlayer || Clients().CPlayer().IsSelf(roleID)) return;
    UI_PlayerExtendWnd::CreateWnd(avatarIcon->GetNode().ToWorld(kMenuOffset), RoomPlayer);
}

REFLECT(UI_RoomWait_PlayerList);

void UI_RoomWait_PlayerList::OnCreate() {
    PATCHABLE(UI_RoomWait_PlayerList::OnCreate);
    const auto refresh = Bind(this, &UI_RoomWait_PlayerList::Refresh);
    Events().Subscribe<ScenePlayerChangeEventArgs>(refresh);
    Events().Subscribe<SyncRoomRoleInfoEventArgs>(refresh);
    Events().Subscribe<ChangeRoomRoleStateResEventArgs>(refresh);
    Events().Subscribe<ChangeRoomHostResEventArgs>(refresh);
}

void UI_RoomWait_PlayerList::Refresh() {
    PATCHABLE(UI_RoomWait_PlayerList::Refresh);
    // Each cell must be refreshed before the sort, which reads the RoomPlayer that Show has just
    // stored.
    for (const auto& cell : playerArray) cell->Show();

    // The copy is sorted so that playerArray keeps its own order.
    auto sortList = playerArray;
    // False sorts before true, so taken seats lead and pos decides within each group. With seats 0
    // and 2 taken out of 0 to 3, the order is 0, 2, 1, 3.
    std::ranges::sort(sortList, {}, [](const auto& cell) { return std::pair(!cell->RoomPlayer, cell->pos); });
    float y = 0;
    for (const auto& cell : sortList) {
        cell->GetNode().SetLocalPosition({0, y, 0});
        y -= kSeatSpacing;
    }
}

}  // namespace Modules::UI
