#include "dance/vos/VOSDance.h"

#include "dance/ui/vos/UI_DanceVOS.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/base/Error.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/DataLoaders.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<VOSDance>(DanceModeType::VOS);

}  // namespace

VOSDance::VOSDance() : VOSDance(DanceModeType::VOS) {}
VOSDance::VOSDance(DanceModeType mode) : DanceBase(mode) {}
VOSDance::~VOSDance() = default;

Routine VOSDance::LoadOther() {
    co_await OpenWindow(UI::UIFlag::ui_dance_vos);
    auto* window = UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance_vos).As<UI::UI_DanceVOS>().Get();
    if (!window) throw Error("its key-channel window did not open");
    if (!IsGuide()) window->GetNode().SetActive(false);

    vosAsset = MakeOwned<VOSMusicAssetBundleItem>(ChartName());
    co_await Loaded({vosAsset.get()});
    if (!vosAsset->AssetData) throw Error("it has no key-channel chart");
    vosMusicData = vosAsset->AssetData;

    notePool = MakeOwned<VOSNoteManager>(window->Templates());
    noteCtrl = MakeOwned<VOSNoteController>();
    noteCtrl->Init(*this, *musicData, *vosMusicData, *notePool, DanceDiffLevel(), Bind(this, &VOSDance::OnEndDance),
                   IsGuide());
}

void VOSDance::BeginDance() {
    DanceBase::BeginDance();
    if (const auto window = UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance_vos)) window->GetNode().SetActive(true);
    if (noteCtrl) noteCtrl->danceState = DanceModelState::Dancing;
}

void VOSDance::Update() {
    DanceBase::Update();
    if (noteCtrl) noteCtrl->Update(nowAudioTime);
}

void VOSDance::OnEndDance() {
    DanceBase::OnEndDance();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_vos);
}

void VOSDance::Dispose() {
    // The controller goes first, so that a round that is given up sends no more scores.
    if (noteCtrl) noteCtrl->Destroy();
    if (notePool) notePool->Destroy();
    noteCtrl.reset();
    notePool.reset();
    vosMusicData = nullptr;
    vosAsset.reset();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_vos);
    DanceBase::Dispose();
}

}  // namespace Modules
