/*
 * Lets the player pick one of his saved dances and start it or edit it. A click on a slot goes
 * through the handler to the window, which stores the chosen id, has the slots redraw their marks
 * and decides anew on the start button. Starting and editing both close this window and pass the
 * id to the next one. The saved edits stay with the party client and are looked up by id whenever
 * they are needed.
 */
#include "features/party/ui/UI_Party_ChooseDance.h"

#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/party/ClientPartyRoomInfo.h"
#include "features/party/PartyEvents.h"
#include "features/party/scene/SceneParty.h"
#include "features/party/ui/UI_ChooseDancePosWnd.h"
#include "features/party/ui/UI_Choreography.h"
#include "scene/ScenePlayer.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- A slot

REFLECT(UI_Cell_ChooseDanceGroup);

void UI_Cell_ChooseDanceGroup::OnCreate() {
    PATCHABLE(UI_Cell_ChooseDanceGroup::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_ChooseDanceGroup::OnClick));
    WhenClicked(btnEdit, Bind(this, &UI_Cell_ChooseDanceGroup::OnClickEdit));
}

void UI_Cell_ChooseDanceGroup::Show(uint8_t editID, uint8_t chosenID, IHandler* handler) {
    PATCHABLE(UI_Cell_ChooseDanceGroup::Show, editID, chosenID, handler);
    viewHandler = handler;
    // Must be set before RefreshSelected, which compares the chosen id with it, and before the
    // lookup of the saved edit.
    groupID = editID;
    RefreshSelected(chosenID);
    // Null means that nothing is saved in this slot: the name and dance picture go off and the add
    // mark comes on.
    const ShowDanceEdit* edit = Clients().CParty().GetShowDanceEdit(groupID);
    lblName->GetNode().SetActive(edit != nullptr);
    danceObj->SetActive(edit != nullptr);
    addObj->SetActive(edit == nullptr);
    // A player named the dance: it shows as typed, never as markup.
    if (edit) lblName->SetText(Literal(edit->m_strName));
}

// The edit button appears on the chosen slot only, so a slot has to be selected before it can be
// edited. Names are not touched, which makes this cheap enough for each click.
void UI_Cell_ChooseDanceGroup::RefreshSelected(uint8_t chosenID) {
    PATCHABLE(UI_Cell_ChooseDanceGroup::RefreshSelected, chosenID);
    const bool chosen = chosenID == groupID;
    selectedObj->SetActive(chosen);
    btnEdit->SetActive(chosen);
}

void UI_Cell_ChooseDanceGroup::OnClick() {
    PATCHABLE(UI_Cell_ChooseDanceGroup::OnClick);
    if (viewHandler) viewHandler->OnClickSelectedGroup(groupID);
}

void UI_Cell_ChooseDanceGroup::OnClickEdit() {
    PATCHABLE(UI_Cell_ChooseDanceGroup::OnClickEdit);
    if (viewHandler) viewHandler->OnClickGroupEdit(groupID);
}

// ---- The window

WINDOW(UI_Party_ChooseDance, ui_party_choose_dance);

void UI_Party_ChooseDance::CreateWnd(uint8_t editID) {
    PATCHABLE_STATIC(UI_Party_ChooseDance::CreateWnd, editID);
    UIManager::Show<UI_Party_ChooseDance>(editID);
}

// Works on its three arguments alone. A dancing player in the area with a saved edit gets false,
// as does an idle one who chose an empty slot.
bool UI_Party_ChooseDance::MayStart(bool inDanceArea, bool hasEdit, bool dancing) {
    PATCHABLE_STATIC(UI_Party_ChooseDance::MayStart, inDanceArea, hasEdit, dancing);
    return inDanceArea && hasEdit && !dancing;
}

void UI_Party_ChooseDance::InitWndOnAwake() {
    PATCHABLE(UI_Party_ChooseDance::InitWndOnAwake);
    for (const Handle<Node>& button : {btnClose, btnMask}) WhenClicked(button, Bind(this, &UI_Party_ChooseDance::Close));
    WhenClicked(btnStartDance, Bind(this, &UI_Party_ChooseDance::OnClickStartDance));
}

void UI_Party_ChooseDance::Listen(Listening& on) {
    PATCHABLE(UI_Party_ChooseDance::Listen, on);
    on.Event(Bind(this, &UI_Party_ChooseDance::OnEnterOrExitDancePos));
}

void UI_Party_ChooseDance::OnShow(const uint8_t* editID) {
    PATCHABLE(UI_Party_ChooseDance::OnShow, editID);
    selfRoleID = LocalRole::RoleID();
    // Opened without an argument, the window behaves as if opened with id 0.
    chooseGroupId = editID ? *editID : 0;
    // Each slot is given back its own id from the layout, so the slots' order in the list doesn't
    // matter.
    for (const auto& cell : groups) cell->Show(cell->groupID, chooseGroupId, this);
    const Handle<SceneParty> scene = SceneParty::Current();
    // Asked once per opening; afterwards only the event for leaving the area changes it. Without a
    // party scene it is false.
    isInDanceArea = scene && scene->IsSelfInDanceArea();
    RefreshStartButton();
}

// Needs selfRoleID, chooseGroupId and isInDanceArea to be current, which is why OnShow calls it
// last. Missing room data counts as not dancing.
void UI_Party_ChooseDance::RefreshStartButton() {
    PATCHABLE(UI_Party_ChooseDance::RefreshStartButton);
    const auto room = Clients().CParty().PartyRoomInfo();
    const bool dancing = room && room->PlayerIsDancing(selfRoleID);
    const bool hasEdit = Clients().CParty().GetShowDanceEdit(chooseGroupId) != nullptr;
    btnStartDance->SetActive(MayStart(isInDanceArea, hasEdit, dancing));
}

void UI_Party_ChooseDance::OnClickSelectedGroup(uint8_t editID) {
    PATCHABLE(UI_Party_ChooseDance::OnClickSelectedGroup, editID);
    // Stored first, because both the marks and the start button are worked out from it.
    chooseGroupId = editID;
    for (const auto& cell : groups) cell->RefreshSelected(chooseGroupId);
    RefreshStartButton();
}

void UI_Party_ChooseDance::OnClickGroupEdit(uint8_t editID) {
    PATCHABLE(UI_Party_ChooseDance::OnClickGroupEdit, editID);
    Close();
    UI_Choreography::CreateWnd(editID);
}

void UI_Party_ChooseDance::OnClickStartDance() {
    PATCHABLE(UI_Party_ChooseDance::OnClickStartDance);
    const ShowDanceEdit* edit = Clients().CParty().GetShowDanceEdit(chooseGroupId);
    // The start button asks only for a saved edit, so one without any notes gets as far as this
    // line and stops here without a message.
    if (!edit || edit->m_ShowDanceNote.m_listShowDanceNote.empty()) return;
    const Handle<SceneParty> scene = SceneParty::Current();
    const Handle<ScenePlayer> self = scene ? scene->SelfPlayer() : Handle<ScenePlayer>{};
    // A transformed player is told to change back first, and the window stays open. If the scene
    // or the player's figure is absent, this check is passed over.
    if (self && self->IsTransformed())
        return UIMessageMgr::ShowMessageTips(Localize("当前状态下无法发起互动，请先解除变身"));
    // Copied before closing, so the position window gets the choice whatever closing does to this
    // one.
    const uint8_t editID = chooseGroupId;
    Close();
    UI_ChooseDancePosWnd::CreateWnd(editID);
}

// Walking back in does not bring the button back: the player opens the window again.
void UI_Party_ChooseDance::OnEnterOrExitDancePos(const OnEnterOrExitDancePosEventArgs& event) {
    PATCHABLE(UI_Party_ChooseDance::OnEnterOrExitDancePos, event);
    if (event.IsEnter) return;
    // Cleared along with the button; otherwise choosing another slot would run RefreshStartButton
    // and bring it back outside the area.
    isInDanceArea = false;
    btnStartDance->SetActive(false);
}

}  // namespace Modules::UI
