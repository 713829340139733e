#include "ui/billboard/UIBillboardManager.h"

#include <algorithm>

#include "core/effects/FollowPosition.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "resources/loaders/UILoaders.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/billboard/Billboard.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/ClearPlace.h"
#include "ui/billboard/InterfaceCover.h"
#include "ui/billboard/PlayerRankBillboard.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kAboveModel{0, 1, 0};

template <class Plate>
Handle<Plate> NewPlate(const UITemplateAssetBundleItem& asset, Handle<Node> root) {
    if (!asset.Template) return nullptr;
    return SceneObjectExtensionMethods::AddChild(root, *asset.Template).GetComponent<Plate>();
}

template <class Plate>
Handle<Plate> TakePlate(std::deque<Handle<Plate>>& queue, const UITemplateAssetBundleItem& asset, Handle<Node> root) {
    while (!queue.empty()) {
        const Handle<Plate> oldest = queue.front();
        queue.pop_front();
        if (oldest) return oldest;
    }
    return NewPlate<Plate>(asset, root);
}

/// The plate on a node below the plates' root, told apart by its class: among three hundred, a dynamic cast for every
/// plate in every frame cost about as much as working out the rectangles of the plates looked at.
Billboard* PlateOn(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (component->GetClass().IsA(Billboard::StaticClass())) return static_cast<Billboard*>(component.get());
    }
    return nullptr;
}

template <class Plate>
void DestroyPlates(std::deque<Handle<Plate>>& queue) {
    for (const Handle<Plate>& plate : std::exchange(queue, {})) {
        if (plate) plate->GetNode().Destroy();
    }
}

}  // namespace

REFLECT(UIBillboardManager);

UIBillboardManager::UIBillboardManager()
    : playerAsset(std::make_unique<UITemplateAssetBundleItem>("PlayerBillboard")),
      modelAsset(std::make_unique<UITemplateAssetBundleItem>("ui_model_billboard")),
      playerRankAsset(std::make_unique<UITemplateAssetBundleItem>("PlayerRankBillboard")),
      cover(std::make_unique<InterfaceCover>()) {
    PATCHABLE_CONSTRUCTOR(UIBillboardManager);
    shown.reserve(kRoomForPlates);
}

UIBillboardManager::~UIBillboardManager() = default;

void UIBillboardManager::Init() {
    PATCHABLE(UIBillboardManager::Init);
    billboardRoot = World::Current().Find("UIRoot/SceneBillboard/Panel");
    interfaceRoot = World::Current().Find("UIRoot/Panel");
    playerAsset->Load();
    modelAsset->Load();
    playerRankAsset->Load();
    Events().Subscribe(Bind(this, &UIBillboardManager::OnChangeAllState));
    // Once the frame has placed the plates, a round has kept them under its bars and the interface is laid out.
    World::Current().On(Phase::Layout).Add(Bind(this, &UIBillboardManager::Update));
    // Once the frame has placed the plates, and before the panels take in where their widgets are.
    World::Current().On(Phase::Simulate).Add(Bind(this, &UIBillboardManager::LayPlatformTops));
}

void UIBillboardManager::Destroy() {
    PATCHABLE(UIBillboardManager::Destroy);
    ClearAll();
    playerAsset->Destroy();
    modelAsset->Destroy();
    playerRankAsset->Destroy();
    Events().Unsubscribe(Bind(this, &UIBillboardManager::OnChangeAllState));
    if (!World::Exists()) return;
    World::Current().On(Phase::Layout).Remove(Bind(this, &UIBillboardManager::Update));
    World::Current().On(Phase::Simulate).Remove(Bind(this, &UIBillboardManager::LayPlatformTops));
}

void UIBillboardManager::ClearAll() {
    PATCHABLE(UIBillboardManager::ClearAll);
    while (!dicPlayer.empty()) RecyclePlayerBillboard(dicPlayer.back().first);
    DestroyPlates(queuePlayer);
    DestroyPlates(queueModel);
}

void UIBillboardManager::Update() {
    PATCHABLE(UIBillboardManager::Update);
    shown.clear();
    if (!billboardRoot || !interfaceRoot || !billboardRoot->IsActiveInWorld()) return;
    int plates = 0;
    for (int index = 0; index < billboardRoot->ChildCount(); ++index)
        plates += billboardRoot->Child(index).IsActiveSelf() ? 1 : 0;
    // The interface is gathered once in a round of turns. Among a crowd each plate is looked at in its turn, a share of
    // them a frame, and the others go on fading as they were; a few plates, as in a round or on the ranks' ring, are
    // all looked at every frame.
    turn = (turn + 1) % kTurns;
    const int turns = plates > kPlatesLookedAtEveryFrame ? kTurns : 1;
    if (plates == 0) return;
    if (turn == 0) cover->Gather(*interfaceRoot);
    int ordinal = 0;
    // The plates mostly face one camera, whose view is worked out once.
    const Camera* viewed = nullptr;
    Billboard::View view;
    // By index: a copy of the children would take memory in every frame of a round.
    for (int index = 0; index < billboardRoot->ChildCount(); ++index) {
        const Node& node = billboardRoot->Child(index);
        Billboard* plate = node.IsActiveSelf() ? PlateOn(node) : nullptr;
        if (!plate) continue;
        if (ordinal++ % turns != turn % turns) {
            plate->GiveWay(!plate->IsInSight());
            continue;
        }
        const Camera* camera = plate->FacedCamera().Get();
        if (!camera) {
            plate->GiveWay(false);
            continue;
        }
        if (camera != viewed) {
            viewed = camera;
            view = {camera->ViewProjection(), camera->PixelSize()};
        }
        shown.push_back({plate, plate->DrawnRect(view)});
    }
    for (const ShownPlate& one : shown) one.plate->GiveWay(one.rect && cover->Meets(*one.rect));
}

void UIBillboardManager::LayPlatformTops() {
    PATCHABLE(UIBillboardManager::LayPlatformTops);
    if (platformTops.empty()) return;
    std::erase_if(platformTops, [](const Handle<PlayerRankBillboard>& plate) { return !plate; });
    nearestFirst.clear();
    for (const Handle<PlayerRankBillboard>& plate : platformTops) {
        const Camera* camera = plate->GetNode().IsActiveInWorld() ? plate->FacedCamera().Get() : nullptr;
        if (camera)
            nearestFirst.emplace_back(glm::distance(camera->GetNode().Position(), plate->GetNode().Position()),
                                      plate.Get());
    }
    std::ranges::stable_sort(nearestFirst, std::less{}, &std::pair<float, PlayerRankBillboard*>::first);
    laid.clear();
    for (const auto& [distance, plate] : nearestFirst) {
        const Camera& camera = *plate->FacedCamera();
        const Rect screen = Rect::FromCorners({0, 0}, camera.PixelSize());
        const std::optional<Rect> rect = plate->DrawnRect({camera.ViewProjection(), camera.PixelSize()});
        if (!rect) continue;
        // Not past its own breadth aside, nor past its height down or up, so that it still stands over its leader.
        const Vec2 reach = rect->Size();
        inTheWay.assign(laid.begin(), laid.end());
        cover->TakeWithin(Rect::FromCorners(rect->Min() - reach, rect->Max() + reach), inTheWay);
        // Where no place is clear of the interface as well, the plate stands clear of the other plates and gives way to
        // the interface where it meets it.
        std::optional<Vec2> shift = ClearShift(*rect, inTheWay, screen, reach);
        if (!shift) shift = ClearShift(*rect, laid, screen, reach);
        const Vec2 moved = shift.value_or(Vec2(0));
        if (moved != Vec2(0)) {
            Node& node = plate->GetNode();
            const Vec3 at = camera.WorldToScreen(node.Position());
            node.SetPosition(camera.ScreenToWorld(at + Vec3(moved, 0)));
        }
        laid.push_back({rect->x + moved.x, rect->y + moved.y, rect->width, rect->height});
    }
}

void UIBillboardManager::ShowPlayerBillboard(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::ShowPlayerBillboard, info, bone);
    const uint32_t roleID = info->m_nRoleID;
    if (FindPlayerBillboard(roleID)) return Log::Error("PlayerBillboardManager Show Error.Same RoleID: {}", roleID);
    const Handle<Billboard_Player> plate = TakePlate(queuePlayer, *playerAsset, billboardRoot);
    if (!plate) return;
    dicPlayer[roleID] = plate;
    plate->Show(info, bone, LookAtCamera());
}

void UIBillboardManager::RefreshTopUI(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::RefreshTopUI, info, bone);
    if (const auto plate = FindPlayerBillboard(info->m_nRoleID)) plate->Show(info, bone, LookAtCamera());
}

void UIBillboardManager::RefreshTopTitle(const std::shared_ptr<RoomPlayerInfo>& info, Handle<Node> bone) {
    PATCHABLE(UIBillboardManager::RefreshTopTitle, info, bone);
    RefreshTopUI(info, bone);
}

void UIBillboardManager::ChangeTopUITarget(uint32_t roleID, Handle<Node> bone, const Vec3& offset) {
    PATCHABLE(UIBillboardManager::ChangeTopUITarget, roleID, bone, offset);
    if (const auto plate = FindPlayerBillboard(roleID)) plate->ChangeTarget(bone, offset);
}

void UIBillboardManager::RecyclePlayerBillboard(uint32_t roleID) {
    PATCHABLE(UIBillboardManager::RecyclePlayerBillboard, roleID);
    const Handle<Billboard_Player> plate = FindPlayerBillboard(roleID);
    dicPlayer.erase(roleID);
    if (!plate) return;
    plate->Hide();
    queuePlayer.push_back(plate);
}

Handle<Billboard_Player> UIBillboardManager::FindPlayerBillboard(uint32_t roleID) const {
    PATCHABLE(UIBillboardManager::FindPlayerBillboard, roleID);
    const auto entry = dicPlayer.find(roleID);
    return entry == dicPlayer.end() ? nullptr : entry->second;
}

Handle<Billboard_Model> UIBillboardManager::GetModelBillboard(Handle<Node> target) {
    PATCHABLE(UIBillboardManager::GetModelBillboard, target);
    const Handle<Billboard_Model> plate = TakePlate(queueModel, *modelAsset, billboardRoot);
    if (!plate) return nullptr;
    plate->Follow(target, LookAtCamera());
    plate->FollowPos().offsetPos = kAboveModel;
    return plate;
}

void UIBillboardManager::RecycleModelBillboard(Handle<Billboard_Model> plate) {
    PATCHABLE(UIBillboardManager::RecycleModelBillboard, plate);
    // Queued twice, it would be handed to two owners.
    if (!plate || std::ranges::count(queueModel, plate) > 0) return;
    plate->Hide();
    queueModel.push_back(plate);
}

Handle<PlayerRankBillboard> UIBillboardManager::GetPlatformTop(Handle<Node> follow, Handle<Camera> camera) {
    PATCHABLE(UIBillboardManager::GetPlatformTop, follow, camera);
    const Handle<PlayerRankBillboard> plate = NewPlate<PlayerRankBillboard>(*playerRankAsset, billboardRoot);
    if (plate) platformTops.push_back(plate);
    return plate;
}

void UIBillboardManager::RecyclePlatformTopUI(Handle<PlayerRankBillboard> plate) {
    PATCHABLE(UIBillboardManager::RecyclePlatformTopUI, plate);
    if (plate) plate->Hide();
}

void UIBillboardManager::OnChangeAllState(const ChangeAllUIBillboardStateEventArgs& event) {
    PATCHABLE(UIBillboardManager::OnChangeAllState, event);
    billboardRoot->SetActive(event.IsShowBillboard);
}

Handle<Node> UIBillboardManager::LookAtCamera() {
    PATCHABLE(UIBillboardManager::LookAtCamera);
    if (!lookAtCa) lookAtCa = World::Current().Find("SceneRoot/SceneCamera");
    return lookAtCa;
}

}  // namespace Modules::UI
