/*
 * Shows one room player's avatar from its record, and hands walking, clothes and actions on to the
 * avatar's Player. The order is construction, Load, a wait for IsLoadComplete, then
 * OnLoadComplete, which puts the models into the scene; Destroy ends it. The record is shared with
 * the room and read afresh by the Refresh methods, so it must change before they are called.
 * Whatever touches clothes or name plates also has to allow for a pet that has taken the avatar's
 * place.
 */
#include "scene/ScenePlayer.h"

#include "character/Player.h"
#include "character/face/PlayerEmotionController.h"
#include "character/pet/Pet.h"
#include "character/states/PlayerStateCtrl.h"
#include "core/module/AppInterface.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/NavMeshLoading.h"
#include "scene/SceneTree.h"
#include "scene/units/SceneFlagBase.h"
#include "ui/UIModule.h"

namespace Modules {
namespace {

/// What a record's angle of exactly 0 stands for on arrival.
constexpr float kDefaultYaw = 90;
// The search for ground reaches this far from a model. A model with no navigation mesh in reach
// stays where it was put.
constexpr float kSnapDistance = 10;
constexpr float kAcceleration = 100;
constexpr float kBodyRadius = 0.41f;
constexpr float kBodyHeight = 1.64f;

// The capsule's centre is half its height up, at 0.82, so it reaches from the node's origin at the
// feet to 1.64.
void MakeTappable(Node& model) {
    CapsuleCollider& body = model.AddComponent<CapsuleCollider>();
    body.center = {0, kBodyHeight / 2, 0};
    body.radius = kBodyRadius;
    body.height = kBodyHeight;
    model.AddComponent<SceneFlagBase>().flagType = FlagType::Player;
}

// An item without a row in the table gets Max, so callers can compare parts without a null check.
ItemCoustum_2rdType PartOf(uint32_t itemID) {
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    return item ? item->Part() : ItemCoustum_2rdType::Max;
}

}  // namespace

ScenePlayer::ScenePlayer(Owned<Player> model, std::shared_ptr<RoomPlayerInfo> record)
    : m_playerData(std::move(record)),
      m_playerMode(std::move(model)),
      emotionCtrl(MakeOwned<PlayerEmotionController>()) {
    emotionCtrl->Init(*m_playerMode);
    // The scene waits for its avatars frame by frame, so that people who arrive do not hold up the frame they come in.
    m_playerMode->DecodeOffTheFrame();
    // Under any other skill the pet has been turned into clothes, so no model is made. ReadPetData
    // still has to run first, because PetUseSkill does nothing without the pet's data.
    const bool showsPet = m_playerData->m_nSpriteClothSkill == PetClothSkillType::None || IsTransformed();
    if (ReadPetData() && showsPet) MakePet();
}

ScenePlayer::~ScenePlayer() = default;

Handle<Player> ScenePlayer::PlayerMode() const {
    return m_playerMode.get();
}

Node& ScenePlayer::Model() const {
    return *PlayerMode()->ModelRoot();
}

UI::UIBillboardManager& ScenePlayer::Plates() {
    return *AppInterface::UIModule->BillboardManager();
}

// ---- Life

void ScenePlayer::Load() {
    // Avatars in a scene walk: reading the walk's clip on the first step would fall in one frame for a whole crowd.
    m_playerMode->LoadAnimWithBody(m_playerMode->GetMoveAnimName());
    // Set before either load starts, so that a callback arriving early cannot bring the count to
    // zero while the other load is still to be asked for.
    m_pendingLoads = m_petMode ? 2 : 1;
    m_playerMode->LoadAsset(Bind(this, &ScenePlayer::OnModelLoaded));
    if (m_petMode) m_petMode->LoadAsset(Bind(this, &ScenePlayer::OnModelLoaded));
}

// Runs once for each load, in whichever order they end, so each step checks for the model that it
// needs and may meet the same model twice.
void ScenePlayer::OnModelLoaded() {
    // The face is shaped now, under the load, rather than in the first frame that draws it or blinks: a crowd that
    // comes in together would otherwise shape all its faces in one frame.
    if (const Handle<SkinnedMeshRenderer> face = m_playerMode->FaceSMR()) face->ShapeAhead();
    // Nothing draws this layer, so the models stay unseen until SetOnGround moves them to the
    // avatars' layer.
    if (m_playerMode->HasModel()) Model().SetLayerOfTree(SceneTree::kWingsLayer);
    if (m_petMode && m_petMode->HasModel()) m_petMode->ModelRoot()->SetLayerOfTree(SceneTree::kWingsLayer);
    // The count falls on every call, as it stands first in the condition. If the pet fails first,
    // it goes from 2 to 1 and nothing happens; the avatar's callback then brings it to 0 and
    // removes the pet without a body.
    if (--m_pendingLoads == 0 && m_petMode && !m_petMode->HasModel()) DestroyPetModel();
}

bool ScenePlayer::IsLoadComplete() const {
    return !IsLoading() && m_playerMode->IsLoadComplete();
}

// Needs a loaded avatar, since Model dereferences its root.
void ScenePlayer::OnLoadComplete(Node& sceneRoot, std::string_view agentTypeName) {
    PlayerPosition place = m_playerData->m_position;
    if (!place.IsFinite()) {
        Log::Warning("ScenePlayer OnLoadComplete, the position of role {} is not finite", RoleID());
        place = {};
    }
    Node& model = Model();
    model.SetParent(sceneRoot);
    // The position is local to the scene root, so the parent has to be set first.
    model.SetLocalPosition(place.Point());
    FaceTowards(place.m_fAngle == 0 ? kDefaultYaw : place.m_fAngle);
    model.SetName(std::to_string(RoleID()));
    MakeTappable(model);
    // InitPetModel takes the agent type for the pet from this agent, so it must be set before the
    // pet is placed.
    m_agent = SetOnGround(model, NavMeshLoading::Instance()[agentTypeName].id);
    Plates().ShowPlayerBillboard(m_playerData, m_playerMode->Bip001());
    KeepPlateInStep();

    // A pet that is still here has a model, because OnModelLoaded has removed one without. It is
    // set up before the skill is applied: BecomePet hides the pet's plate, which InitPetModel
    // fetches.
    if (m_petMode) InitPetModel();
    if (m_playerData->m_nSpriteClothSkill != PetClothSkillType::None) PetUseSkill();
}

NavAgent& ScenePlayer::SetOnGround(Node& model, int agentTypeId) {
    model.SetLayerOfTree(SceneTree::kAvatarLayer);
    // The search starts from the model's world position, so the model must already be parented and
    // placed.
    if (const auto ground = NavSurface::NearestPoint(model.Position(), kSnapDistance)) model.SetPosition(*ground);

    NavAgent& agent = model.GetOrAddComponent<NavAgent>();
    // The agent is handed back switched off, with its type and acceleration set.
    agent.SetEnabled(false);
    agent.agentTypeId = agentTypeId;
    agent.acceleration = kAcceleration;
    return agent;
}

void ScenePlayer::Update() {
    m_playerMode->Update();
    // Checked after the avatar's step: should that step lead to this player's end, its face and
    // pet are left alone.
    if (!IsAlive()) return;
    emotionCtrl->Update();
    if (m_petMode) m_petMode->Update();
}

void ScenePlayer::FetchForSteps() const {
    // Only addresses are taken here. Reading through the pointers would wait for the very memory
    // that is being fetched.
    FetchAhead(this, 1);
    FetchAhead(&m_playerMode, 1);
    FetchAhead(&m_petMode, 1);
}

void ScenePlayer::FetchPartsForSteps() const {
    GetLifeline().FetchAhead();
    // Reads the pointer that the first step fetched, which is why the steps must keep their order.
    if (m_playerMode) m_playerMode->FetchForSteps();
    FetchAhead(emotionCtrl.get(), 1);
}

void ScenePlayer::FetchPartsOfPartsForSteps() const {
    if (m_playerMode) m_playerMode->FetchPartsForSteps();
}

void ScenePlayer::LateUpdate() {
    m_playerMode->LateUpdate();
    if (m_petMode) m_petMode->LateUpdate();
}

void ScenePlayer::Destroy() {
    Retire();
    // The partner is reached through this avatar, so its card is ended while the avatar still
    // exists.
    if (const Handle<Player> partner = m_playerMode->ActionCardPartner()) partner->EndActionCard();
    // The pet goes first, since its model may hang under the avatar's.
    DestroyCarryPet();
    m_playerMode->Destroy();
    Plates().RecyclePlayerBillboard(RoleID());
}

// ---- Walking

bool ScenePlayer::CanMove() const {
    // An avatar without a state controller or a current state counts as not free to walk.
    const PlayerStateCtrl* states = m_playerMode->StateCtrl();
    return states && states->CurrState() && states->CurrState()->CanMove();
}

// When the walk is refused, `finishMove` is dropped without being called, so the caller has to
// look at the result.
bool ScenePlayer::MoveTo(const Vec3& target, Action<> finishMove) {
    if (!CanMove()) return false;
    m_playerMode->Move(target, std::move(finishMove));
    return true;
}

void ScenePlayer::StopMove() {
    // In a state that does not allow walking the call is ignored, so it cannot cut that state
    // short.
    if (CanMove()) m_playerMode->Stop();
}

void ScenePlayer::ResetPlayerPos() {
    // A position that is not finite leaves the avatar where it stands, whereas on arrival it is
    // replaced by a default one.
    if (!m_playerData->m_position.IsFinite()) return;
    Model().SetPosition(m_playerData->PlayerPosition());
    FaceTowards(m_playerData->m_position.m_fAngle);
}

void ScenePlayer::FaceTowards(float yaw) {
    // Only the yaw changes; pitch and roll are read back and kept.
    const Vec3 angles = Model().Euler();
    Model().SetEuler({angles.x, yaw, angles.z});
}

// ---- Following the record

void ScenePlayer::RefreshPlayerInfo() {
    // The plate is given the avatar's bone here, so for a player who has become a pet
    // HangPlateOnPet must move it back over the pet afterwards. For others that call does nothing.
    Plates().RefreshTopUI(m_playerData, m_playerMode->Bip001());
    KeepPlateInStep();
    HangPlateOnPet();
}

void ScenePlayer::RefreshPlayerTitle() {
    Plates().RefreshTopTitle(m_playerData, m_playerMode->Bip001());
    KeepPlateInStep();
    HangPlateOnPet();
}

void ScenePlayer::RefreshEquipedCloth() {
    // While the pet stands in for the avatar the change is only noted, and EndPetForm calls this
    // again. The test reads the record, so the record must have left that skill by then for the
    // clothes to change.
    needRefreshCloth = IsTransformed();
    if (!needRefreshCloth) m_playerMode->ChangeAllCostume(m_playerData->m_listModelItems, Outfit());
}

/// The record's clothes, with those of the pet's skill in place of the ones that they cover.
std::vector<uint32_t> ScenePlayer::Outfit() const {
    // A copy, so the record's own list stays as the room wrote it.
    std::vector<uint32_t> items = m_playerData->m_listClothes;
    const PetClothSkillType skill = m_playerData->m_nSpriteClothSkill;
    if (skill == PetClothSkillType::None) return items;

    // A mount displaces only vehicles. Other skills displace every part up to AllBody in the
    // enum's order, and beyond it just the parts that their own items fill.
    std::erase_if(items, [&](uint32_t itemID) {
        const ItemCoustum_2rdType part = PartOf(itemID);
        if (skill == PetClothSkillType::Mount) return part == ItemCoustum_2rdType::Vehicle;
        const bool isGarment = part <= ItemCoustum_2rdType::AllBody;
        return isGarment || std::ranges::find(skillPutonCloth, part, PartOf) != skillPutonCloth.end();
    });
    // Added after the removal, which would otherwise take the skill's own items out again.
    items.insert(items.end(), skillPutonCloth.begin(), skillPutonCloth.end());
    return items;
}

void ScenePlayer::RefreshFaceData() {
    const std::vector<uint8_t>& values = m_playerData->m_listFaceData;
    for (size_t i = 0; i < values.size(); ++i) {
        // Groups count from 1 while the list counts from 0, so the first value goes to group 1.
        m_playerMode->SetFacialValue(static_cast<FacialGroupType>(i + 1), values[i]);
    }

    std::vector<uint32_t> faceItems;
    // The record lists repaints, not items, so each is turned into its item before the test for a
    // face.
    for (const uint16_t repaintID : m_playerData->m_listModelItems) {
        const uint32_t itemID = Config_t_character_repaint::Instance()->GetItemIdById(repaintID);
        if (Config_t_item::Instance()->IsFace(itemID)) faceItems.push_back(itemID);
    }
    m_playerMode->LoadAndPutOnCostume(faceItems);
}

// ---- Actions

bool ScenePlayer::IsPlayingActionCard() const {
    using enum PlayerStateType;
    const PlayerStateType state = m_playerMode->CurrentStateType();
    return m_playerMode->ActionCard() || state == CustomDanceShow || state == AutoFishing || state == ManualFishing;
}

void ScenePlayer::PlayActionCard(const std::shared_ptr<PlayerActionCard>& card, Handle<ScenePlayer> partner,
                                 std::shared_ptr<SceneActionData> data) {
    // Both avatars give up their current cards before the shared one starts. With a partner, the
    // one call on this avatar names the partner's Player as well.
    DropActionCard();
    if (!partner) return m_playerMode->PlayActionCard(card, nullptr, std::move(data));
    partner->DropActionCard();
    m_playerMode->PlayActionCard(card, partner->PlayerMode());
}

void ScenePlayer::DropActionCard() {
    // Without a card nothing is played, so an avatar that is busy otherwise is not forced into its
    // idle animation.
    if (!m_playerMode->ActionCard()) return;
    m_playerMode->ClearActionCard();
    m_playerMode->PlayIdleAnim();
}

void ScenePlayer::EndActionCard() {
    m_playerMode->EndActionCard();
}

void ScenePlayer::BeginFishing(bool isAuto, Handle<Node> point) {
    m_playerMode->PlayFishingState(isAuto, point);
}

void ScenePlayer::CancelFishing() {
    m_playerMode->PlayIdleAnim();
}

void ScenePlayer::PlayPullRodStartAnim() {
    m_playerMode->PlayPullRodStartAnim();
}

void ScenePlayer::PlayPullRodEndAnim() {
    m_playerMode->PlayPullRodEndAnim();
}

void ScenePlayer::PlayLeftOrRightPullRodAnim(bool isLeft) {
    m_playerMode->PlayLeftOrRightPullRodAnim(isLeft);
}

}  // namespace Modules
