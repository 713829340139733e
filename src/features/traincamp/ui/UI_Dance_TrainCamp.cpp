/*
 * Gives the general grade panel the score targets of the song chosen in the training camp. The
 * choice is read from ClientTrainCamp on each call, so it must not change while the panel is in
 * use.
 */
#include "features/traincamp/ui/UI_Dance_TrainCamp.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "features/hud/ClientHUD.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_Dance_TrainCamp, ui_dance_traincamp);

void UI_Dance_TrainCamp::Create(const std::shared_ptr<MusicData>& musicData) {
    PATCHABLE_STATIC(UI_Dance_TrainCamp::Create, musicData);
    UIManager::Show<UI_Dance_TrainCamp>(musicData);
}

// Returns the targets from S down to C, or nothing when the chosen song has no table row.
std::optional<GradeTargets> UI_Dance_TrainCamp::Targets(const MusicData& musicData) const {
    PATCHABLE(UI_Dance_TrainCamp::Targets, musicData);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto song = Config_t_traincamp_music::Instance()->GetMusic(camp.ChooseAlbumID, camp.ChooseMusicIndex);
    if (!song) return std::nullopt;
    using enum eDanceGradeLevel;
    return GradeTargets{camp.GetLevelScore(S, *song, musicData), camp.GetLevelScore(A, *song, musicData),
                        camp.GetLevelScore(B, *song, musicData), camp.GetLevelScore(C, *song, musicData)};
}

void UI_Dance_TrainCamp::OnHideWnd() {
    PATCHABLE(UI_Dance_TrainCamp::OnHideWnd);
    UI_DanceGradePanel::OnHideWnd();
    // Leaves a request with the HUD, so that the player gets back to the training camp after the
    // song.
    Clients().CHUD().NeedOpenUI = UIFlag::ui_traincamp;
}

}  // namespace Modules::UI
