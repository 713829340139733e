/*
 * Introduces the round's song and then counts the dance in, as a chain of animations. Showing the
 * window fills the labels and requests the light effect, and once the window is ready the info
 * runner starts. Its end starts the countdown runner, whose steps call back to sound and reveal
 * each number. The end of the countdown closes the window and calls the opener's callback.
 */
#include "dance/ui/UI_DanceInfoPanel.h"

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "dance/DanceBase.h"
#include "dance/DanceCommonDefine.h"
#include "dance/IDanceModule.h"
#include "dance/ui/SongStars.h"
#include "dance/ui/UIDanceInfoParam.h"
#include "data/tables/Config_t_music.h"
#include "ui/animation/ActionRunner.h"

namespace Modules::UI {

WINDOW(UI_DanceInfoPanel, ui_dance_info);

void UI_DanceInfoPanel::InitWndOnAwake() {
    PATCHABLE(UI_DanceInfoPanel::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // Added once, as the window is made. Adding them in `OnShow` would leave one more handler
    // after each showing, and the countdown would then be started several times.
    infoRunner->OnFinishedAllActionsEvent.Add(Bind(this, &UI_DanceInfoPanel::OnFinishInfoRunner));
    countdownRunner->OnFinishedAllActionsEvent.Add(Bind(this, &UI_DanceInfoPanel::OnFinishCountDownRunner));
    for (const Handle<Node> number : countdownNumbers) {
        // The search goes up from the number, and the result is used unchecked, so every number in
        // the layout needs a `CallbackAction` above it.
        const auto cue = number->GetComponentInParents<UIAnimation::Actions::CallbackAction>();
        cue->callback.Add(Bind(this, [this, number] { PlayCountDownAudio(*number); }));
    }
}

void UI_DanceInfoPanel::OnShow(const UIDanceInfoParam* param) {
    PATCHABLE(UI_DanceInfoPanel::OnShow, param);
    OnHideCallback = param ? param->callback : Action<>();
    ShowSong();
    lightAsset.Load("UIFX_SongInfo", Bind(this, [this] { lightAsset.AddTo(*effectRoot); }));
}

void UI_DanceInfoPanel::ShowSong() {
    PATCHABLE(UI_DanceInfoPanel::ShowSong);
    const auto dance = Dances().Dance();
    // Without a round, the labels keep the text they had.
    if (!dance) return;
    if (const auto song = Config_t_music::Instance()->GetConfig(dance->MusicID())) {
        lblName->SetText(song->f_Title_old);
        lblSinger->SetText(song->f_Artist_old);
    }
    const std::string mode = DanceCommonDefine::GetNameByMode(dance->ModeType());
    lblMode->SetText(mode);
    // A round of no player's mode, such as the guided first dance, has no name to wear: its pill goes with it, and the
    // difficulty's pill moves under the middle of the title in its place.
    Node& modePill = *lblMode->GetNode().Parent();
    Node& pills = *modePill.Parent();
    modePill.SetActive(!mode.empty());
    // If the difficulty's pill lies at x = 80 within the row, the row moves to -80 and the pill
    // ends at 0. With a mode to name, 0 puts back a row that an earlier round had moved.
    const float centred = mode.empty() ? -lblDiff->GetNode().Parent()->LocalPosition().x : 0;
    pills.SetLocalPosition({centred, pills.LocalPosition().y, pills.LocalPosition().z});
    lblDiff->SetText(DanceCommonDefine::GetNameByDanceDiff(dance->DanceDiffLevel()));
    ShowSongStars(*spStar, dance->MusicID(), dance->ModeType(), dance->DanceDiffLevel());
}

void UI_DanceInfoPanel::OnReadShow() {
    PATCHABLE(UI_DanceInfoPanel::OnReadShow);
    UIPanelBase::OnReadShow();
    infoRunner->Run();
    AudioManager::Instance().PlayAudio("show_dance_panel", AudioChannel::Effect);
}

void UI_DanceInfoPanel::OnHideWnd() {
    PATCHABLE(UI_DanceInfoPanel::OnHideWnd);
    UIPanelBase::OnHideWnd();
    effectRoot->DestroyChildren();
    lightAsset.Destroy();
}

void UI_DanceInfoPanel::OnFinishInfoRunner() {
    PATCHABLE(UI_DanceInfoPanel::OnFinishInfoRunner);
    countdownRunner->Run();
}

void UI_DanceInfoPanel::PlayCountDownAudio(Node& number) {
    PATCHABLE(UI_DanceInfoPanel::PlayCountDownAudio, number);
    // The node's name is the count. A name that is not a number gets neither a sound nor its
    // number shown.
    const std::optional<int> count = TryParse<int>(number.Name());
    if (!count) return;
    // The last count, 1, has a sound of its own.
    AudioManager::Instance().PlayAudio(count == 1 ? "countdown_2" : "countdown_1", AudioChannel::Effect);
    number.SetActive(true);
}

void UI_DanceInfoPanel::OnFinishCountDownRunner() {
    PATCHABLE(UI_DanceInfoPanel::OnFinishCountDownRunner);
    // Closing comes first, so whatever the callback starts comes after this window was told to
    // close.
    Close();
    OnHideCallback();
}

}  // namespace Modules::UI
