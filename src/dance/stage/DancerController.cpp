#include "dance/stage/DancerController.h"

#include "character/Player.h"
#include "character/pet/ClientPetData.h"
#include "core/module/AppInterface.h"
#include "dance/stage/Choreography.h"
#include "dance/stage/DanceAnimController.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/UIModule.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Modules {
namespace {

constexpr int kMoveFrames = 15;
/// Of the whole way, in each of those frames.
constexpr float kMoveShare = 0.066f;

}  // namespace

DancerController::DancerController(PlayerData data, std::shared_ptr<RoomPlayerInfo> playerInfo)
    : m_playerInfo(std::move(playerInfo)), player(MakeOwned<Player>(std::move(data))) {
    // The round waits for its dancers frame by frame, while its loading screen shows.
    player->DecodeOffTheFrame();
}

DancerController::~DancerController() = default;

uint32_t DancerController::RoleID() const {
    return m_playerInfo ? m_playerInfo->m_nRoleID : 0;
}

std::string DancerController::RoleName() const {
    return m_playerInfo ? m_playerInfo->m_strRoleName : std::string();
}

Handle<Node> DancerController::Body() const {
    return player->ModelRoot();
}

void DancerController::Load(bool hideEffects, Action<> callback) {
    loadCallback = std::move(callback);
    player->ChangeCostumesEffectState(hideEffects);
    player->LoadAsset(Bind(this, &DancerController::OnAvatarLoaded));
}

void DancerController::OnAvatarLoaded() {
    if (Body()) Body()->SetName(std::to_string(RoleID()));
    loadCallback();
    if (!m_playerInfo || !player->IsLoadComplete()) return;

    AppInterface::UIModule->BillboardManager()->ShowPlayerBillboard(m_playerInfo, player->Bip001());
    WearPetCostume();
}

void DancerController::WearPetCostume() {
    if (m_playerInfo->m_nSpriteID == 0 || m_playerInfo->m_nSpriteClothSkill != PetClothSkillType::CosPlay) return;
    const auto row = Config_t_sprite::Instance()->GetConfig(m_playerInfo->m_nSpriteID);
    if (!row) return;

    const Client::ClientPetData pet(*row, m_playerInfo->m_nSpriteStarLv);
    player->LoadAndPutOnCostume(pet.GetClothSkillItemList(player->PlayerSex()));
}

void DancerController::Learn(const MusicData& song, const Choreography& choreography) {
    choreography.AddClipsTo(*player);
    playerDanceCtrl = MakeOwned<DanceAnimController>();
    playerDanceCtrl->InitController(*player, song, choreography);
}

void DancerController::BeginDance(std::span<const DanceEmotionData> emotions) {
    if (playerDanceCtrl) playerDanceCtrl->BeginDance(emotions);
}

void DancerController::Update() {
    player->Update();
    if (playerDanceCtrl) playerDanceCtrl->Update();
    Glide();
}

void DancerController::Destroy() {
    Retire();
    playerDanceCtrl.reset();
    if (m_playerInfo) AppInterface::UIModule->BillboardManager()->RecyclePlayerBillboard(RoleID());
    player->Destroy();
}

// The ranks are checked every few seconds, and mostly stay as they were; then nothing changes.
void DancerController::MoveTo(const Vec3& localPosition) {
    const Handle<Node> body = Body();
    const bool isThere =
        m_moveFramesLeft ? m_moveTarget == localPosition : !body || body->LocalPosition() == localPosition;
    if (isThere) return;
    m_moveTarget = localPosition;
    m_moveStep = (localPosition - body->LocalPosition()) * kMoveShare;
    m_moveFramesLeft = kMoveFrames + 1;
    Glide();
}

// A frame's share of the way, and after the last the place itself. Stepped by `Update`, so that a glide costs nothing
// to start.
void DancerController::Glide() {
    const Handle<Node> body = Body();
    if (!m_moveFramesLeft || !body) return;
    if (--*m_moveFramesLeft == 0) {
        body->SetLocalPosition(m_moveTarget);
        m_moveFramesLeft.reset();
        return;
    }
    body->SetLocalPosition(body->LocalPosition() + body->LocalRotation() * m_moveStep);
}

void DancerController::PlayDaneEndingAnim(bool isWin) {
    // The song is over, and a late clip must not take the pose away.
    playerDanceCtrl.reset();
    player->PlayOnceHoldAnim(isWin ? "shengli_1" : "shibai");
}

void DancerController::ChangeCostumesEffectState(bool isHide) {
    player->ChangeCostumesEffectState(isHide);
}

}  // namespace Modules
