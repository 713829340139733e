/*
 * Runs the club's base scene from loading to teardown. Loading opens the windows and then indexes
 * the stage's fishing points, which the fishing poses of other players and the once-a-second look
 * around the local player both rely on. Tool chests have their records in the room, while the
 * scene keeps the placed models and the loads still on their way, by point number. Pushes from the
 * server reach the scene as events, which place chests or take them away, and a touch on a point
 * only asks for a pick. Taking a chest away must clear its load as well as its model, or a late
 * model would appear on an emptied point.
 */
#include "features/club/scene/SceneDanceClub.h"

#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_yacht_toolchest.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/DanceClubEvents.h"
#include "features/hud/ClientHUD.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomEvents.h"
#include "features/room/YachtToolChestData.h"
#include "scene/ISceneModule.h"
#include "scene/SceneEvents.h"
#include "scene/ScenePlayer.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "scene/units/SceneFlagBase.h"
#include "scene/units/SceneUnitManager.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace Event;
using UI::UIFlag;
using UI::UIManager;

namespace {

const SceneClass kClass = SceneClass::Of<SceneDanceClub>(SceneType::DanceClub);

constexpr std::string_view kFishingPoints = "UnitAction/FishingPoint";
constexpr std::string_view kFishingEffectRoot = "UnitAction/FishingEffectRoot";
/// Metres: a fishing point is near when the player stands closer than this.
constexpr float kFishingReach = 1;
/// Seconds between two looks for a fishing point.
constexpr double kFishingCheckInterval = 1;

// A node without a box collider is left as it is.
void SetColliderEnabled(Node& point, bool enabled) {
    if (const Handle<BoxCollider> collider = point.GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
}

}  // namespace

SceneDanceClub::SceneDanceClub(Common::SceneParam param) : SceneBase(std::move(param)) {}

// Before there is a scene module this gives null too, so a caller need not check for the module
// first.
Handle<SceneDanceClub> SceneDanceClub::Current() {
    const Handle<SceneBase> scene = AppInterface::SceneModule ? AppInterface::SceneModule->CurrentScene() : nullptr;
    return scene.As<SceneDanceClub>();
}

// ---- Loading

void SceneDanceClub::LoadOther() {
    StartRoutine(OpenWindows());
}

// Each wait ends before the next step starts, so the completion flag goes up only after the
// joystick, the HUD and the club window are done.
Routine SceneDanceClub::OpenWindows() {
    co_await UIManager::ShowUIAsync(UIFlag::ui_joystick);
    co_await Clients().CHUD().LoadAsset();
    co_await UIManager::ShowUIAsync(UIFlag::ui_dance_club);
    UI::UI_SceneCommonWnd::CreateWnd();
    isLoadOtherComplete = true;
}

// The fishing points are indexed here. Until then FishingPointAt finds nothing, and InitEnterAcion
// would show no poses.
void SceneDanceClub::LoadComplete() {
    SceneBase::LoadComplete();
    InitFishingPoints();
}

// Only children whose whole name is a number count: "12" becomes point 12, and any other name is
// passed over. The list is appended to without being cleared, so this is meant to run once for a
// scene. The effects are switched on only if the stage has the fishing points node.
void SceneDanceClub::InitFishingPoints() {
    const Handle<Node> points = StageUtilityRoot() ? StageUtilityRoot()->Find(kFishingPoints) : nullptr;
    if (!points) return;
    for (Node* child : points->Children()) {
        const std::optional<uint16_t> number = TryParse<uint16_t>(child->Name());
        if (!number) continue;
        dicFishingPoints[*number] = Handle<Node>(child);
        listFishingPoints.push_back({*number, Handle<Node>(child)});
    }
    if (const Handle<Node> effects = StageUtilityRoot()->Find(kFishingEffectRoot)) effects->SetActive(true);
}

Handle<Node> SceneDanceClub::FishingPointAt(uint16_t number) const {
    const auto found = dicFishingPoints.find(number);
    return found == dicFishingPoints.end() ? nullptr : found->second;
}

// Shows the players who were already fishing when the local player came in; later changes arrive
// through OnPlayerUpdateFishingStatus. The extend value is read as the number of the fishing
// point, with 0 for somebody who is not fishing.
void SceneDanceClub::InitEnterAcion() {
    SceneBase::InitEnterAcion();
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        if (player->m_nRoleID == SelfRoleID()) continue;
        const Handle<ScenePlayer> avatar = FindPlayer(player->m_nRoleID);
        const Handle<Node> point = FishingPointAt(static_cast<uint16_t>(player->m_nExtendValue));
        if (avatar && point && player->m_nExtendValue != 0) avatar->BeginFishing(true, point);
    }
}

// ---- Events

void SceneDanceClub::RegisterMessage() {
    SceneBase::RegisterMessage();
    // The handlers are bound to this object and not to the scene. RemoveMessage ends them by
    // dropping it, so it must not be shared with anything that should outlive them.
    m_clubSubscriber = MakeOwned<Object>();
    Object* owner = m_clubSubscriber.get();
    Events().Subscribe<OnSceneChangedEventArgs>(Bind(owner, [this] { OnSceneChanged(); }));
    Events().Subscribe<SyncToolChestRefreshPointEventArgs>(Bind(owner, [this](const SyncToolChestRefreshPointEventArgs& event) {
        OnSyncToolChestRefreshPoint(event);
    }));
    Events().Subscribe<NotifyRemoveToolChestPointEventArgs>(Bind(owner, [this](const NotifyRemoveToolChestPointEventArgs& event) {
        OnNotifyRemoveToolChestPoint(event);
    }));
    Events().Subscribe<NotifyRemoveAllToolChestEventArgs>(Bind(owner, [this] { OnNotifyRemoveAllToolChest(); }));
    Events().Subscribe<PickYachtToolChestResEventArgs>(Bind(owner, [this](const PickYachtToolChestResEventArgs& event) {
        OnPickYachtToolChestRes(event);
    }));
    Events().Subscribe<UpdatePlayerFishingStatusEventArgs>(Bind(owner, [this](const UpdatePlayerFishingStatusEventArgs& event) {
        OnPlayerUpdateFishingStatus(event);
    }));
}

void SceneDanceClub::RemoveMessage() {
    SceneBase::RemoveMessage();
    m_clubSubscriber.reset();
}

// ---- Every frame

void SceneDanceClub::Update() {
    SceneBase::Update();
    UpdateFishingCheck();
    UpdateToolBoxCheck();
}

// Finds the closest point within reach and tells listeners only when the answer changes. With
// points at 0.8 and 0.5 metres the second wins; one at exactly 1 metre is out of reach. Of two
// equally far, the earlier in the list is kept.
void SceneDanceClub::UpdateFishingCheck() {
    const Handle<ScenePlayer> self = SelfPlayer();
    if (!isLoadComplete || listFishingPoints.empty() || !self) return;
    const double now = Time::Now();
    // The next look is counted from this one: after a look at 10.3 the next comes in the first
    // frame past 11.3.
    if (now <= nextCheckFishingTime) return;
    nextCheckFishingTime = now + kFishingCheckInterval;

    const std::optional<size_t> before = nearbyFishingPoint;
    const Vec3 position = self->Model().Position();
    std::optional<size_t> nearest;
    // Any start value above the reach would do, since the reach is tested separately.
    float best = 10;
    for (size_t i = 0; i < listFishingPoints.size(); ++i) {
        const Handle<Node>& point = listFishingPoints[i].point;
        if (!point) continue;
        const float distance = glm::distance(point->Position(), position);
        if (distance < kFishingReach && distance < best) {
            nearest = i;
            best = distance;
        }
    }
    nearbyFishingPoint = nearest;
    // Places in the list are compared, so a player who goes straight from one point to another
    // causes a second "near" event with no "left" event between them.
    if (nearest == before) return;
    // The position and number are only fillers here; a listener has to look at the flag first.
    if (!nearest) return Events().FireNow(this, NearbyFishingPointEventArgs::Create(false, Vec3(0), uint16_t(0)));
    const FishingPointData& found = listFishingPoints[*nearest];
    Events().FireNow(this, NearbyFishingPointEventArgs::Create(true, found.point->Position(), found.pointIndex));
}

// Unlike the fishing check, this fires on every round even if nothing has changed, so a chest that
// appears beside a standing player is noticed. Outside the spreading time it fires nothing at all,
// not even that there is no chest.
void SceneDanceClub::UpdateToolBoxCheck() {
    const Handle<ScenePlayer> self = SelfPlayer();
    if (!isLoadComplete || !isRefreshToolBoxTime || !self) return;
    checkCount += Time::Delta();
    // With frames of 0.25 seconds the count reaches 0.75 on the third and the look is made; the
    // count then restarts from 0 and the extra 0.05 is dropped.
    if (checkCount < toolBoxCheckTime) return;
    checkCount = 0;
    const auto chest = Clients().CRoom().GetToolChestDataByPos(self->Model().Position());
    Events().FireNow(this, RefresPickToolBoxBtnEventArgs::Create(chest != nullptr, chest));
}

// ---- Touches

void SceneDanceClub::OnClickPoint(uint32_t point) {
    SceneBase::OnClickPoint(point);
    const auto number = static_cast<uint16_t>(point);
    // This comes before the daily limit, so that touching a point without a chest does not bring
    // up the tip about used-up tries.
    if (!Clients().CRoom().GetToolChestDataByPoint(number)) return;
    Client::ClientDanceClub& club = Clients().CDanceClub();
    if (!club.CanPickToolChest()) return UI::UIMessageMgr::ShowMessageTips(Localize("今日次数已用完!"));
    // Nothing changes on the stage yet; the model and the collider stay until the answer reaches
    // OnPickYachtToolChestRes.
    club.SendPickToolChest(number);
}

void SceneDanceClub::OnClickScene() {
    if (UI::UI_PhotoGraphWnd::IsPhotoGraph()) return;
    SceneBase::OnClickScene();
}

// ---- Tool chests

void SceneDanceClub::OnSceneChanged() {
    // Places the chests that the room already knew of when the scene changed; later ones come
    // through the sync event.
    std::vector<uint16_t> points;
    for (const auto& [point, chest] : Clients().CRoom().YachtRefreshPoint()) points.push_back(point);
    PlaceToolChests(points);
}

void SceneDanceClub::OnSyncToolChestRefreshPoint(const SyncToolChestRefreshPointEventArgs& event) {
    PlaceToolChests(event.PointList);
}

// A point gets a model only if the room has a chest for it, the chest has a table row, and no
// model is there or on its way. One failing point does not stop the others.
void SceneDanceClub::PlaceToolChests(const std::vector<uint16_t>& points) {
    for (const uint16_t point : points) {
        const auto chest = Clients().CRoom().GetToolChestDataByPoint(point);
        if (!chest) continue;
        const auto row = Config_t_yacht_toolchest::Instance()->GetConfig(chest->toolChestId);
        if (!row) {
            Log::Warning("The club's tool chest {} at point {} is not in the chest table", chest->toolChestId, point);
            continue;
        }
        // The chests that the room knows are placed after the scene has loaded, and the same chests may have come
        // in a push during the load: a point that has its model, or is getting one, keeps it.
        if (chestModels.contains(point) || chestLoads.contains(point)) continue;
        // Tells loads for the same point apart. Say point 7 starts load 1, loses its chest and
        // gets a new one with load 2: when the first model arrives it finds 2 noted and is
        // destroyed, and the second one matches and stays.
        const uint32_t generation = ++nextChestLoad;
        // Noted before the load is asked for, so that the callback finds its entry however soon it
        // comes.
        chestLoads[point] = generation;
        // The point number as text names the flag here, and the removal handlers look the flag up
        // by the same text.
        AppInterface::SceneModule->UnitManager().AddSingleModule(
            row->f_Resources, FlagType::Point, std::to_string(point),
            Bind(this, [this, point, generation](Node& model) { OnToolChestLoaded(point, generation, model); }));
    }
}

void SceneDanceClub::OnToolChestLoaded(uint16_t point, uint32_t generation, Node& model) {
    SceneUnitManager& units = AppInterface::SceneModule->UnitManager();
    const auto load = chestLoads.find(point);
    const auto chest = Clients().CRoom().GetToolChestDataByPoint(point);
    const bool isCurrent = load != chestLoads.end() && load->second == generation;
    // Only the load's own entry is erased; that of a newer load must stay for its model to be
    // accepted.
    if (isCurrent) chestLoads.erase(load);
    // The chest went, or a newer load took the point, while this one was on its way.
    if (!isCurrent || !chest) {
        units.TryDestroyModule(std::string(model.Name()), model);
        return;
    }
    const Handle<Node> parent = model.Parent();
    if (!parent || !parent->GetComponent<SceneFlagBase>()) return;
    // The collider belongs to the point's flag node, the model's parent, and is switched on once
    // the model has arrived.
    SetColliderEnabled(*parent, true);
    chestModels[point] = Handle<Node>(model);
    const auto row = chest->ToolChestConfig();
    chest->ShowModelTop(model, row ? row->f_Name() : std::string());
}

void SceneDanceClub::OnNotifyRemoveToolChestPoint(const NotifyRemoveToolChestPointEventArgs& event) {
    if (!event.ToolChestData) return;
    const uint16_t point = event.ToolChestData->point;
    // Comes before the flag is looked up, so a model still loading is turned away on arrival even
    // when this method returns early.
    chestLoads.erase(point);
    const Handle<SceneFlagBase> flag =
        AppInterface::SceneModule->UnitManager().GetSceneFlagBase(FlagType::Point, std::to_string(point));
    if (!flag) return;
    SetColliderEnabled(flag->GetNode(), false);
    // The chest opens and takes its own model away; the point may get a new chest meanwhile.
    if (chestModels.erase(point) > 0) event.ToolChestData->RecycleMode(true, {});
}

// After a pick the scene gives up the model without destroying it: once out of chestModels,
// neither Destroy nor the removal of all chests will touch it.
void SceneDanceClub::OnPickYachtToolChestRes(const PickYachtToolChestResEventArgs& event) {
    if (!event.YachtToolData) return;
    const uint16_t point = event.YachtToolData->point;
    chestLoads.erase(point);
    // The club window opens the chest before it shows what it held.
    chestModels.erase(point);
    if (const Handle<SceneFlagBase> flag =
            AppInterface::SceneModule->UnitManager().GetSceneFlagBase(FlagType::Point, std::to_string(point)))
        SetColliderEnabled(flag->GetNode(), false);
}

void SceneDanceClub::OnNotifyRemoveAllToolChest() {
    Client::ClientRoom& room = Clients().CRoom();
    // Models and loads are checked too, since they may remain when the room's own list is already
    // empty.
    if (room.YachtRefreshPoint().empty() && chestModels.empty() && chestLoads.empty()) return;
    SceneUnitManager& units = AppInterface::SceneModule->UnitManager();
    // The points lose their colliders with their chests, so that an empty point cannot be picked.
    for (const auto& [point, chest] : room.YachtRefreshPoint()) {
        if (const Handle<SceneFlagBase> flag = units.GetSceneFlagBase(FlagType::Point, std::to_string(point)))
            SetColliderEnabled(flag->GetNode(), false);
        // The flag is false here, where the removal of a single chest passes true.
        if (chestModels.erase(point) > 0) chest->RecycleMode(false, {});
    }
    while (!chestModels.empty()) RemoveChestModel(chestModels.begin()->first);
    // Loads still running are not stopped; without their entries, their models are destroyed on
    // arrival.
    chestLoads.clear();
    // Must come last, because the loop above walks the room's own records and needs them to
    // recycle the models.
    room.RemoveAllToolChest();
}

void SceneDanceClub::RemoveChestModel(uint16_t point) {
    const auto found = chestModels.find(point);
    if (found == chestModels.end()) return;
    // Copied out first, since erasing the entry would leave nothing to read the handle from.
    const Handle<Node> model = found->second;
    chestModels.erase(found);
    if (model) AppInterface::SceneModule->UnitManager().TryDestroyModule(std::string(model->Name()), *model);
}

// Clears the scene's models but leaves the records in the room, which is what lets OnSceneChanged
// place the chests again in a later club scene. Models whose record is gone are destroyed
// directly.
void SceneDanceClub::Destroy() {
    SceneBase::Destroy();
    for (const auto& [point, chest] : Clients().CRoom().YachtRefreshPoint()) {
        if (chestModels.erase(point) == 0) continue;
        chest->RecycleModelTop();
        chest->RecycleMode();
    }
    while (!chestModels.empty()) RemoveChestModel(chestModels.begin()->first);
    chestLoads.clear();
}

// ---- Fishing poses

void SceneDanceClub::BeginOwnFishing(uint16_t number, bool isAuto) {
    // Moves only the avatar and sends nothing to the server. An unknown point number changes
    // nothing.
    const Handle<ScenePlayer> self = SelfPlayer();
    const Handle<Node> point = FishingPointAt(number);
    if (self && point) self->BeginFishing(isAuto, point);
}

void SceneDanceClub::EndOwnFishing() {
    if (const Handle<ScenePlayer> self = SelfPlayer()) self->CancelFishing();
}

void SceneDanceClub::OnPlayerUpdateFishingStatus(const UpdatePlayerFishingStatusEventArgs& event) {
    // The local player's pose is driven by BeginOwnFishing and EndOwnFishing, so an echo of it
    // must not start it again.
    if (event.RoleID == SelfRoleID()) return;
    const Handle<ScenePlayer> avatar = FindPlayer(event.RoleID);
    if (!avatar) return;
    // Point 0 means that the player has stopped. A number that the stage lacks leaves the avatar
    // as it was.
    if (event.Point == 0) return avatar->CancelFishing();
    if (const Handle<Node> point = FishingPointAt(event.Point)) avatar->BeginFishing(true, point);
}

}  // namespace Modules
