/*
 * Builds the hall under a root node of its own: a stage with a camera, and a turning ring with one
 * platform for each hall entry in ClientRank. Stage and platform load separately, and the ring is
 * built once both the platform and the camera are there, whichever comes last. Each PlatformCtrl
 * then loads its leader's avatar, puts a name plate over it and updates it. Update turns the ring
 * unless a drag has taken over, and both reorder the plates by distance. DisposePlatform must come
 * before DisposeStage, whose root holds the ring.
 */
#include "features/rank/TotalRankCtrl.h"

#include <cmath>

#include "character/Player.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/rank/ClientRank.h"
#include "features/rank/RankEvents.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/billboard/PlayerRankBillboard.h"

namespace Modules::UI {
namespace {

using namespace ModelAssetBundleHelp;

// In world space; the camera, stage and ring positions are local to this root.
const Vec3 kRootPosition{1000, 1000, 1000};
const Vec3 kCameraPosition{0, 1.5f, 4};
const Vec3 kCameraTurn{2.6f, 180, 0};
// Eight units from the camera along z, so with a radius of 2 the platforms pass 6 to 10 units away
// on that axis, well within the clipping planes.
const Vec3 kPlatformRootPosition{0, 0, -4};
const std::string kStageModel = "List";
const std::string kPlatformModel = "list_yuantai";
constexpr float kRingRadius = 2;
/// Seconds a platform takes to turn once about itself.
constexpr float kPlatformSpin = 4;
constexpr float kDegreesToRadians = 0.017453292f;
/// Depths that one name plate's widgets take up.
constexpr int kPlateDepthBand = 100;

void Place(Node& node, Handle<Node> parent, const Vec3& position) {
    node.SetParent(parent);
    // Set after the parent, because these local values are relative to it; rotation and scale are
    // reset as well.
    node.SetLocalPosition(position);
    node.SetLocalEuler(Vec3(0));
    node.SetLocalScale(Vec3(1));
}

}  // namespace

// ---- A platform.

REFLECT(PlatformCtrl);

void PlatformCtrl::InitInfo(ERankingType type, Handle<Node> holder, Handle<Camera> camera) {
    PATCHABLE(PlatformCtrl::InitInfo, type, holder, camera);
    currRankType = type;
    Parent = holder;
    targetCam = camera;
    isLoadModelComplete = false;
    const auto& hall = Clients().CRank().CurrRankData().generalItemDataDic;
    const auto entry = hall.find(type);
    // With no entry the platform stays empty, and OnUpdate keeps returning early.
    if (entry == hall.end()) return;
    // Sharing the entry keeps it valid if a new reply replaces it; its avatar is then null, which
    // is checked wherever it is used.
    currRankData = entry->second;
    LoadCharacter();
}

void PlatformCtrl::LoadCharacter() {
    PATCHABLE(PlatformCtrl::LoadCharacter);
    if (!currRankData || !currRankData->character()) return;
    // The hall shows each leader once the avatar is there, and the frame that opens it does not wait for them.
    currRankData->character()->DecodeOffTheFrame();
    currRankData->character()->LoadAsset(Bind(this, &PlatformCtrl::LoadCharacterCallback));
}

void PlatformCtrl::LoadCharacterCallback() {
    PATCHABLE(PlatformCtrl::LoadCharacterCallback);
    // Looked up again, because the entry may have been disposed while the avatar was loading.
    Player* model = currRankData ? currRankData->character() : nullptr;
    if (model && model->ModelRoot() && Parent) {
        // The avatar hangs on the holder beside the platform, not on the platform, so the
        // platform's spin does not turn it.
        Place(*model->ModelRoot(), Parent, Vec3(0));
        model->RideOnVehicle();
        // The camera is there before any platform is made, so the plate always has one to face.
        currRankData->ShowTopUI(targetCam);
        if (currRankData->billboard_Player)
            currRankData->billboard_Player->GetNode().SetLayerOfTree(TotalRankCtrl::kLayer);
        // The holder got its layer before the avatar joined it; without this the hall's camera
        // would not draw the new nodes.
        Parent->SetLayerOfTree(TotalRankCtrl::kLayer);
    }
    // Set even when no model came, so the holder is still turned each frame.
    isLoadModelComplete = true;
}

bool PlatformCtrl::IsLoadModelComplete() const {
    SCRIPT_CALLABLE(PlatformCtrl::IsLoadModelComplete);
    return isLoadModelComplete;
}

float PlatformCtrl::DistanceToCamera() const {
    PATCHABLE(PlatformCtrl::DistanceToCamera);
    // Without a camera or a holder the platform counts as the nearest.
    if (!targetCam || !Parent) return 0;
    return glm::distance(targetCam->GetNode().Position(), Parent->Position());
}

void PlatformCtrl::SetPlateDepthBand(int band) {
    PATCHABLE(PlatformCtrl::SetPlateDepthBand, band);
    const Handle<PlayerRankBillboard> plate = currRankData ? currRankData->billboard_Player : nullptr;
    // A missing plate returns before the band is recorded, so the band is still applied once the
    // plate exists.
    if (!plate || band == plateBand) return;
    // The original depths are noted once and each band is added to them, so changes do not pile
    // up: a widget of depth 3 gets 203 in band 2 and 3 again in band 0.
    if (plateDepths.empty()) {
        for (Widget* widget : plate->GetNode().GetComponentsInTree<Widget>())
            plateDepths.emplace_back(widget, widget->Depth());
    }
    plateBand = band;
    for (const auto& [widget, depth] : plateDepths) {
        if (widget) widget->SetDepth(depth + band * kPlateDepthBand);
    }
}

void PlatformCtrl::OnUpdate() {
    PATCHABLE(PlatformCtrl::OnUpdate);
    if (!isLoadModelComplete) return;
    // Repeated every frame, because the turning ring carries the holder round with it.
    if (Parent) Parent->LookAt(LookAtDirection);
    if (Player* model = currRankData ? currRankData->character() : nullptr) {
        model->Update();
        model->LateUpdate();
    }
}

void PlatformCtrl::Dispose() {
    PATCHABLE(PlatformCtrl::Dispose);
    if (const auto entry = std::exchange(currRankData, nullptr)) {
        entry->DestroyTopUI();
        // Destroys the avatar but leaves the entry in ClientRank, so a ring built later needs a
        // new hall reply to show avatars.
        entry->Dispose();
    }
    GetNode().SetActive(false);
    // This node is only the platform; its holder goes with the ring.
    GetNode().Destroy();
}

// ---- The hall.

REFLECT(TotalRankCtrl);

TotalRankCtrl& TotalRankCtrl::Instance() {
    PATCHABLE_STATIC(TotalRankCtrl::Instance);
    return Service<TotalRankCtrl>();
}

TotalRankCtrl::TotalRankCtrl() = default;

TotalRankCtrl::~TotalRankCtrl() = default;

Handle<Node> TotalRankCtrl::Root() {
    PATCHABLE(TotalRankCtrl::Root);
    // Made on first use, and again after DisposeStage has cleared it.
    if (!root) {
        Node& made = Node::Create("RankRoot");
        made.SetPosition(kRootPosition);
        made.SetLayer(kLayer);
        root = made;
    }
    return root;
}

Handle<Camera> TotalRankCtrl::StageCam() const {
    SCRIPT_CALLABLE(TotalRankCtrl::StageCam);
    return StageCamera;
}

const std::vector<Handle<PlatformCtrl>>& TotalRankCtrl::Platforms() const {
    SCRIPT_CALLABLE(TotalRankCtrl::Platforms);
    return PlatformCtrlList;
}

void TotalRankCtrl::ShowStageModel() {
    PATCHABLE(TotalRankCtrl::ShowStageModel);
    // The flag keeps a repeated call from subscribing twice, and also tells OnLoadStageFinished
    // that the hall is still wanted.
    if (!std::exchange(isInitData, true)) Events().Subscribe(Bind(this, &TotalRankCtrl::OnDragMakePlatformRotate));
    if (StageAssetItem) return;
    isLoadStageFinished = false;
    // The platforms are built once the rankings are in, but their model is known now and decodes alongside the stage.
    PlatformAhead = std::make_unique<DecodingAhead>(ModelAssetBundleItem(SubFolder_Item, kPlatformModel).FullPath(),
                                                    typeid(Engine::Template), kPlatformModel);
    // Stored before Load starts, so the callback finds it however soon it comes. While it is set,
    // further calls start no second load.
    StageAssetItem = std::make_unique<ModelAssetBundleItem>(SubFolder_Item, kStageModel);
    StageAssetItem->Load(Bind(this, &TotalRankCtrl::OnLoadStageFinished), AssetDecoding::OffTheFrame);
}

void TotalRankCtrl::OnLoadStageFinished() {
    PATCHABLE(TotalRankCtrl::OnLoadStageFinished);
    // A hall taken down while the stage was on its way stays down.
    if (!isInitData || !StageAssetItem) return;
    isLoadStageFinished = true;
    if (StageAssetItem->Template) {
        Node& stage = Instantiate(StageAssetItem->Template->Root(), Root());
        Place(stage, Root(), Vec3(0));
        stage.SetActive(true);
        StageObj = stage;
    } else {
        // Only the scenery is lost: the camera is made all the same, and the platforms can still
        // appear.
        Log::Warning("the rank hall's stage could not be loaded");
    }
    Node& cameraNode = Node::Create("Camera", Root());
    Place(cameraNode, Root(), kCameraPosition);
    cameraNode.SetLocalEuler(kCameraTurn);
    // Done once the stage and the camera hang on the root, so that one call covers them both.
    Root()->SetLayerOfTree(kLayer);
    Camera& camera = cameraNode.AddComponent<Camera>();
    // The name plates stand in the scene's layer of widgets, which the camera draws besides its own.
    camera.layerMask = 1u << kLayer | 1u << UiRoot::kSceneLayer;
    camera.depth = 1;
    camera.nearPlane = 1;
    camera.fieldOfView = 30;
    camera.farPlane = 50;
    StageCamera = camera;
    // The platform arrived first and was held back for want of a camera, so the ring is built now.
    if (isPlatformWaitingForCamera) OnLoadPlatformFinished();
}

// The hall reply should be in ClientRank before this is called, because the ring takes its number
// of platforms from it when the load ends.
void TotalRankCtrl::ShowPlatformModel() {
    PATCHABLE(TotalRankCtrl::ShowPlatformModel);
    if (PlatformAssetItem) return;
    isLoadPlatformFinished = false;
    PlatformAssetItem = std::make_unique<ModelAssetBundleItem>(SubFolder_Item, kPlatformModel);
    PlatformAssetItem->Load(Bind(this, &TotalRankCtrl::OnLoadPlatformFinished), AssetDecoding::OffTheFrame);
}

std::vector<Vec3> TotalRankCtrl::InitPosFromCircularRing(const Vec3& center, size_t count, float radius) {
    PATCHABLE_STATIC(TotalRankCtrl::InitPosFromCircularRing, center, count, radius);
    std::vector<Vec3> positions;
    for (size_t i = 0; i < count; ++i) {
        // The angles are spaced evenly from the x axis: four positions at radius 2 lie at about
        // (2,0,0), (0,0,2), (-2,0,0) and (0,0,-2) from the centre. A count of 0 skips the loop and
        // its division.
        const float angle = 360.0f / float(count) * kDegreesToRadians * float(i);
        positions.push_back(center + Vec3(radius * std::cos(angle), 0, radius * std::sin(angle)));
    }
    return positions;
}

void TotalRankCtrl::OnLoadPlatformFinished() {
    PATCHABLE(TotalRankCtrl::OnLoadPlatformFinished);
    // A ring taken down while its platform was on its way is not built; one whose camera is still to come waits for it.
    if (!PlatformAssetItem) return;
    if (!StageCamera) {
        isPlatformWaitingForCamera = true;
        return;
    }
    isPlatformWaitingForCamera = false;
    isLoadPlatformFinished = true;
    Node& ring = Node::Create("PlatformRoot", Root());
    Place(ring, Root(), kPlatformRootPosition);
    PlatformRoot = ring;
    // Matches the zero rotation that Place has just given the ring.
    ringAngle = 0;
    if (!PlatformAssetItem->Template) return Log::Warning("the rank hall's platform could not be loaded");
    // One hidden copy serves as the pattern for all platforms and stays until DisposePlatform.
    Node& original = Instantiate(PlatformAssetItem->Template->Root(), Root());
    Place(original, Root(), Vec3(0));
    original.SetActive(false);
    PlatformObj = original;
    ring.SetLayerOfTree(kLayer);

    const auto& hall = Clients().CRank().CurrRankData().generalItemDataDic;
    // The positions and the loop below use the same map, so index stays within the array.
    PlatformPositionArray = InitPosFromCircularRing(Vec3(0), hall.size(), kRingRadius);
    size_t index = 0;
    for (const auto& [type, entry] : hall) {
        Node& holder = Node::Create(Utility::Text::Format("Platform_{0}", index), ring);
        Place(holder, ring, PlatformPositionArray[index]);
        Node& platform = Instantiate(original, holder);
        Place(platform, holder, Vec3(0));
        platform.SetName("Platform");
        // Needed because the pattern it was copied from is inactive.
        platform.SetActive(true);
        // Turns only the platform node; the ring's own turn is made in Update.
        RotationTween& spin = RotationTween::Start<RotationTween>(platform, kPlatformSpin);
        spin.from = Vec3(0);
        spin.to = Vec3(0, 360, 0);
        spin.style = TweenStyle::Loop;
        spin.PlayForward();
        holder.SetLayerOfTree(kLayer);
        PlatformCtrl& control = platform.AddComponent<PlatformCtrl>();
        // Comes after the camera and the holder are ready, since the avatar's callback uses both.
        control.InitInfo(type, holder, StageCamera);
        PlatformCtrlList.emplace_back(control);
        ++index;
    }
    // Starts the turning again even if the last drag had stopped it.
    isAutoRotate = true;
}

void TotalRankCtrl::Update() {
    PATCHABLE(TotalRankCtrl::Update);
    if (!PlatformRoot || !isAutoRotate) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate; the remainder
    // keeps the angle small, as 359 plus 2 becomes 1.
    ringAngle = std::fmod(ringAngle + Time::Delta() * autoRotateSpeed, 360.0f);
    PlatformRoot->SetLocalEuler(Vec3(0, ringAngle, 0));
    OrderPlates();
}

void TotalRankCtrl::OrderPlates() {
    PATCHABLE(TotalRankCtrl::OrderPlates);
    std::vector<std::pair<float, PlatformCtrl*>> byDistance;
    for (const Handle<PlatformCtrl>& platform : PlatformCtrlList) {
        if (platform) byDistance.emplace_back(platform->DistanceToCamera(), platform.Get());
    }
    // Farthest first, so nearer plates get higher depths: distances 9, 7 and 10 get bands 1, 2 and
    // 0.
    std::ranges::sort(byDistance, std::greater{}, &std::pair<float, PlatformCtrl*>::first);
    for (size_t band = 0; band < byDistance.size(); ++band) byDistance[band].second->SetPlateDepthBand(int(band));
}

void TotalRankCtrl::OnDragMakePlatformRotate(const Event::TotalRankDragEventArgs& event) {
    PATCHABLE(TotalRankCtrl::OnDragMakePlatformRotate, event);
    // Each movement stops the automatic turn. The end of the drag starts it again and, having no
    // movement, leaves the angle where the drag put it.
    isAutoRotate = event.IsEndDrag;
    if (!PlatformRoot) return;
    ringAngle = std::fmod(ringAngle - m_DragLimit * event.DeltaPos.x, 360.0f);
    PlatformRoot->SetLocalEuler(Vec3(0, ringAngle, 0));
    OrderPlates();
}

void TotalRankCtrl::DisposePlatform() {
    PATCHABLE(TotalRankCtrl::DisposePlatform);
    isLoadPlatformFinished = false;
    isPlatformWaitingForCamera = false;
    // The platforms first: a destroyed ring would take them along before they had given back their plates.
    for (const Handle<PlatformCtrl>& platform : std::exchange(PlatformCtrlList, {})) {
        if (platform) platform->Dispose();
    }
    // Nothing was requested if this is null. Clearing it lets ShowPlatformModel load again.
    if (PlatformAssetItem) {
        std::exchange(PlatformAssetItem, nullptr)->Destroy();
        if (PlatformRoot) PlatformRoot->Destroy();
        if (PlatformObj) PlatformObj->Destroy();
        PlatformRoot = nullptr;
        PlatformObj = nullptr;
    }
}

void TotalRankCtrl::DisposeStage() {
    PATCHABLE(TotalRankCtrl::DisposeStage);
    // A second call, or one before ShowStageModel, does nothing.
    if (!std::exchange(isInitData, false)) return;
    // Names the same object and method as the subscription, so that the two match.
    Events().Unsubscribe(Bind(this, &TotalRankCtrl::OnDragMakePlatformRotate));
    isLoadStageFinished = false;
    PlatformAhead = nullptr;
    if (StageAssetItem) {
        std::exchange(StageAssetItem, nullptr)->Destroy();
        if (StageObj) StageObj->Destroy();
        StageObj = nullptr;
    }
    // Takes the camera and whatever else hangs on the root with it.
    if (root) root->Destroy();
    root = nullptr;
    StageCamera = nullptr;
}

}  // namespace Modules::UI
