#include "features/party/ui/UI_GiftEffectShow.h"

#include <charconv>

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/CameraLayer.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Picture.h"
#include "features/party/PartyEvents.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules::UI {
namespace {

const Vec3 kStagePosition{-1000, -1000, -1000};
const Vec3 kCameraPosition{0, 1.9f, 3.44f};
const Vec3 kCameraEuler{16.44f, 180, 0};
constexpr float kCameraFieldOfView = 33;
constexpr float kCameraFarPlane = 50;
constexpr float kCameraDepth = -1;

/// The table writes seconds as a decimal text; one that cannot be read plays for no time at all.
double PlaySeconds(const Item_t_party_rewardgift& gift) {
    double seconds = 0;
    const std::string& text = gift.f_effectTime;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0) {
        Log::Warning("UI_GiftEffectShow, the gift {} plays for '{}' seconds", gift.f_ID, text);
        return 0;
    }
    return seconds;
}

}  // namespace

REFLECT(UI_GiftEffectShow);

void UI_GiftEffectShow::OnCreate() {
    PATCHABLE(UI_GiftEffectShow::OnCreate);
    Node& root = Node::Create("GiftRoot");
    root.SetPosition(kStagePosition);
    root.SetLayer(kStageLayer);
    effectRoot = root;

    Node& cameraNode = Node::Create("Camera", root);
    cameraNode.SetLayer(kStageLayer);
    cameraNode.SetLocalPosition(kCameraPosition);
    cameraNode.SetLocalEuler(kCameraEuler);
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.layerMask = 1u << kStageLayer;
    camera.depth = kCameraDepth;
    camera.fieldOfView = kCameraFieldOfView;
    camera.farPlane = kCameraFarPlane;
    camera.clearMode = ClearMode::Color;
    camera.backgroundColor = Color::kClear;
    rtt = RenderTexture::Temporary({.width = kPictureWidth, .height = kPictureHeight, .depth = true, .samples = 2});
    // A borrowed texture keeps the settings of its last borrower.
    rtt->filter = TextureFilter::Bilinear;
    rtt->wrap = TextureWrap::Clamp;
    camera.target = rtt;
    // It draws only while a gift is on stage.
    camera.SetEnabled(false);
    objCamera = camera;
    txEffect->SetTexture(rtt);
}

void UI_GiftEffectShow::OnFirstFrame() {
    PATCHABLE(UI_GiftEffectShow::OnFirstFrame);
    txEffect->GetNode().SetActive(false);
    for (const Handle<UI_Cell_GiftTips>& tip : tipsArray) tip->Hide();
    m_check = CallRepeating(0, kCheckInterval, Bind(this, &UI_GiftEffectShow::CheckEffect));
}

void UI_GiftEffectShow::OnEnable() {
    PATCHABLE(UI_GiftEffectShow::OnEnable);
    Events().Subscribe(Bind(this, &UI_GiftEffectShow::OnSyncSendRewardGift));
}

void UI_GiftEffectShow::OnDisable() {
    PATCHABLE(UI_GiftEffectShow::OnDisable);
    Events().Unsubscribe(Bind(this, &UI_GiftEffectShow::OnSyncSendRewardGift));
}

void UI_GiftEffectShow::OnDestroy() {
    PATCHABLE(UI_GiftEffectShow::OnDestroy);
    m_check.Stop();
    dicEffectAssets.clear();
    if (effectRoot) effectRoot->Destroy();
    if (objCamera) objCamera->target.reset();
    if (txEffect) txEffect->SetTexture(nullptr);
    rtt.reset();
}

void UI_GiftEffectShow::OnSyncSendRewardGift(const Event::SyncSendRewardGiftEventArgs& event) {
    PATCHABLE(UI_GiftEffectShow::OnSyncSendRewardGift, event);
    const auto row = Config_t_party_rewardgift::Instance()->GetConfig(event.MSG.m_nGiftID);
    if (!row) return Log::Warning("UI_GiftEffectShow, the gift {} is not in the gift table", event.MSG.m_nGiftID);
    GiftTips gift{event.MSG.m_Sender, event.MSG.m_Receiver, row, event.MSG.m_nCount};
    ShowTip(gift);
    if (row->f_level != 0) queueEffectGift.push_back(std::move(gift));
}

void UI_GiftEffectShow::CheckEffect() {
    PATCHABLE(UI_GiftEffectShow::CheckEffect);
    HideOldTips();
    if (showEffect && Time::Now() >= effectEndTime) EndEffect();
    // What was queued before the screen went away waits for it to come back.
    if (!showEffect && !queueEffectGift.empty() && IsRunning()) PlayNext();
}

void UI_GiftEffectShow::EndEffect() {
    PATCHABLE(UI_GiftEffectShow::EndEffect);
    if (currentEffect) currentEffect->Destroy();
    currentEffect = nullptr;
    showEffect = false;
    txEffect->GetNode().SetActive(false);
    objCamera->SetEnabled(false);
}

void UI_GiftEffectShow::PlayNext() {
    PATCHABLE(UI_GiftEffectShow::PlayNext);
    const GiftTips gift = std::move(queueEffectGift.front());
    queueEffectGift.pop_front();
    showEffect = true;
    // The time runs from now, however long the model takes to arrive.
    effectEndTime = Time::Now() + PlaySeconds(*gift.giftConfig);
    const uint64_t play = ++m_plays;
    const std::string& effect = gift.giftConfig->f_effect;
    if (dicEffectAssets.contains(effect)) return PutOnStage(play, effect);

    auto& loader = dicEffectAssets[effect];
    loader = std::make_unique<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, effect);
    loader->Load(Bind(this, [this, play, effect] { PutOnStage(play, effect); }));
}

void UI_GiftEffectShow::PutOnStage(uint64_t play, const std::string& effect) {
    PATCHABLE(UI_GiftEffectShow::PutOnStage, play, effect);
    // Only while its effect is still the one that plays.
    if (!showEffect || play != m_plays || currentEffect) return;
    const auto& loader = dicEffectAssets.at(effect);
    if (!loader->IsLoadComplete()) return;
    if (!loader->Template) return Log::Warning("UI_GiftEffectShow, there is no effect model '{}'", effect);
    Node& model = loader->Template->Instantiate(effectRoot);
    SceneObjectExtensionMethods::SetLayer(model, kStageLayer);
    currentEffect = model;
    objCamera->SetEnabled(true);
    txEffect->GetNode().SetActive(true);
}

void UI_GiftEffectShow::ShowTip(const GiftTips& gift) {
    PATCHABLE(UI_GiftEffectShow::ShowTip, gift);
    if (tipsArray.empty()) return;
    // The oldest line makes room for the newest, which comes in at the bottom and pushes the others up.
    m_tipEnds.resize(tipsArray.size());
    const size_t slot = m_nextTip++ % tipsArray.size();
    tipsArray[slot]->Show(gift);
    m_tipEnds[slot] = Time::Now() + kTipSeconds;
    for (const Handle<UI_Cell_GiftTips>& tip : tipsArray) tip->Move(static_cast<int>(tipsArray.size()));
}

void UI_GiftEffectShow::HideOldTips() {
    PATCHABLE(UI_GiftEffectShow::HideOldTips);
    for (size_t i = 0; i < m_tipEnds.size(); ++i) {
        if (m_tipEnds[i] != 0 && Time::Now() >= m_tipEnds[i]) {
            m_tipEnds[i] = 0;
            tipsArray[i]->Hide();
        }
    }
}

}  // namespace Modules::UI
