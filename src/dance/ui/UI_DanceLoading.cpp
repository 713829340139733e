/*
 * Gives each dancer a cell with a loading bar while the round is prepared. Showing the window
 * decides which dancers to list, empties all cells and fills as many as are needed. Each progress
 * event is then matched to a cell by role ID and moves its bar, and the bar's own finish callback
 * reveals the cell's finished mark. Hiding the window empties the cells again.
 */
#include "dance/ui/UI_DanceLoading.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "engine/text/Markup.h"
#include "features/vip/ClientVip.h"
#include "scene/RoomView.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

// False when there is no round at all.
bool IsGuide() {
    const auto dance = Dances().Dance();
    return dance && dance->ModeType() == DanceModeType::VOS_Guide;
}

// The guided dance lists nobody, a room of another type than the common one lists just the player,
// and a common room lists the dancers given, or nobody if none were.
DanceParameter::Dancers DancersToShow(const DanceParameter::Dancers* dancers) {
    if (IsGuide()) return {};
    const auto& room = CurrentRoom();
    if (room.RoomType() != ERoomType::ERoomType_Common) return {room.SelfInfo()};
    return dancers ? *dancers : DanceParameter::Dancers();
}

}  // namespace

REFLECT(UI_Cell_DanceLoading);

void UI_Cell_DanceLoading::OnCreate() {
    PATCHABLE(UI_Cell_DanceLoading::OnCreate);
    // The finished mark follows the bar, not the progress event, so it appears when the bar
    // reports its end.
    loadingBar->onFinish = Bind(this, &UI_Cell_DanceLoading::OnLoadingEnd);
}

void UI_Cell_DanceLoading::Show(const RoomPlayerInfo& player) {
    PATCHABLE(UI_Cell_DanceLoading::Show, player);
    GetNode().SetActive(true);
    // A cell is used again from round to round, so the mark and the bar of the last dancer are
    // cleared first.
    finishObj->SetActive(false);
    SetRatio(0);
    PlayerRoleID = player.m_nRoleID;
    lblName->SetText(Literal(player.m_strRoleName));
    lblName->SetColor(Clients().CVip().GetColorByid(player.m_nNameColor, true));
    lblLevel->SetText(Utility::Text::Format("Lv.{0}", player.m_nLevel));
    avatarIcon->ShowIcon(player.m_nRoleID, player.m_nHeadPhoto, player.m_nHeadFrame);
}

void UI_Cell_DanceLoading::Hide() {
    PATCHABLE(UI_Cell_DanceLoading::Hide);
    GetNode().SetActive(false);
    loadingBar->ResetPercent();
    // The exchange reads the old ID and marks the cell as empty in one step. A second `Hide`, or
    // one on a cell that was never filled, leaves the icon alone.
    if (std::exchange(PlayerRoleID, 0) != 0) avatarIcon->HideIcon();
}

void UI_Cell_DanceLoading::SetRatio(float percent) {
    PATCHABLE(UI_Cell_DanceLoading::SetRatio, percent);
    loadingBar->SetPercent(percent);
}

void UI_Cell_DanceLoading::OnLoadingEnd() {
    PATCHABLE(UI_Cell_DanceLoading::OnLoadingEnd);
    finishObj->SetActive(true);
}

WINDOW(UI_DanceLoading, ui_dance_loading);

// The loading window keeps drawing whatever opens over it.
UI_DanceLoading::UI_DanceLoading() {
    PATCHABLE_CONSTRUCTOR(UI_DanceLoading);
    m_keepsDrawingUnderFullScreen = true;
}

void UI_DanceLoading::Listen(Listening& on) {
    PATCHABLE(UI_DanceLoading::Listen, on);
    on.Event(Bind(this, &UI_DanceLoading::OnPreparingProgress));
}

void UI_DanceLoading::OnShow(const DanceParameter::Dancers* dancers) {
    PATCHABLE(UI_DanceLoading::OnShow, dancers);
    const DanceParameter::Dancers shown = DancersToShow(dancers);
    for (size_t i = 0; i < playerArray.size(); ++i) {
        // Every cell is hidden first, so one without a dancer cannot keep the last round's. With 5
        // cells and 3 dancers, the last two stay hidden. Dancers beyond the number of cells are
        // not shown.
        playerArray[i]->Hide();
        if (i < shown.size() && shown[i]) playerArray[i]->Show(*shown[i]);
    }
    // Has to follow the loop, which settles which cells are active.
    if (!IsGuide()) cellGrid->Reposition();
}

void UI_DanceLoading::OnHideWnd() {
    PATCHABLE(UI_DanceLoading::OnHideWnd);
    UIPanelBase::OnHideWnd();
    for (const auto& cell : playerArray) cell->Hide();
}

void UI_DanceLoading::OnPreparingProgress(const DancePreparingProgressEventArgs& event) {
    PATCHABLE(UI_DanceLoading::OnPreparingProgress, event);
    // A role that has no cell matches nothing, and its progress is ignored.
    for (const auto& cell : playerArray) {
        if (cell->PlayerRoleID == event.RoleID) cell->SetRatio(event.Rate);
    }
}

}  // namespace Modules::UI
