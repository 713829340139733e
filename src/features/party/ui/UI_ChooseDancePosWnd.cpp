/*
 * Shows a row of position cells, keeps one choice and turns it into a request to dance there. Each
 * cell reports its tap through IHandler; the window stores the choice in choosePos and tells the
 * cells to redraw their selection. Locks come from the room's current occupancy and are redrawn
 * when a dancing state changes. OnClickOK checks the choice again before sending it with the edit
 * id given at opening.
 */
#include "features/party/ui/UI_ChooseDancePosWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/party/ClientParty.h"
#include "features/party/ClientPartyRoomInfo.h"
#include "features/party/PartyEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

bool IsHost() {
    return Clients().CParty().IsInSelfPartyRoom();
}

// Without a room nobody counts as standing on the position, so the answer is false.
bool Taken(uint8_t pos) {
    const auto room = Clients().CParty().PartyRoomInfo();
    return room && room->AnybodyOnDancePos(pos);
}

}  // namespace

// ---- A position

REFLECT(UI_Cell_ChooseDancePos);

void UI_Cell_ChooseDancePos::OnCreate() {
    PATCHABLE(UI_Cell_ChooseDancePos::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_ChooseDancePos::OnClick));
}

void UI_Cell_ChooseDancePos::Show(IHandler* handler, uint8_t chosenPos) {
    PATCHABLE(UI_Cell_ChooseDancePos::Show, handler, chosenPos);
    viewHandler = handler;
    RefreshSelect(chosenPos);
    // The lock has two causes: the position is reserved for the host, or somebody is on it. A
    // guest therefore sees position 0 locked even while it is empty. The lock is only a picture
    // and does not stop the tap.
    lockObj->SetActive(!UI_ChooseDancePosWnd::MayChoose(Pos, IsHost()) || Taken(Pos));
}

void UI_Cell_ChooseDancePos::RefreshSelect(uint8_t chosenPos) {
    PATCHABLE(UI_Cell_ChooseDancePos::RefreshSelect, chosenPos);
    selectObj->SetActive(chosenPos == Pos);
}

void UI_Cell_ChooseDancePos::OnClick() {
    PATCHABLE(UI_Cell_ChooseDancePos::OnClick);
    if (viewHandler) viewHandler->OnClickSelectedPos(Pos);
}

// ---- The window

WINDOW(UI_ChooseDancePosWnd, ui_choose_dance_pos);

void UI_ChooseDancePosWnd::CreateWnd(uint8_t editID) {
    PATCHABLE_STATIC(UI_ChooseDancePosWnd::CreateWnd, editID);
    UIManager::Show<UI_ChooseDancePosWnd>(editID);
}

bool UI_ChooseDancePosWnd::MayChoose(uint8_t pos, bool isHost) {
    PATCHABLE_STATIC(UI_ChooseDancePosWnd::MayChoose, pos, isHost);
    return pos != 0 || isHost;
}

void UI_ChooseDancePosWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChooseDancePosWnd::InitWndOnAwake);
    for (const Handle<Node>& button : {btnClose, btnMask, btnCanncel})
        WhenClicked(button, Bind(this, &UI_ChooseDancePosWnd::Close));
    WhenClicked(btnOK, Bind(this, &UI_ChooseDancePosWnd::OnClickOK));
}

void UI_ChooseDancePosWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChooseDancePosWnd::Listen, on);
    on.Event(Bind(this, &UI_ChooseDancePosWnd::OnChangeDancingState));
    on.Event(Bind(this, &UI_ChooseDancePosWnd::OnEnterOrExitDancePos));
}

// The chosen position stays from one opening to the next.
void UI_ChooseDancePosWnd::OnShow(const uint8_t* editID) {
    PATCHABLE(UI_ChooseDancePosWnd::OnShow, editID);
    danceEditID = editID ? *editID : 0;
    for (const auto& cell : posArray) cell->Show(this, choosePos);
}

// A taken position may be chosen; OK refuses it.
void UI_ChooseDancePosWnd::OnClickSelectedPos(uint8_t pos) {
    PATCHABLE(UI_ChooseDancePosWnd::OnClickSelectedPos, pos);
    if (!MayChoose(pos, IsHost()) || pos == choosePos) return;
    choosePos = pos;
    for (const auto& cell : posArray) cell->RefreshSelect(choosePos);
}

void UI_ChooseDancePosWnd::OnClickOK() {
    PATCHABLE(UI_ChooseDancePosWnd::OnClickOK);
    // Before a first choice choosePos is 99, which the size check turns away. The host rule is
    // tested again because a kept choice of 0 may date from an opening where the player was the
    // host.
    if (choosePos >= posArray.size() || !MayChoose(choosePos, IsHost())) return;
    if (Taken(choosePos)) return UIMessageMgr::ShowMessageTips(Localize("该位置已有玩家！"));
    Clients().CParty().SendMsgOnShowDancing(choosePos, true, danceEditID);
    Close();
}

void UI_ChooseDancePosWnd::OnChangeDancingState(const PartyRoomChangeDancingStateEventArgs& event) {
    PATCHABLE(UI_ChooseDancePosWnd::OnChangeDancingState, event);
    // The event finds its cell by index, but the cell reads its lock by its own Pos, so element n
    // of posArray has to be the cell whose Pos is n.
    if (event.Pos < posArray.size()) posArray[event.Pos]->Show(this, choosePos);
}

void UI_ChooseDancePosWnd::OnEnterOrExitDancePos(const OnEnterOrExitDancePosEventArgs& event) {
    PATCHABLE(UI_ChooseDancePosWnd::OnEnterOrExitDancePos, event);
    if (!event.IsEnter) Close();
}

}  // namespace Modules::UI
