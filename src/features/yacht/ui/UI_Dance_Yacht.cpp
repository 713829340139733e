/*
 * Shows the grade panel for a song of the yacht's travel, with the score for each grade worked out
 * from the travel's current stage and the song, and points the HUD at the travel UI when it hides.
 */
#include "features/yacht/ui/UI_Dance_Yacht.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "features/hud/ClientHUD.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtRecords.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_Dance_Yacht, ui_dance_yacht);

void UI_Dance_Yacht::CreateWnd(const std::shared_ptr<MusicData>& musicData) {
    PATCHABLE_STATIC(UI_Dance_Yacht::CreateWnd, musicData);
    UIManager::Show<UI_Dance_Yacht>(musicData);
}

// Reads the travel info at the time of the call. Without it, or when the travel table lacks its
// stage, there are no targets.
std::optional<GradeTargets> UI_Dance_Yacht::Targets(const MusicData& musicData) const {
    PATCHABLE(UI_Dance_Yacht::Targets, musicData);
    const Client::ClientYacht& yacht = Clients().CYacht();
    if (!yacht.CurrYachtTravelInfo) return std::nullopt;
    const auto stage = Config_t_yacht_travel::Instance()->GetConfig(yacht.CurrYachtTravelInfo->m_nStageID);
    if (!stage) return std::nullopt;
    using enum eDanceGradeLevel;
    return GradeTargets{yacht.GetLevelScore(S, *stage, musicData), yacht.GetLevelScore(A, *stage, musicData),
                        yacht.GetLevelScore(B, *stage, musicData), yacht.GetLevelScore(C, *stage, musicData)};
}

void UI_Dance_Yacht::OnHideWnd() {
    PATCHABLE(UI_Dance_Yacht::OnHideWnd);
    UI_DanceGradePanel::OnHideWnd();
    // Replaces whatever UI the HUD had noted before.
    Clients().CHUD().NeedOpenUI = UIFlag::ui_yacht_travel;
}

}  // namespace Modules::UI
