/*
 * Keeps a map from point number to EggData, and moves models between those points and the stock.
 * InitEgg builds the map from the stage and lays the room's eggs; after that the add and remove
 * events change single points. A timed distance check announces the egg near the local player. The
 * server's answer to a catch takes the egg off its point, plays the catch and shows the reward
 * after a delay.
 */
#include "scene/things/SceneEggs.h"

#include "character/Player.h"
#include "character/states/BasicStates.h"
#include "core/event/IEventModule.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_item.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Time.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"
#include "scene/things/PickUpEvents.h"
#include "scene/units/SceneFlagBase.h"
#include "ui/window/UICoroutine.h"

namespace Modules {
namespace {

constexpr float kSnapDistance = 2;
constexpr float kNearDistance = 1.5f;
constexpr double kCheckInterval = 1;
// Seconds from the start of the catch to its result.
constexpr double kCatchSeconds = 3.3;

// Changes only the height: a point at (4, 1.2, 7) over ground at 1.0 moves to (4, 1.0, 7). Where
// no ground is found, the point stays as it is.
void SetOnGround(Node& point) {
    const Vec3 position = point.Position();
    if (const auto ground = NavSurface::NearestPoint(position, kSnapDistance)) {
        point.SetPosition({position.x, ground->y, position.z});
    }
}

bool IsPetEgg(const ItemInfo& reward) {
    const auto item = Config_t_item::Instance()->GetConfig(reward.m_nItemID);
    // f_Type2 is read as a pet item's type only once f_Type1 has said that the item is one.
    return item && item->f_Type1 == Item_1stType::PetItem &&
           static_cast<PetItem_2ndType>(item->f_Type2) == PetItem_2ndType::Egg;
}

}  // namespace

void SceneEggs::AddLoadersTo(std::vector<LoadingAssetBundleBase*>& loaders) {
    for (const Item_t_sprite_catch& row : Config_t_sprite_catch::Instance()->Array()) {
        eggsPools.AddKind(row.f_CatchEggID, row.f_ModelName, loaders);
    }
}

void SceneEggs::RegisterMessage() {
    Events().Subscribe(Bind(this, &SceneEggs::OnAddEgg));
    Events().Subscribe(Bind(this, &SceneEggs::OnRemoveEgg));
    Events().Subscribe(Bind(this, &SceneEggs::OnCatchEggRes));
}

void SceneEggs::InitEgg() {
    const Handle<Node> points = m_scene.StageUtilityRoot()->Find("UnitAction/Pet");
    if (!points) return;
    for (Node* point : points->Children()) {
        // The node's name is the point's number: "12" becomes point 12, and a child whose name is
        // not such a number is skipped.
        const std::optional<uint16_t> pos = TryParse<uint16_t>(point->Name());
        if (!pos) continue;
        eggModelDic[*pos] = MakeOwned<EggData>(*pos, *point);
        SetOnGround(*point);
    }
    LayEggs(CurrentRoom().AllEggPoint());
}

void SceneEggs::ClearAllEgg() {
    // RemoveModel is called for what it gives back: each billboard must return to its manager
    // before the EggData that holds it is freed.
    for (const auto& [pos, point] : eggModelDic) point->RemoveModel();
    eggModelDic.clear();
}

// ---- Coming and going

Handle<EggData> SceneEggs::PointAt(uint16_t pos) const {
    const auto entry = eggModelDic.find(pos);
    return entry == eggModelDic.end() ? nullptr : entry->second.get();
}

void SceneEggs::LayEggs(const OrderedMap<uint16_t, uint8_t>& eggs) {
    for (const auto& [pos, eggID] : eggs) {
        const Handle<EggData> point = PointAt(pos);
        // The new model is taken before the old egg is recycled, so if the kind is unknown or not
        // loaded, the point keeps the egg it has.
        const Handle<Node> model = point ? eggsPools.Take(eggID, *point->root) : nullptr;
        if (!model) continue;
        Recycle(pos);
        point->LoadEggModel(*model, Config_t_sprite_catch::Instance()->GetConfig(eggID));
    }
}

void SceneEggs::Recycle(uint16_t pos) {
    const Handle<EggData> point = PointAt(pos);
    // An empty point is normal here: a caught egg has already left its point when a removal for it
    // arrives.
    if (!point || !point->eggModel) return;
    // Must come before RemoveModel, which clears catchConfig.
    const uint8_t eggID = point->catchConfig->f_CatchEggID;
    eggsPools.Return(eggID, *point->RemoveModel());
}

void SceneEggs::OnAddEgg(const SyncSceneEggEventArgs& event) {
    LayEggs(event.NewEggs);
}

void SceneEggs::OnRemoveEgg(const RemoveEggPointEventArgs& event) {
    Recycle(event.Point);
}

// ---- Standing near one

void SceneEggs::UpdateCheckEggDistance() {
    // While the avatar is missing, the next check time does not move, so the check runs on the
    // first call after the avatar appears.
    if (eggModelDic.empty() || Time::Now() <= nextCheckEggTime || !m_scene.SelfHaveAvatar()) return;
    nextCheckEggTime = Time::Now() + kCheckInterval;

    const Handle<EggData> egg = EggNear(m_scene.SelfPlayer()->Model().Position());
    // Stores the new egg and compares it with the previous one, so the event fires on changes
    // only. Walking straight from one egg to another fires once, with the new egg; leaving them
    // all fires with an empty one.
    if (std::exchange(m_nearbyEgg, egg) == egg) return;
    if (egg) PrepareCatch(*egg);
    Events().FireNow(this, ChangeNearbyEggStateEventArgs::Create(static_cast<bool>(egg), egg));
}

Handle<EggData> SceneEggs::EggNear(const Vec3& position) const {
    for (const auto& [pos, point] : eggModelDic) {
        // Takes the first egg in map order that is in range, not the closest. At exactly 1.5 the
        // player is not near.
        if (point->eggModel && glm::distance(point->root->Position(), position) < kNearDistance) return point.get();
    }
    return nullptr;
}

// ---- Catching

// The catch plays as soon as the server answers, and the reward shows a fixed time after: the avatar's clips, which
// decode off the frame, decode while it stands near the egg, so that the catch starts with the answer.
void SceneEggs::PrepareCatch(const EggData& egg) const {
    Player& avatar = *m_scene.SelfPlayer()->PlayerMode();
    for (const std::string_view clip : PlayerCatchEggState::AvatarClips(egg.catchConfig->f_CatchEggID)) {
        avatar.PrepareAnim(std::string(clip));
    }
}

void SceneEggs::OnCatchEggRes(const PetCatchEggResEventArgs& event) {
    const Handle<ScenePlayer> self = m_scene.SelfPlayer();
    // A refused catch leaves the egg where it is. An empty list is not a refusal and goes on to
    // the catch.
    if (!event.ListReward || !self) return;
    const std::vector<ItemInfo>& rewards = *event.ListReward;
    const Handle<EggData> egg = PointAt(event.Point);
    // With no egg to animate, or a transformed avatar, the catch is skipped: the result shows at
    // once and the egg, if there is one, goes back to the stock.
    if (self->IsTransformed() || !egg || !egg->eggModel) {
        ShowResult(rewards);
        return Recycle(event.Point);
    }
    // False for an empty list, and also for rewards that hold no pet egg.
    PlayCatch(*self, *egg, std::ranges::any_of(rewards, IsPetEgg));
    UI::UICoroutine::uiCoroutine().StartRoutine(ShowResultAfterCatch(rewards));
}

/// The egg's model goes to the avatar's state, which destroys it in the end.
void SceneEggs::PlayCatch(ScenePlayer& self, EggData& egg, bool isGetEgg) {
    const Handle<SceneFlagBase> flag = egg.root->GetComponent<SceneFlagBase>();
    // Puts the avatar at the stage's chosen spot and facing for this egg; without one it plays the
    // catch where it stands.
    if (flag && flag->NeerlyPosition) {
        self.Model().SetPosition(flag->NeerlyPosition->Position());
        self.Model().SetRotation(flag->NeerlyPosition->Rotation());
    }
    const uint8_t eggID = egg.catchConfig->f_CatchEggID;
    // Taking the model off the point keeps a later Recycle from returning to the stock a model
    // that the state will destroy.
    const Handle<ClipPlayer> eggAnim = egg.RemoveModel()->GetOrAddComponent<ClipPlayer>();
    // The avatar dismounts for the catch, and OnCatchEnded puts it back on its vehicle unless it
    // has transformed by then.
    self.PlayerMode()->RideDownVehicle();
    self.PlayerMode()->PlayCatchEggState(eggAnim, isGetEgg, eggID, Bind(this, &SceneEggs::OnCatchEnded));
}

void SceneEggs::OnCatchEnded() {
    const Handle<ScenePlayer> self = m_scene.SelfPlayer();
    if (self && !self->IsTransformed()) self->PlayerMode()->RideOnVehicle();
}

// Takes the rewards by value, because the coroutine resumes after the event that held them is
// gone.
Routine SceneEggs::ShowResultAfterCatch(std::vector<ItemInfo> rewards) {
    co_await Seconds(kCatchSeconds);
    ShowResult(rewards);
}

void SceneEggs::ShowResult(const std::vector<ItemInfo>& rewards) {
    if (rewards.empty())
        Events().FireNow(this, ShowCaptureFailedEventArgs::Create());
    else
        CatchRewardHook::Fire(rewards);
}

}  // namespace Modules
