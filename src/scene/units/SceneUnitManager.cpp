/*
 * Indexes a scene's interaction points, answers taps on them and places pooled models beneath
 * them. OnEnterScene builds the index and the pools, and Clean drops both, so the lookups and
 * loads in between depend on that order. A tap on a point is remembered in `tempFlagBase` while
 * the player walks there; OnFinishMove then acts according to the point's action bits. Models are
 * found again by the name and parent they were given when placed.
 */
#include "scene/units/SceneUnitManager.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_scene_interaction.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"
#include "scene/units/ModulePool.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace UI;

namespace {

constexpr std::string_view kFurniturePath = "DanceRegiment /mode/instruments";

// Dereferences the current scene, so one must exist.
SceneBase& Scene() {
    return *AppInterface::SceneModule->CurrentScene();
}

/// The kinds of point that are looked up.
bool IsIndexed(FlagType type) {
    using enum FlagType;
    return type == Ground || type == Scene || type == Player || type == Point || type == Egg;
}

}  // namespace

SceneUnitManager::SceneUnitManager() = default;

SceneUnitManager::~SceneUnitManager() = default;

// ---- The index

void SceneUnitManager::OnEnterScene() {
    const Node& root = *Scene().SceneRoot();
    const std::string& name = Scene().SceneParam().Name();
    m_unitActionRoot = root.Find(name + ActionRootPathSuffix);
    // A scene without this root gets neither an index nor pools; lookups then find nothing and
    // loads do nothing.
    if (!m_unitActionRoot) return;

    if (const Handle<Node> stage = root.Find(name + "(Clone)")) m_sceneFurnitureRoot = stage->Find(kFurniturePath);
    mModulePoolManager = MakeOwned<ModulePoolManager>(*m_unitActionRoot);
    for (SceneFlagBase* point : m_unitActionRoot->GetComponentsInTree<SceneFlagBase>(Node::Inactive::Skip)) {
        // The key pairs type and `Funckey`, so a Point "7" and an Egg "7" stand side by side. Of
        // two points with the same pair, the one visited later wins.
        if (IsIndexed(point->flagType)) UnitCollection[{point->flagType, point->Funckey}] = point;
    }
}

void SceneUnitManager::Clean() {
    UnitCollection.clear();
    // The manager leaves the member before its pools are freed and dies at the end of this
    // statement, so TryDestroyModule and LoadSingleModule find none from here on.
    if (const Owned<ModulePoolManager> pools = std::move(mModulePoolManager)) pools->FreeAll();
    m_unitActionRoot = nullptr;
    m_sceneFurnitureRoot = nullptr;
    // A walk that was still under way then finds nothing to do in OnFinishMove.
    tempFlagBase = nullptr;
}

Handle<SceneFlagBase> SceneUnitManager::GetSceneFlagBase(FlagType type, const std::string& funckey) const {
    const auto entry = UnitCollection.find({type, funckey});
    return entry == UnitCollection.end() ? nullptr : entry->second;
}

void SceneUnitManager::CopyFlagBase(Node& node, const SceneFlagBase& point) {
    // Gives a node the same answer to taps as `point`, since DoClickUnit looks for the component
    // on the node of the collider that was hit. An existing component is overwritten, and what
    // SceneUnitFlag adds is not copied.
    SceneFlagBase& copy = node.GetOrAddComponent<SceneFlagBase>();
    copy.flagType = point.flagType;
    copy.Funckey = point.Funckey;
    copy.ActionType = point.ActionType;
    copy.NeerlyPosition = point.NeerlyPosition;
    copy.ActionPosition = point.ActionPosition;
    copy.slopeLimit = point.slopeLimit;
    copy.standAngle = point.standAngle;
}

// ---- Taps

void SceneUnitManager::DoClickUnit(const RayHit& hit) {
    const Node& node = hit.collider->GetNode();
    const Handle<SceneFlagBase> point = node.GetComponent<SceneFlagBase>();
    if (!point) return;
    switch (point->flagType) {
        case FlagType::Ground: return OnGroundClicked(hit.point);
        case FlagType::Scene:
        case FlagType::Point:
        case FlagType::Egg: return OnUnitClicked(*point);
        // A player's node carries the role ID as its name, which ShowInvitation parses.
        case FlagType::Player: return ShowInvitation(node.Name(), Scene().SceneCamera()->WorldToScreen(hit.point));
        default:
            Log::Warning("No type for [{}/{}], check it! ", node.Parent() ? node.Parent()->Name() : "", node.Name());
    }
}

void SceneUnitManager::OnGroundClicked(const Vec3& point) {
    const Handle<ScenePlayer> self = Scene().SelfPlayer();
    const PlayerActionCard* card = self ? self->PlayerMode()->ActionCard().get() : nullptr;
    // During a scene action, a tap on the ground asks to end the action and does not move the
    // player; walking takes another tap.
    if (card && card->CardType() == ActionCardType::SceneAction) return CurrentRoom().SendMsgEndAction();
    Scene().ClickMoveTo(point);
}

void SceneUnitManager::ShowInvitation(std::string_view roleID, const Vec3& screenPosition) {
    const std::optional<uint32_t> target = TryParse<uint32_t>(roleID);
    // A name that is not a number belongs to no role, so no hook fires.
    if (!target) return;
    PlayerTapHook::Fire(*target, screenPosition);
}

void SceneUnitManager::OnUnitClicked(SceneFlagBase& point) {
    // Set before the walk starts, because OnFinishMove takes no argument and reads the point from
    // here. A later tap on another point replaces it.
    tempFlagBase = point;
    if (!point.NeerlyPosition) return;
    Scene().ClickMoveTo(point.NeerlyPosition->Position(), Bind(this, &SceneUnitManager::OnFinishMove));
}

void SceneUnitManager::OnFinishMove() {
    // Taking the point out of the member makes one arrival act once.
    const Handle<SceneFlagBase> point = std::exchange(tempFlagBase, nullptr);
    if (!point || point->Funckey.empty() || Scene().PlayerIsInAction(Scene().SelfRoleID())) return;
    // The bits are tested separately: an `ActionType` of 6, which is 2 and 4 together, opens the
    // function and then plays the action.
    if (point->Does(SceneActionType::FunctionOpen)) OpenPoint(*point);
    // Tested again, because opening a function runs code elsewhere that may do away with the
    // point.
    if (point && point->Does(SceneActionType::PlayAction)) PlayActionAt(*point);
}

void SceneUnitManager::OpenPoint(const SceneFlagBase& point) {
    // An egg opens nothing from here.
    if (point.flagType == FlagType::Egg) return;
    // For a Point the key is a number, and "12" arrives as 12; for the remaining types it is the
    // function's own key.
    if (point.flagType == FlagType::Point) return Scene().ClickPoint(ParseOrZero<uint16_t>(point.Funckey));
    AppInterface::FunctionOpen->OpenFunction(point.Funckey);
}

/// The action begins when the server relays it.
void SceneUnitManager::PlayActionAt(const SceneFlagBase& point) {
    const Handle<ScenePlayer> self = Scene().SelfPlayer();
    if (!self) return;
    if (self->IsTransformed()) {
        // Tells a transformed player to undo the transformation before starting an interaction.
        return UIMessageMgr::ShowMessageTips(Localize("当前状态下无法发起互动，请先解除变身"));
    }
    // The same index serves to check whether the place is taken, to find the table row and to fill
    // the request.
    const auto index = ParseOrZero<uint8_t>(point.Funckey);
    if (CurrentRoom().IsHavePlayerInteractionByIndex(index))
        return UIMessageMgr::ShowMessageTips(Localize("此位置已有玩家!"));
    // A scene and index without a row send nothing, and the player gets no message.
    if (const auto row = Config_t_scene_interaction::Instance()->GetConfig(CurrentRoom().SceneID(), index)) {
        CurrentRoom().SendMsgExecuteAction(row->f_CardID, index);
    }
}

// ---- Models at points

void SceneUnitManager::AddSingleModule(const std::string& name, FlagType type, const std::string& funckey,
                                       Action<Node&> onLoaded) {
    const Handle<SceneFlagBase> point = GetSceneFlagBase(type, funckey);
    // With no such point in the index the request is dropped, and `onLoaded` is not called.
    if (point) LoadSingleModule(name, point->GetNode(), std::move(onLoaded));
}

void SceneUnitManager::LoadSingleModule(const std::string& name, Node& parent, Action<Node&> onLoaded) {
    if (!mModulePoolManager) return;
    mModulePoolManager->LoadModule(name, Bind(&parent, [name, &parent, onLoaded](Node& instance) {
                                       // The name and the parent set here are what
                                       // TryDestroyModule searches by when it has just a point's
                                       // number.
                                       instance.SetName(name);
                                       instance.SetParent(parent);
                                       // Placed after the change of parent, so that zero means the
                                       // point itself.
                                       instance.SetLocalPosition(Vec3(0));
                                       onLoaded(instance);
                                   }));
}

bool SceneUnitManager::TryDestroyModule(const std::string& name, Node& instance) {
    // False when there are no pools, or none of this name; the instance is then left as it is.
    return mModulePoolManager && mModulePoolManager->Release(name, instance);
}

bool SceneUnitManager::TryDestroyModule(const std::string& name, uint32_t pointID, FlagType type) {
    // The number must match the key as plain decimal text: 7 finds "7" but not "07".
    const Handle<SceneFlagBase> point = GetSceneFlagBase(type, std::to_string(pointID));
    const Handle<Node> instance = point ? point->GetNode().Find(name) : nullptr;
    return instance && TryDestroyModule(name, *instance);
}

}  // namespace Modules
