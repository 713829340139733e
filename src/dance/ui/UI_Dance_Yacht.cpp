#include "dance/ui/UI_DanceGradePanel.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/MusicData.h"
#include "features/hud/ClientHUD.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_Dance_Yacht, ui_dance_yacht);

void UI_Dance_Yacht::CreateWnd(const std::shared_ptr<MusicData>& musicData) {
    PATCHABLE_STATIC(UI_Dance_Yacht::CreateWnd, musicData);
    UIManager::Show<UI_Dance_Yacht>(musicData);
}

std::optional<GradeTargets> UI_Dance_Yacht::Targets(const MusicData& musicData) const {
    PATCHABLE(UI_Dance_Yacht::Targets, musicData);
    // TODO(features/yacht): the targets are ClientDanceClub::GetLevelScore of S, A, B and C for the stage row of
    // CurrYachtTravelInfo.m_nStageID (Config_t_yacht_travel) and this song.
    static_cast<void>(musicData);
    return std::nullopt;
}

void UI_Dance_Yacht::OnHideWnd() {
    PATCHABLE(UI_Dance_Yacht::OnHideWnd);
    UI_DanceGradePanel::OnHideWnd();
    Clients().CHUD().NeedOpenUI = UIFlag::ui_yacht_travel;
}

}  // namespace Modules::UI
