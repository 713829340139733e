#include "dance/bubble/BubbleDance.h"

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "dance/bubble/BubbleNoteController.h"
#include "dance/ui/bubble/UI_DanceBubble.h"
#include "engine/base/Error.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<BubbleDance>(DanceModeType::Bubble);

}  // namespace

BubbleDance::BubbleDance() : DanceBase(DanceModeType::Bubble) {}
BubbleDance::~BubbleDance() = default;

void BubbleDance::RegisterMessenger() {
    DanceBase::RegisterMessenger();
    Events().Subscribe(Bind(this, &BubbleDance::OnChangeNumbActive));
}

Routine BubbleDance::LoadOther() {
    co_await OpenWindow(UI::UIFlag::ui_dance_bubble);
    auto* window = UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance_bubble).As<UI::UI_DanceBubble>().Get();
    if (!window) throw Error("its bubble window did not open");

    notePool = MakeOwned<BubbleNoteUIPool>(window->Templates());
    notePool->NoteRoot = window->NoteRoot();
    bool isLoaded = false;
    notePool->LoadEffects(Bind(this, [&isLoaded] { isLoaded = true; }));
    co_await Until([&isLoaded] { return isLoaded; });

    noteCtrl = MakeOwned<BubbleNoteController>();
    noteCtrl->Init(*this, *musicData, DanceDiffLevel(), *notePool, Bind(this, &BubbleDance::OnEndDance));
}

void BubbleDance::BeginDance() {
    DanceBase::BeginDance();
    if (noteCtrl) noteCtrl->danceState = DanceModelState::Dancing;
}

void BubbleDance::Update() {
    DanceBase::Update();
    if (noteCtrl) noteCtrl->Update(nowAudioTime);
}

void BubbleDance::OnEndDance() {
    DanceBase::OnEndDance();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_bubble);
}

void BubbleDance::OnChangeNumbActive(const Event::BubbleChangeNumbActiveEventArgs& event) {
    if (noteCtrl) noteCtrl->ChangeAllNoteNoteNumb(event.IsShow);
}

void BubbleDance::Dispose() {
    // The controller goes first, so that a round that is given up sends no more scores.
    if (noteCtrl) noteCtrl->Stop();
    if (notePool) notePool->Destroy();
    noteCtrl.reset();
    notePool.reset();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_bubble);
    DanceBase::Dispose();
}

}  // namespace Modules
