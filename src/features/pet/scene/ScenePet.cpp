/*
 * Fills the pet island's collect points with tool chests and plays their opening when the player
 * picks one. Loading fetches the chest model; LoadComplete then builds the points from the stage
 * and shows the chests that the room data holds, and later events add or remove chests by point
 * number. About once a second the player's position is tested against the points, and a change of
 * the chest in reach is announced. Used models wait in a pool for the next chest. A model has one
 * holder at a time: a point, the opening routine or the pool.
 */
#include "features/pet/scene/ScenePet.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/effects/FollowPosition.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "features/pet/ClientPet.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomEvents.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ScenePlayer.h"
#include "scene/things/PickUpEvents.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace Event;
using UI::UIFlag;
using UI::UIManager;

namespace {

const SceneClass kClass = SceneClass::Of<ScenePet>(SceneType::ElfCity);

constexpr std::string_view kPointsNode = "UnitAction/Point";
constexpr const char* kChestModel = "box_1";
constexpr float kNearDistance = 1.5f;
// Seconds between two tests, so the announced chest can lag behind the player by about this long.
constexpr double kCheckInterval = 1;
constexpr float kPlateHeight = 0.9f;
// How long the reward waits while the "open" clip plays.
constexpr double kOpenSeconds = 2.2;

}  // namespace

ScenePet::ScenePet(Common::SceneParam param) : SceneBase(std::move(param)) {}

// ---- A collect point

ScenePet::CollectPointData::CollectPointData(uint16_t number, Node& node)
    : pos(number), root(node), collider(node.GetComponent<SphereCollider>()) {
    // The collider is on only while a chest stands here, so an empty point starts with it off.
    if (collider) collider->SetEnabled(false);
}

// Measured from the point's node, not from the chest model. An empty point is never near, however
// close the player stands.
bool ScenePet::CollectPointData::IsNearbyModel(const Vec3& position) const {
    return model && glm::distance(root->Position(), position) < kNearDistance;
}

void ScenePet::CollectPointData::LoadPointModel(Node& chest, Found<const Item_t_sprite_toolchest> row) {
    // This hides an earlier model without pooling it, which is why ShowChests recycles the point
    // first.
    RemoveModel();
    config = row;
    model = chest;
    chest.SetActive(true);
    if (collider) collider->SetEnabled(true);
    modelBillBoard = AppInterface::UIModule->BillboardManager()->GetModelBillboard(model);
    if (modelBillBoard) {
        modelBillBoard->FollowPos().offsetPos.y = kPlateHeight;
        modelBillBoard->NamesThePictureOf(model);
        // A chest without a row still stands here and can be approached; its plate is merely
        // blank.
        modelBillBoard->Show(row ? row->f_Name() : std::string());
    }
    if (const Handle<ClipPlayer> clips = chest.GetComponent<ClipPlayer>()) clips->Play("idle");
}

// Drops the point's handle to the model, so a caller that wants to reuse the model must take its
// own handle first. On an empty point it does nothing.
void ScenePet::CollectPointData::RemoveModel() {
    if (model) {
        config = nullptr;
        model->SetActive(false);
        model = nullptr;
        if (collider) collider->SetEnabled(false);
    }
    if (modelBillBoard) {
        // The exchange empties the handle as the plate is handed back, so a second call cannot
        // return the same plate twice.
        AppInterface::UIModule->BillboardManager()->RecycleModelBillboard(std::exchange(modelBillBoard, nullptr));
    }
}

// ---- Loading

void ScenePet::LoadOther() {
    StartRoutine(SyncLoadOther());
}

Routine ScenePet::SyncLoadOther() {
    UIManager::ShowUISync(UIFlag::ui_pet_room);
    UIManager::ShowUISync(UIFlag::ui_joystick);
    co_await NextFrame();
    UI::UI_SceneCommonWnd::CreateWnd();
    collectAsset = MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, kChestModel);
    // The flag says only that the load has answered; the template, tested below, tells whether
    // there is a model.
    collectAsset->Load(Bind(this, [this] { collectAssetLoaded = true; }));
    while (!collectAssetLoaded) co_await NextFrame();
    // Without its chests the island is still an island.
    if (!collectAsset->Template)
        Log::Error("The tool chest '{}' could not be loaded; the island shows none", kChestModel);
    // Set even when the chest model failed, so that a missing chest does not hold up the scene's
    // loading.
    isLoadOtherComplete = true;
}

void ScenePet::LoadComplete() {
    SceneBase::LoadComplete();
    InitCollectPoint();
}

void ScenePet::InitCollectPoint() {
    const Handle<Node> points = StageUtilityRoot() ? StageUtilityRoot()->Find(kPointsNode) : nullptr;
    if (!points) return;
    for (Node* child : points->Children()) {
        // The node's name is the point number that the events use: "12" becomes point 12, while a
        // child whose name is no 16-bit number is passed over.
        const std::optional<uint16_t> number = TryParse<uint16_t>(child->Name());
        if (!number) continue;
        auto point = std::make_shared<CollectPointData>(*number, *child);
        pointModelDic.insert_or_assign(*number, point);
        pointModelList.push_back(std::move(point));
    }
    // Chests known before the points existed are shown now; later ones come by event.
    ShowChests(Clients().CRoom().AllPetCollectPoint());
}

void ScenePet::ShowChests(const PickUpPoints& chests) {
    for (const auto& [number, chestId] : chests) {
        const std::shared_ptr<CollectPointData> point = PointAt(number);
        // A chest for a point that this stage lacks is skipped.
        if (!point) continue;
        const auto row = Config_t_sprite_toolchest::Instance()->GetConfig(chestId);
        if (!row) Log::Error("Tool chest {} on point {} has no row", chestId, number);
        // A chest that stood there goes back to the pool first.
        RecycleEggModel(*point);
        const Handle<Node> model = GetPointModel(*point->root);
        if (model) point->LoadPointModel(*model, row);
    }
}

// ---- The pool of chest models

std::shared_ptr<ScenePet::CollectPointData> ScenePet::PointAt(uint16_t point) const {
    const auto found = pointModelDic.find(point);
    return found == pointModelDic.end() ? nullptr : found->second;
}

// Reuses the oldest pooled model, or makes an inactive copy when the pool is empty. LoadPointModel
// switches either kind on.
Handle<Node> ScenePet::GetPointModel(Node& parent) {
    if (collectPointPools.empty()) {
        if (!collectAsset || !collectAsset->Template) return nullptr;
        return InstantiateInactive(collectAsset->Template->Root(), parent);
    }
    const Handle<Node> model = collectPointPools.front();
    collectPointPools.erase(collectPointPools.begin());
    // A pooled handle may have gone empty. It has already been taken out, so each retry shortens
    // the pool and the recursion ends.
    if (!model) return GetPointModel(parent);
    model->SetParent(parent);
    // A pooled model keeps its last parent, so it is moved to the new point and its local offset
    // and turn are cleared.
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(Vec3(0));
    return model;
}

void ScenePet::RecycleEggModel(CollectPointData& point) {
    // Must come before RemoveModel, which empties the handle.
    if (point.model) collectPointPools.push_back(point.model);
    point.RemoveModel();
}

void ScenePet::ClearAllCollectPoint() {
    // The models are not pooled here because Destroy empties the pool next; the call matters for
    // handing the name plates back.
    for (const auto& [number, point] : pointModelDic) point->RemoveModel();
    pointModelDic.clear();
    pointModelList.clear();
}

// ---- Events

void ScenePet::RegisterMessage() {
    SceneBase::RegisterMessage();
    m_islandSubscriber = MakeOwned<Object>();
    // The callbacks are bound to this object instead of the scene, so RemoveMessage can end them
    // all by dropping it.
    Object* owner = m_islandSubscriber.get();
    Events().Subscribe<SyncPetCollectPointEventArgs>(
        Bind(owner, [this](const SyncPetCollectPointEventArgs& event) { OnAddCollectPoint(event); }));
    Events().Subscribe<RemovePetCollectPointEventArgs>(
        Bind(owner, [this](const RemovePetCollectPointEventArgs& event) { OnRemoveCollectPoint(event); }));
    Events().Subscribe<PetPickToolChestResEventArgs>(
        Bind(owner, [this](const PetPickToolChestResEventArgs& event) { OnPickToolChestRes(event); }));
}

void ScenePet::RemoveMessage() {
    SceneBase::RemoveMessage();
    m_islandSubscriber.reset();
}

void ScenePet::OnAddCollectPoint(const SyncPetCollectPointEventArgs& event) {
    ShowChests(event.NewPoints);
}

void ScenePet::OnRemoveCollectPoint(const RemovePetCollectPointEventArgs& event) {
    if (const std::shared_ptr<CollectPointData> point = PointAt(event.Point)) RecycleEggModel(*point);
}

// ---- Every frame

void ScenePet::Update() {
    SceneBase::Update();
    UpdateCheckPointDistance();
}

void ScenePet::UpdateCheckPointDistance() {
    const Handle<ScenePlayer> self = SelfPlayer();
    if (!isLoadComplete || pointModelList.empty() || !self) return;
    if (Time::Now() <= nextCheckEggTime) return;
    nextCheckEggTime = Time::Now() + kCheckInterval;

    const Vec3 position = self->Model().Position();
    // Takes the first point in stage order that is within reach, not the closest one.
    const auto near =
        std::ranges::find_if(pointModelList, [&](const auto& point) { return point->IsNearbyModel(position); });
    const std::optional<uint16_t> found = near == pointModelList.end() ? std::nullopt : std::optional((*near)->pos);
    // Walking from one chest straight to the next announces the next, so that the button picks the chest in reach.
    if (found == nearbyPoint) return;
    nearbyPoint = found;
    // The flag tells whether a chest is near; the 0 sent without one could also be a real point's
    // number.
    Events().FireNow(this, ChangeNearbyCollectStateEventArgs::Create(found.has_value(), found.value_or(0)));
}

// ---- Touches

void ScenePet::OnClickScene() {
    if (UI::UI_PhotoGraphWnd::IsPhotoGraph()) return;
    SceneBase::OnClickScene();
}

// ---- Picking

void ScenePet::OnPickToolChestRes(const PetPickToolChestResEventArgs& event) {
    // A refusal has been shown already, and the chest stays.
    if (!event.ListReward) return;
    // The routine takes its own copy of the rewards, as it runs on after the event is gone.
    StartRoutine(ShowPickToolChestReward(*event.ListReward, event.Point));
}

Routine ScenePet::ShowPickToolChestReward(std::vector<ItemInfo> rewards, uint16_t point) {
    const std::shared_ptr<CollectPointData> data = PointAt(point);
    // The items are the player's however the chest went: without one to open, they are shown at once.
    const Handle<Node> model = data ? data->model : nullptr;
    // Frees the point before the wait, so a removal event during the opening finds no model and
    // cannot pool this one a second time. A new chest can also appear here meanwhile.
    if (data) data->RemoveModel();
    if (model) {
        // RemoveModel has just hidden the model, so it is shown again for its opening.
        model->SetActive(true);
        if (const Handle<ClipPlayer> clips = model->GetComponent<ClipPlayer>()) clips->Play("open");
        co_await Seconds(kOpenSeconds);
    }
    if (!rewards.empty()) UI::UI_ItemRewardWnd::CreateWnd(rewards);
    if (model) {
        // Pooled only after the opening, or another point could take the model while its clip
        // still plays.
        collectPointPools.push_back(model);
        model->SetActive(false);
    }
    ShowPickTip();
}

void ScenePet::ShowPickTip() {
    const uint32_t limit = Config_t_sprite_const::Instance()->First().f_ToolChestCount;
    const uint32_t picked = Clients().CPet().PickToolChestCount;
    // Stops at 0, since the unsigned difference would wrap: 3 picked of 10 leaves 7, and 12 of 10
    // leaves 0.
    const uint32_t left = picked < limit ? limit - picked : 0;
    UI::UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("采集成功，剩余采集次数{0}/{1}", left, limit));
}

void ScenePet::Destroy() {
    ClearAllCollectPoint();
    if (collectAsset) collectAsset->Destroy();
    collectAsset.reset();
    collectPointPools.clear();
    SceneBase::Destroy();
}

}  // namespace Modules
