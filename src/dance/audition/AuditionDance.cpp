/*
 * Ties the arrow controller to a round's life: loading creates it and lays its chart, the start
 * sets it running, each update passes it the audio time, and disposing stops it.
 */
#include "dance/audition/AuditionDance.h"

#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<AuditionDance>(DanceModeType::Audition);

}  // namespace

Routine AuditionDance::LoadOther() {
    ArrowsCtrl = MakeOwned<AuditionArrowsController>();
    // Comes before the window opens, so a song that cannot be charted throws without opening one.
    ArrowsCtrl->Init(*musicData, DanceDiffLevel(), Bind(this, &AuditionDance::OnEndDance));
    co_await OpenWindow(UI::UIFlag::ui_dance_audition);
}

void AuditionDance::BeginDance() {
    DanceBase::BeginDance();
    ArrowsCtrl->danceState = DanceModelState::Dancing;
}

void AuditionDance::Update() {
    DanceBase::Update();
    if (ArrowsCtrl) ArrowsCtrl->Update(nowAudioTime);
}

void AuditionDance::OnEndDance() {
    DanceBase::OnEndDance();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_audition);
}

void AuditionDance::Dispose() {
    if (ArrowsCtrl) ArrowsCtrl->Stop();
    ArrowsCtrl.reset();
    DanceBase::Dispose();
}

}  // namespace Modules
