#include "dance/track/TrackDance.h"

#include "dance/track/TrackNoteController.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<TrackDance>(DanceModeType::Track);

}  // namespace

TrackDance::TrackDance() : DanceBase(DanceModeType::Track) {}
TrackDance::~TrackDance() = default;

Routine TrackDance::LoadOther() {
    co_await OpenWindow(UI::UIFlag::ui_dance_track);
    noteController = MakeOwned<TrackNoteController>(*this, Bind(this, &TrackDance::OnEndDance));
    co_await noteController->LoadAsset();
}

void TrackDance::BeginDance() {
    DanceBase::BeginDance();
    noteController->danceState = DanceModelState::Dancing;
    Events().FireNow(this, TrackUIRootActiveEventArgs::Create(true));
}

void TrackDance::Update() {
    DanceBase::Update();
    if (noteController) noteController->Update(nowAudioTime);
}

void TrackDance::OnEndDance() {
    // Hiding the window scores the notes that it still shows, which the server must hear of before the end.
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_track);
    noteController->SendOpenMark();
    DanceBase::OnEndDance();
}

void TrackDance::Dispose() {
    // The controller goes first, so that a round that is given up sends no more scores.
    if (noteController) noteController->Destroy();
    noteController.reset();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_track);
    DanceBase::Dispose();
}

}  // namespace Modules
