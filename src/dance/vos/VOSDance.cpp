#include "dance/vos/VOSDance.h"

#include "dance/DanceLoaders.h"
#include "dance/vos/UI_DanceVOS.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/assets/Template.h"
#include "engine/base/Error.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<VOSDance>(DanceModeType::VOS);

/// Single, double, slide, long-note start and long-note piece, in the order of loading.
constexpr std::array kTemplateNames{"ui_vos_single", "ui_vos_double", "ui_vos_slider", "ui_vos_long", "ui_vos_note"};

}  // namespace

VOSDance::VOSDance() : VOSDance(DanceModeType::VOS) {}
VOSDance::VOSDance(DanceModeType mode) : DanceBase(mode) {}
VOSDance::~VOSDance() = default;

Routine VOSDance::LoadOther() {
    co_await OpenWindow(UI::UIFlag::ui_dance_vos);
    auto* window = UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance_vos).As<UI::UI_DanceVOS>().Get();
    if (!window) throw Error("its key-channel window did not open");
    if (!window->HasSkin()) throw Error("it has no key row");
    if (!IsGuide()) window->GetNode().SetActive(false);

    assetsList.clear();
    for (const char* name : kTemplateNames) assetsList.push_back(MakeOwned<UITemplateAssetBundleItem>(name));
    vosAsset = MakeOwned<VOSMusicAssetBundleItem>(ChartName());
    std::vector<LoadingAssetBundleBase*> loads{vosAsset.get()};
    for (const Owned<UITemplateAssetBundleItem>& asset : assetsList) loads.push_back(asset.get());
    co_await Loaded(loads);
    if (!vosAsset->AssetData) throw Error("it has no key-channel chart");
    vosMusicData = vosAsset->AssetData;
    for (size_t i = 0; i < assetsList.size(); ++i) {
        if (!assetsList[i]->Template) throw Error(std::string("it has no note template ") + kTemplateNames[i]);
    }

    VOSNoteManager::Templates templates;
    const auto root = [this](size_t index) { return Handle<Node>(assetsList[index]->Template->Root()); };
    templates.single = root(0);
    templates.doubleNote = root(1);
    templates.slider = root(2);
    templates.longStart = root(3);
    templates.longPiece = root(4);
    notePool = MakeOwned<VOSNoteManager>(templates);
    bool isLoaded = false;
    notePool->LoadEffects(Bind(this, [&isLoaded] { isLoaded = true; }));
    co_await Until([&isLoaded] { return isLoaded; });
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
    assetsList.clear();
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_dance_vos);
    DanceBase::Dispose();
}

}  // namespace Modules
