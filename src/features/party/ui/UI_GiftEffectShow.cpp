#include "features/party/ui/UI_GiftEffectShow.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/script/Patchable.h"
#include "core/utility/CameraLayer.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/party/PartyEvents.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/InterfaceCover.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Modules::UI {
namespace {

const Vec3 kStagePosition{-1000, -1000, -1000};
const Vec3 kCameraPosition{0, 1.9f, 3.44f};
const Vec3 kCameraEuler{16.44f, 180, 0};
constexpr float kCameraFieldOfView = 33;
constexpr float kCameraFarPlane = 50;
constexpr float kCameraDepth = -1;
/// Interface units between the receiver's plate, where it hangs, and the lowest line over it: more than the room that a
/// plate keeps from the interface, so that the plate need not stand aside from the lines.
constexpr float kOverThePlate = 16;
/// Interface units that the lines keep from the rest of the interface by her head.
constexpr float kClearOfTheInterface = 4;
/// Over the receiver's plate, in its middle, to the right and to the left; beside her head, right and left.
constexpr int kTipsPlaces = 5;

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
    if (giftTipsRoot) m_tipsHome = giftTipsRoot->LocalPosition();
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
    ChooseTipsPlace();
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
    m_receiver = gift.receiver.m_nRoleID;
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

void UI_GiftEffectShow::OnLateUpdate() {
    PATCHABLE(UI_GiftEffectShow::OnLateUpdate);
    PlaceTips();
}

std::optional<Rect> UI_GiftEffectShow::TipsPlace(int place) const {
    PATCHABLE(UI_GiftEffectShow::TipsPlace, place);
    const Handle<UIBillboardManager> plates =
        AppInterface::UIModule ? AppInterface::UIModule->BillboardManager() : nullptr;
    const Handle<Billboard_Player> plate = plates ? plates->FindPlayerBillboard(m_receiver) : nullptr;
    const Handle<Camera> camera = plate ? plate->FacedCamera() : nullptr;
    const std::optional<Rect> hangs =
        camera ? plate->HangingRect({camera->ViewProjection(), camera->PixelSize()}) : std::nullopt;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    if (!hangs || !Contains(screen, *hangs)) return std::nullopt;
    // The shown lines, once each has risen into its row, and the breadth of the longest.
    const float units = UiRoot::PixelsPerUnit();
    float breadth = 0;
    int shown = 0;
    for (const Handle<UI_Cell_GiftTips>& tip : tipsArray) {
        if (!tip || !tip->GetNode().IsActiveSelf()) continue;
        ++shown;
        if (const Handle<Label> text = tip->GetNode().GetComponentInTree<Label>())
            breadth = std::max(breadth, text->PrintedRect().width * units);
    }
    if (shown == 0 || breadth <= 0) return std::nullopt;
    const Vec2 size{breadth, static_cast<float>(shown) * UI_Cell_GiftTips::kLineHeight * units};
    const float gap = kOverThePlate * units;
    // Over the plate, in its middle, then from its middle on to the right or the left; beside the head, the lowest
    // line's row just under the plate's foot, to the right or the left.
    const float middle = hangs->Center().x;
    const Vec2 corner = std::array{
        Vec2(middle - size.x / 2, hangs->Max().y + gap),
        Vec2(middle, hangs->Max().y + gap),
        Vec2(middle - size.x, hangs->Max().y + gap),
        Vec2(hangs->Max().x + gap, hangs->y - UI_Cell_GiftTips::kLineHeight * units),
        Vec2(hangs->x - gap - size.x, hangs->y - UI_Cell_GiftTips::kLineHeight * units),
    }[static_cast<size_t>(std::clamp(place, 0, kTipsPlaces - 1))];
    const Rect there{corner.x, corner.y, size.x, size.y};
    if (!Contains(screen, there)) return std::nullopt;
    return there;
}

void UI_GiftEffectShow::ChooseTipsPlace() {
    PATCHABLE(UI_GiftEffectShow::ChooseTipsPlace);
    m_tipsPlace.reset();
    if (!giftTipsRoot || std::ranges::none_of(m_tipEnds, [](double end) { return end != 0; })) return;
    if (!TipsPlace(0)) return;
    const Handle<Node> interface = World::Current().Find("UIRoot/Panel");
    if (!interface) return;
    InterfaceCover cover;
    cover.Gather(*interface);
    std::vector<Rect> inTheWay;
    cover.TakeWithin(Rect::FromCorners({0, 0}, Screen::Size()), inTheWay);
    // Not the lines themselves, nor their icons.
    const Handle<UiRoot> ui = UiRoot::Current();
    if (!ui) return;
    const auto onTheScreen = [&ui](const Frame& frame) {
        const Rect local = frame.LocalRect();
        const Vec2 low = ui->WorldToScreen(frame.GetNode().ToWorld(Vec3(local.Min(), 0)));
        const Vec2 high = ui->WorldToScreen(frame.GetNode().ToWorld(Vec3(local.Max(), 0)));
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    };
    std::vector<Rect> lines;
    for (const Handle<UI_Cell_GiftTips>& tip : tipsArray) {
        if (!tip || !tip->GetNode().IsActiveSelf()) continue;
        tip->GetNode().ForEachComponentInTree<Frame>(Node::Inactive::Skip,
                                                     [&](const Frame& frame) { lines.push_back(onTheScreen(frame)); });
    }
    std::erase_if(inTheWay, [&](const Rect& one) {
        return std::ranges::any_of(lines, [&](const Rect& line) { return Contains(Grown(line, kTouching), one); });
    });
    // A list's lines may come to fill all of it, as the chat strip's do.
    interface->ForEachComponentInTree<ScrollView>(Node::Inactive::Skip, [&](const ScrollView& list) {
        const Handle<Frame> frame = list.GetNode().GetComponent<Frame>();
        if (list.IsEnabled() && frame) inTheWay.push_back(onTheScreen(*frame));
    });
    const float gap = kClearOfTheInterface * UiRoot::PixelsPerUnit();
    for (int place = 0; place < kTipsPlaces; ++place) {
        const std::optional<Rect> there = TipsPlace(place);
        if (there && std::ranges::none_of(
                         inTheWay, [&](const Rect& one) { return ShareMoreThanAnEdge(Grown(*there, gap), one); })) {
            m_tipsPlace = place;
            return;
        }
    }
}

void UI_GiftEffectShow::PlaceTips() {
    PATCHABLE(UI_GiftEffectShow::PlaceTips);
    if (!giftTipsRoot) return;
    const std::optional<Rect> there = m_tipsPlace ? TipsPlace(*m_tipsPlace) : std::nullopt;
    const Handle<UiRoot> ui = UiRoot::Current();
    if (!there || !ui) return giftTipsRoot->SetLocalPosition(m_tipsHome);
    // The lines' texts start where the root's lines put them, left-aligned: the first shown one tells how far from
    // the root. The lowest line stands a row above the root once risen.
    float fromTheRoot = 0;
    for (const Handle<UI_Cell_GiftTips>& tip : tipsArray) {
        const Handle<Label> text =
            tip && tip->GetNode().IsActiveSelf() ? tip->GetNode().GetComponentInTree<Label>() : nullptr;
        if (!text) continue;
        const Rect printed = text->PrintedRect();
        fromTheRoot = ui->WorldToScreen(text->GetNode().ToWorld(Vec3(printed.x, printed.y, 0))).x -
                      ui->WorldToScreen(giftTipsRoot->Position()).x;
        break;
    }
    const Vec2 at{there->x - fromTheRoot, there->y - UI_Cell_GiftTips::kLineHeight / 2 * UiRoot::PixelsPerUnit()};
    giftTipsRoot->SetPosition(ui->ScreenToWorld(at));
}

}  // namespace Modules::UI
