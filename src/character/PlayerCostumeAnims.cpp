/*
 * Worn items offer clips by kind (move, entrance, idle, rest), and for each kind the offer from
 * the best-ranked slot wins. The name getters turn that winner into a clip name, falling back to
 * the plain idle, walk or run. A change of winner raises NeedCheckAnim. Entrances run as two
 * routines: one waits for the vehicle's object and for an earlier entrance to end, the other hides
 * the vehicle, plays clip and effect, and shows it again. Both rely on m_isPlayingEnterEffect and
 * m_enterEffectAsset to tell whether an entrance is running or has been stopped.
 */
#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "core/utility/Format.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_item.h"
#include "engine/animation/ClipPlayer.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ISceneModule.h"
#include "types/SceneType.h"

namespace Modules {
namespace {

using enum CostumesAnimType;
using enum ItemCoustum_2rdType;
using Utility::Text::Format;

constexpr float kAvatarSkillSpeed = 5;

// A vehicle offers move and idle whatever its table row says; other slots need the flags. A
// vehicle with only f_EnterAction set gives move, enter and idle.
std::vector<CostumesAnimType> KindsOffered(Player::Slot type, const Item_t_equip& equip) {
    std::vector<CostumesAnimType> kinds;
    if (type == Vehicle || equip.f_CanAction) kinds.push_back(CostumeAnim_Move);
    if (equip.f_EnterAction) kinds.push_back(CostumeAnim_Enter);
    if (type == Vehicle || equip.f_StandbyAction) kinds.push_back(CostumeAnim_Idle);
    if (equip.f_RestAction) kinds.push_back(CostumeAnim_Rest);
    return kinds;
}

bool IsRunningScene() {
    if (!AppInterface::SceneModule) return false;
    const SceneType scene = AppInterface::SceneModule->GetCurrentSceneType();
    return scene == SceneType::Main || scene == SceneType::DanceClub;
}

}  // namespace

// ---- Who offers what

void Player::ChangeCostumesAnimType(uint32_t itemID, bool isPuton) {
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    const auto equip = Config_t_equip::Instance()->GetConfig(itemID);
    if (!item || !equip) return;

    for (const CostumesAnimType kind : KindsOffered(item->Part(), *equip)) {
        if (isPuton) {
            OfferAnim(kind, {itemID, item->Part(), equip->f_Speed, equip->f_EnterEffect});
        } else {
            WithdrawAnim(kind, itemID);
        }
    }
}

// The winner is looked up after the push, so only an offer that takes the lead asks for a new
// check: with hair (8) worn, a back item (3) does, shoes (9) do not.
void Player::OfferAnim(CostumesAnimType kind, const CostumesAnimData& data) {
    m_putonCostumesAnim[kind].push_back(data);
    if (ItemThatPlays(kind) == data.CostumeID) NeedCheckAnim = true;
}

void Player::WithdrawAnim(CostumesAnimType kind, uint32_t itemID) {
    // Asked before the erase, since afterwards the lookup would name the runner-up.
    const bool wasPlayed = ItemThatPlays(kind) == itemID;
    std::erase_if(m_putonCostumesAnim[kind],
                  [itemID](const CostumesAnimData& data) { return data.CostumeID == itemID; });
    if (!wasPlayed) return;

    NeedCheckAnim = true;
    if (kind == CostumeAnim_Enter) StopEnterCostumesAnim();
}

// The lowest number wins; only the order counts, so gaps are harmless.
const std::map<Player::Slot, int>& Player::CostumesSortType() {
    static const std::map<Slot, int> priorities{
        {Vehicle, 0},     {AllBody, 1},      {All, 2},        {Back, 3},          {Badge, 4},
        {UpBody, 5},      {Coat, 6},         {Pants, 7},      {Hair, 8},          {Shoes, 9},
        {Socks, 10},      {Ring, 11},        {Neck, 12},      {Tail, 13},         {Gloves, 14},
        {Top, 15},        {LeftHand, 16},    {RightHand, 17}, {LeftShoulder, 18}, {RightShoulder, 19},
        {LeftBangle, 20}, {RightBangle, 21}, {Finish, 23},    {Face, 24},         {Skin, 25},
    };
    return priorities;
}

// True when change outranks origin. Equal ranks give false, so the earlier offer keeps its place.
// A slot without a rank never displaces another, but gives way to any ranked one.
bool Player::CompareCostumesAnimType(Slot origin, Slot change) {
    const auto originRank = CostumesSortType().find(origin);
    const auto changeRank = CostumesSortType().find(change);
    if (changeRank == CostumesSortType().end()) return false;
    return originRank == CostumesSortType().end() || changeRank->second < originRank->second;
}

// The pointer leads into the offer list, so it holds only until an item of this kind is put on or
// taken off. Null means no offers, whether the list is absent or empty.
const CostumesAnimData* Player::GetCostumesAnimData(CostumesAnimType kind) const {
    const auto offers = m_putonCostumesAnim.find(kind);
    if (offers == m_putonCostumesAnim.end()) return nullptr;

    const CostumesAnimData* winner = nullptr;
    for (const CostumesAnimData& offer : offers->second) {
        if (!winner || CompareCostumesAnimType(winner->ItemType, offer.ItemType)) winner = &offer;
    }
    return winner;
}

uint32_t Player::ItemThatPlays(CostumesAnimType kind) const {
    const CostumesAnimData* data = GetCostumesAnimData(kind);
    return data ? data->CostumeID : 0;
}

bool Player::IsUsingCostumesAnim(CostumesAnimType kind) const {
    return IsOpenCostumesAnim && GetCostumesAnimData(kind);
}

bool Player::IdlesWith(Slot type) const {
    const CostumesAnimData* idle = GetCostumesAnimData(CostumeAnim_Idle);
    return idle && idle->ItemType == type;
}

// The offers go first, so a finish callback run by the stop already finds none.
void Player::DestroyCostumeAnim() {
    m_putonCostumesAnim.clear();
    StopEnterCostumesAnim();
}

// ---- Standing, walking and resting

const std::string& Player::GetIdleAnimName() {
    // A vehicle's pose is only for sitting on it.
    const bool offTheVehicle = IdlesWith(Vehicle) && !RiddenVehicle();
    if (!IsUsingCostumesAnim(CostumeAnim_Idle) || offTheVehicle) {
        m_idleAnimName = "idle";
    } else if (IdlesWith(Vehicle)) {
        // RiddenVehicle() is not null here: the branch above took the case of a vehicle's idle
        // without a ride.
        m_idleAnimName = RiddenVehicle()->GetAnimIdleName();
    } else {
        m_idleAnimName = Format("fs_{0}_daiji", ItemThatPlays(CostumeAnim_Idle));
    }
    return m_idleAnimName;
}

// Sets m_moveSpeed along with the name, so both come from the same choice. The returned reference
// is to a member that the next call overwrites.
const std::string& Player::GetMoveAnimName() {
    const CostumesAnimData* move = GetCostumesAnimData(CostumeAnim_Move);
    const bool offTheVehicle = move && move->ItemType == Vehicle && !RiddenVehicle();
    if (IsUsingCostumesAnim(CostumeAnim_Move) && !offTheVehicle) {
        CharacterVehicle* ridden = IdlesWith(Vehicle) ? RiddenVehicle() : nullptr;
        m_moveAnimName = ridden ? ridden->GetAnimMoveName() : Format("fs_{0}_zoulu", move->CostumeID);
        m_moveSpeed = move->MoveSpeed;
    } else {
        const bool runs = IsRunningScene();
        m_moveAnimName = runs ? "paobu" : "zou";
        m_moveSpeed = runs ? DefaultRunSpeed : DefaultMoveSpeed;
    }
    // Overrides the speed of either branch, while the clip name stays as chosen.
    if (m_isUsingAvatarSkill) m_moveSpeed = kAvatarSkillSpeed;
    return m_moveAnimName;
}

// Empty means no rest clip: none is offered, costume clips are switched off, or a back item holds
// the idle.
std::string Player::GetRandomXiuxianAnimName() const {
    if (!IsUsingCostumesAnim(CostumeAnim_Rest) || IdlesWith(Back)) return {};
    return Format("fs_{0}_xiuxian", ItemThatPlays(CostumeAnim_Rest));
}

bool Player::IsPlayPrimpAmin() const {
    const CharacterVehicle* vehicle = CurrentVehicle();
    if (!vehicle) return true;
    const auto equip = Config_t_equip::Instance()->GetConfig(vehicle->ItemID());
    return equip && !equip->f_EnterAction;
}

// ---- The entrance

uint32_t Player::GetPlayEnterCostumesAnimID() const {
    return ItemThatPlays(CostumeAnim_Enter);
}

// Returns without calling onFinished when no entrance is on offer. Otherwise an earlier entrance
// is stopped first, which also drops a wait not yet over.
void Player::PlayEnterCostumesAnim(Action<> onFinished) {
    if (!IsUsingCostumesAnim(CostumeAnim_Enter)) return;

    StopEnterCostumesAnim();
    if (HasModel()) m_waitingEntrance = StartRoutine(*ModelRoot(), AwaitEntrance(std::move(onFinished)));
}

/// An entrance that is playing notices the loss of its effect at its next step, and ends then.
void Player::StopEnterCostumesAnim() {
    m_waitingEntrance.Stop();
    ReleaseEntrance();
}

void Player::ReleaseEntrance() {
    if (m_enterEffectObj) m_enterEffectObj->Destroy();
    m_enterEffectAsset.reset();
    // The callback is taken out before it runs, so it runs once even if it leads back here or the
    // stopped entrance releases again at its end.
    std::exchange(m_onPlayEnterEffectEnd, nullptr)();
}

Routine Player::AwaitEntrance(Action<> onFinished) {
    co_await Until([this] { return !m_isPlayingEnterEffect && CurrentVehicle() && CurrentVehicle()->CostumeObj(); });
    // Started as a routine of its own, so that stopping m_waitingEntrance cannot cut it off before
    // it shows the vehicle again.
    StartRoutine(*ModelRoot(), Entrance(onFinished));
}

Routine Player::Entrance(Action<> onFinished) {
    const CostumesAnimData* entry = GetCostumesAnimData(CostumeAnim_Enter);
    m_onPlayEnterEffectEnd = onFinished;
    m_isPlayingEnterEffect = true;
    ShowVehicle(false);

    if (entry) co_await PerformEntrance(*entry);

    ReleaseEntrance();
    m_isPlayingEnterEffect = false;
    ShowVehicle(true);
    PlayIdleAnim();
}

// Takes the entry by value, because the offer list may change while the routine is suspended.
Routine Player::PerformEntrance(CostumesAnimData entry) {
    const std::string animName = Format("fs_{0}_sc", entry.CostumeID);
    const std::string effectName = entry.EnterEffectName + (PlayerSex() == SexType::Boy ? "_b" : "_g");
    // Registers the clip's asset, which the at() in isLoaded needs to find.
    PrepareAnim(animName);
    m_enterEffectAsset = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_Cloth, effectName);
    m_enterEffectAsset->Load({}, Decoding());

    const auto isStopped = [this] { return !m_enterEffectAsset; };
    const auto isLoaded = [&] {
        return m_enterEffectAsset->IsLoadComplete() && m_animationAssets.at(animName)->IsLoadComplete();
    };
    // The stop is tested first, as isLoaded dereferences the asset that a stop resets.
    co_await Until([&] { return isStopped() || isLoaded(); });
    if (isStopped() || !m_enterEffectAsset->Template || !HasAnim(animName)) co_return;

    m_enterEffectObj = SceneObjectExtensionMethods::AddChild(ModelRoot(), *m_enterEffectAsset->Template);
    // Rewinds the clip, so a repeated entrance starts from its beginning.
    m_charAnim->State(animName)->time = 0;
    PlayOnceOptionalAnimState(animName);
    co_await Until([&] { return isStopped() || CurrentStateType() != PlayerStateType::OnceAction; });
}

void Player::ShowVehicle(bool show) {
    const CharacterVehicle* vehicle = WornVehicle();
    if (vehicle && vehicle->CostumeObj()) vehicle->CostumeObj()->SetActive(show);
}

}  // namespace Modules
