/*
 * Runs one bubble round by joining the note controller to its window, pool and templates.
 * LoadOther builds them in order, BeginDance lets the controller start, and Update then hands it
 * the music time until it calls back OnEndDance. Dispose takes everything down, and its null tests
 * let it follow a load that broke off halfway.
 */
#include "dance/bubble/BubbleDance.h"

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "dance/bubble/BubbleNoteController.h"
#include "engine/base/Error.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<BubbleDance>(DanceModeType::Bubble);

/// In the order single, slide, double, long.
constexpr std::array kTemplates{"ui_single_note", "ui_slide_note", "ui_double_note", "ui_long_note"};

}  // namespace

BubbleDance::BubbleDance() : DanceBase(DanceModeType::Bubble) {}
BubbleDance::~BubbleDance() = default;

void BubbleDance::RegisterMessenger() {
    DanceBase::RegisterMessenger();
    Events().Subscribe(Bind(this, &BubbleDance::OnChangeNumbActive));
}

/// Throws when a note template cannot be loaded, which gives the round up.
Routine BubbleDance::LoadOther() {
    co_await OpenWindow(UI::UIFlag::ui_dance_bubble);

    for (size_t i = 0; i < kTemplates.size(); ++i) {
        // The loader is stored before its load starts, because the callback finds it in m_assets
        // by index and would need it there even if it ran at once.
        m_assets.push_back(std::make_unique<UITemplateAssetBundleItem>(kTemplates[i]));
        m_assets.back()->Load(Bind(this, [this, i] { *TemplateField(i) = m_assets[i]->Template; }));
    }
    co_await Until(
        [this] { return std::ranges::all_of(m_assets, [](const auto& asset) { return asset->IsLoadComplete(); }); });
    for (size_t i = 0; i < kTemplates.size(); ++i) {
        // A load can complete without a template, so each field is checked before the pool is
        // given them.
        if (!*TemplateField(i)) throw Error(std::string("there is no note template ") + kTemplates[i]);
    }

    notePool = MakeOwned<BubbleNoteUIPool>();
    bool isLoaded = false;
    notePool->LoadEffects(Bind(this, [&isLoaded] { isLoaded = true; }));
    co_await Until([&isLoaded] { return isLoaded; });

    notePool->SetTemplates({singleNote, slideNote, doubleNote, longNote});
    noteCtrl = MakeOwned<BubbleNoteController>();
    noteCtrl->Init(*this, *musicData, DanceDiffLevel(), *notePool, Bind(this, &BubbleDance::OnEndDance));
}

// The order must match kTemplates: index 1 is both ui_slide_note and slideNote.
std::shared_ptr<Template>* BubbleDance::TemplateField(size_t index) {
    const std::array fields{&singleNote, &slideNote, &doubleNote, &longNote};
    return fields.at(index);
}

void BubbleDance::BeginDance() {
    DanceBase::BeginDance();
    // Until this is set the controller's Update returns at once.
    if (noteCtrl) noteCtrl->danceState = DanceModelState::Dancing;
}

void BubbleDance::Update() {
    DanceBase::Update();
    if (noteCtrl) noteCtrl->Update(nowAudioTime);
}

// The controller calls this from within its own Update, so it must not be destroyed here; Dispose
// does that.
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
    // The templates are let go before the loaders that brought them are destroyed.
    singleNote = slideNote = doubleNote = longNote = nullptr;
    for (const auto& asset : m_assets) asset->Destroy();
    m_assets.clear();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_bubble);
    DanceBase::Dispose();
}

}  // namespace Modules
