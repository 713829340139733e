/*
 * Lists the players of the room in a drawer that slides open and shut, with rows that are used
 * again for different players. The two buttons change isShow and pass it to InfoState, which
 * starts the slide and, on opening, fills the list. RefreshPlayerList takes a copy of the room's
 * list, and the wrap widget then asks OnInitializeItem to bind its rows to entries of that copy. A
 * click on a row travels through its owner to OnCellClick, which marks the player and opens
 * ui_interactive.
 */
#include "features/hud/HUDPlayerList.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/hud/ClientHUD.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneEvents.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_PlayerList);

void UI_Cell_PlayerList::OnCreate() {
    PATCHABLE(UI_Cell_PlayerList::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_PlayerList::OnCellPlayerClick));
}

// A row is bound again whenever it comes to stand for another entry, so everything that depends on
// the player is set here.
void UI_Cell_PlayerList::ShowUI(HUDPlayerList& owner, std::shared_ptr<RoomPlayerInfo> player, bool isSelected) {
    PATCHABLE(UI_Cell_PlayerList::ShowUI, owner, player, isSelected);
    m_owner = owner;
    // The parameter is empty after the move, so the lines below read m_player.
    m_player = std::move(player);
    GetNode().SetActive(true);
    labName->SetText(Literal(m_player->m_strRoleName));
    spriteSex->SetSpriteName(m_player->m_nSex == SexType::Boy ? "s_sex0" : "s_sex1");
    spriteSelected->GetNode().SetActive(isSelected);
    avatarIcon->ShowIcon(m_player->m_nRoleID, m_player->m_nHeadPhoto, m_player->m_nHeadFrame);
}

void UI_Cell_PlayerList::HideUI() {
    PATCHABLE(UI_Cell_PlayerList::HideUI);
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

std::shared_ptr<RoomPlayerInfo> UI_Cell_PlayerList::PlayerInfo() const {
    SCRIPT_CALLABLE(UI_Cell_PlayerList::PlayerInfo);
    return m_player;
}

void UI_Cell_PlayerList::OnCellPlayerClick() {
    PATCHABLE(UI_Cell_PlayerList::OnCellPlayerClick);
    if (m_owner) m_owner->OnCellClick(*this);
}

REFLECT(HUDPlayerList);

void HUDPlayerList::OnCreate() {
    PATCHABLE(HUDPlayerList::OnCreate);
    WhenClicked(btnShrink, Bind(this, &HUDPlayerList::OnShrinkClick));
    WhenClicked(btnClose, Bind(this, &HUDPlayerList::OnCloseClick));
    // The rows are kept in the order in which PrepareCell gives them, because OnInitializeItem
    // uses wrapIndex as the position in cellList.
    for (const Handle<Node>& row : uiWrapContent->PrepareCell(*cellPlayer)) {
        cellList.push_back(row->GetComponent<UI_Cell_PlayerList>());
    }
    uiWrapContent->onInitItem = Bind(this, &HUDPlayerList::OnInitializeItem);
    Events().Subscribe<ScenePlayerChangeEventArgs>(Bind(this, &HUDPlayerList::ScenePlayerChange));
    Events().Subscribe<OnHideInteractiveEventArgs>(Bind(this, &HUDPlayerList::OnHideInteractive));
    // The sheet stays on while the drawer slides shut and goes off at the end. Reading isShow at
    // that moment, not at the start of the slide, keeps the sheet on if the drawer has been opened
    // again meanwhile.
    twPosInfo->onFinish.Add(Bind(this, [this] { sheet->SetActive(isShow); }));
    sheet->SetActive(false);
}

void HUDPlayerList::Init(Vec3 position, bool showNpcToggle) {
    PATCHABLE(HUDPlayerList::Init, position, showNpcToggle);
    GetNode().SetLocalPosition(position);
    btnClose->SetActive(isShow);
    if (npcToggle && !showNpcToggle) npcToggle->SetActive(false);
    RefreshPlayerList(true);
}

void HUDPlayerList::RefreshPlayerList(bool reset) {
    PATCHABLE(HUDPlayerList::RefreshPlayerList, reset);
    // A shut drawer is filled when it opens.
    if (!isShow) return;
    // The copy must be taken before the widget is told the count, since OnInitializeItem reads its
    // entries from listPlayer.
    listPlayer = CurrentRoom().AllPlayer();
    if (reset) return uiWrapContent->ShowItems(listPlayer.size());
    uiWrapContent->RefreshItems(listPlayer.size());
}

void HUDPlayerList::OnInitializeItem(Node& cell, int wrapIndex, int firstIndex, int lastIndex) {
    PATCHABLE(HUDPlayerList::OnInitializeItem, cell, wrapIndex, firstIndex, lastIndex);
    UI_Cell_PlayerList& row = *cellList.at(wrapIndex);
    // There can be more rows than players. With 3 players the valid indexes are 0 to 2, so a row
    // asked to show index 3 is hidden.
    if (firstIndex < 0 || firstIndex >= std::ssize(listPlayer)) return row.HideUI();
    row.ShowUI(*this, listPlayer[firstIndex], listPlayer[firstIndex]->m_nRoleID == selectRoleId);
}

void HUDPlayerList::ScenePlayerChange() {
    PATCHABLE(HUDPlayerList::ScenePlayerChange);
    RefreshPlayerList(false);
}

// The player menu sends this event as it hides. Clearing the mark lets the same player be chosen
// again, which OnCellClick would otherwise ignore.
void HUDPlayerList::OnHideInteractive() {
    PATCHABLE(HUDPlayerList::OnHideInteractive);
    selectRoleId = 0;
    RefreshPlayerList(false);
}

void HUDPlayerList::OnShrinkClick() {
    PATCHABLE(HUDPlayerList::OnShrinkClick);
    isShow = !isShow;
    InfoState();
}

void HUDPlayerList::OnCloseClick() {
    PATCHABLE(HUDPlayerList::OnCloseClick);
    isShow = false;
    InfoState();
}

void HUDPlayerList::InfoState() {
    PATCHABLE(HUDPlayerList::InfoState);
    btnClose->SetActive(isShow);
    twPosInfo->Play(isShow);
    // Cleared on opening as well as on shutting, so the drawer opens with nobody marked.
    selectRoleId = 0;
    if (!isShow) return;
    sheet->SetActive(true);
    RefreshPlayerList(true);
}

void HUDPlayerList::OnCellClick(UI_Cell_PlayerList& cell) {
    PATCHABLE(HUDPlayerList::OnCellClick, cell);
    // The id is read before the refresh, which may bind this row to another player.
    const uint32_t roleID = cell.PlayerInfo()->m_nRoleID;
    if (roleID == selectRoleId) return;
    selectRoleId = roleID;
    RefreshPlayerList(false);
    // The window looks its player up by this id as it shows, so the id has to be set first.
    Clients().CHUD().set_CurrentInteractiveRoleID(roleID);
    UIManager::ShowUISync(UIFlag::ui_interactive);
}

}  // namespace Modules::UI
