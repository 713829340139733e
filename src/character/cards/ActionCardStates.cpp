/*
 * Runs the states that play an action card on an avatar. Entering a state starts the clip that the
 * card names for its role and phase, sets a timer near that clip's end, and then calls the state's
 * own hook. The begin states poll the timer and go on to idle, or to the avatar's ordinary idle
 * animation for a one-shot card; the end states leave the same way. The asker is placed and
 * steered here, while the receiver copies the asker's model root. Card has to be set before a
 * state is entered, because the shared entry code reads it unchecked.
 */
#include "character/cards/ActionCardStates.h"

#include "character/Player.h"
#include "character/cards/SceneActionData.h"
#include "character/costume/CharacterVehicle.h"
#include "character/states/PlayerStateCtrl.h"
#include "character/states/PlayerStateFactory.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

/// Seconds before its end at which an opening or closing clip gives way.
constexpr float kFadeLength = 0.1f;

char SexLetter(const Player& player) {
    return BySex(player.PlayerSex(), 'b', 'g');
}

}  // namespace

// Both avatars arrive at the same pairing from their own side: a girl asking a boy gets G2B as
// asker, and the boy gets G2B as receiver.
std::string PlayerActionCardState::AnimName() const {
    const Handle<Player> partner = PlayerCtrl->ActionCardPartner();
    const auto partnerSex = partner ? std::optional(partner->PlayerSex()) : std::nullopt;
    const CardPairing pairing = PlayerActionCard::PairingOf(m_role, PlayerCtrl->PlayerSex(), partnerSex);
    // Without a partner this stays false, so a lone avatar still asks for the name of the move
    // phase.
    const bool movesInIdleClip = m_phase == CardPhase::Move && partner && !Card->NeedUseMoveAnim();
    return Card->ClipName(m_role, pairing, movesInIdleClip ? CardPhase::Idle : m_phase);
}

bool PlayerActionCardState::CanMove() const {
    const bool leads = m_role == CardRole::Asker && m_phase != CardPhase::End;
    return leads && Card && Card->AnimType() == ActionCardAnimType::Movable;
}

void PlayerActionCardState::Enter() {
    AnimState = PlayerCtrl->CharacterCrossAnim(AnimName());
    // The timer needs the clip just started. With a fade of 0.1 s, a 2 s clip counts as over at
    // 1.9 s.
    m_clipEnd.Start(AnimState, -kFadeLength);
    OnEnter();
}

void PlayerActionCardState::Exit() {
    // The hook comes first, since the overrides still read Card and ActionData.
    OnExit();
    AnimState.reset();
    Card.reset();
    ActionData.reset();
}

void PlayerActionCardState::JoinPartner() {
    const Handle<Player> partner = PlayerCtrl->ActionCardPartner();
    if (!partner) return;
    PlayerCtrl->ModelRoot()->SetPosition(partner->ModelRoot()->Position());
    PlayerCtrl->ModelRoot()->SetRotation(partner->ModelRoot()->Rotation());
}

void PlayerActionCardState::AnimateFurniture(std::string_view clip) {
    // Without scene data this does nothing, so callers need no check of their own.
    if (!ActionData || !ActionData->config || ActionData->config->f_Animate != 1) return;
    const Handle<Node> root = ActionData->SceneFurnitureRoot;
    const Handle<Node> furniture = root ? root->FindDescendant(ActionData->config->f_FurnitureName) : nullptr;
    if (!furniture) return;
    if (const Handle<ClipPlayer> animation = furniture->GetComponent<ClipPlayer>()) animation->Play(clip);
}

// ---- The asker

void AskerActionBeginState::OnEnter() {
    if (const ModelAssetBundleItem* prop = Card->CardItemAsset1()) {
        const std::string& name = Card->CardConfig().f_load_item;
        PlayerCtrl->LoadCardAnimationItem(prop->Template, name, ItemAnimName(name));
    }
    if (Card->CardType() != ActionCardType::SceneAction || !ActionData || !ActionData->ActionPos) return;
    PlayerCtrl->ModelRoot()->SetPosition(ActionData->ActionPos->Position());
    PlayerCtrl->ModelRoot()->SetRotation(LookRotation(ActionData->ActionPos->Forward()));
}

std::string AskerActionBeginState::ItemAnimName(const std::string& itemName) const {
    // For an item "cup", a boy asking a girl gives "cup_bg", and a boy alone gives "cup_b".
    std::string name = itemName + '_' + SexLetter(*PlayerCtrl);
    if (const Handle<Player> partner = PlayerCtrl->ActionCardPartner()) name += SexLetter(*partner);
    return name;
}

void AskerActionBeginState::Update() {
    if (!IsClipOver()) return;
    if (IsOnce()) return PlayerCtrl->PlayIdleAnim();
    // The next state receives Card and ActionData while this one still holds them; Exit resets
    // both.
    PlayerCtrl->StateCtrl()->ChangeState(PlayerStateFactory::GetAskerIdleState(Card, ActionData));
}

void AskerActionBeginState::OnExit() {
    // A card that goes on to idle has to outlast this exit. A one-shot card ends here, also when
    // its clip is interrupted.
    if (IsOnce()) PlayerCtrl->ClearActionCard();
}

void AskerActionIdleState::OnEnter() {
    if (CharacterVehicle* vehicle = PlayerCtrl->CurrentVehicle()) vehicle->PlayIdleAnim();
    AnimateFurniture(BySex(PlayerCtrl->PlayerSex(), "skill_b", "skill_g"));
}

void AskerActionMoveState::OnEnter() {
    m_walk.Begin(Agent());
    // A speed of 0 in the row means no override, and the walk keeps the speed it has.
    if (const float speed = Card->CardConfig().f_speed; speed != 0) m_walk.SetSpeed(speed);
    m_walk.HeadFor(DestPosition);
    if (CharacterVehicle* vehicle = PlayerCtrl->CurrentVehicle()) vehicle->PlayMoveAnim();
}

void AskerActionMoveState::ResetTargetPos(const Vec3& position) {
    // Redirects a walk under way without entering the state again, so the clip plays on.
    DestPosition = position;
    m_walk.HeadFor(position);
}

void AskerActionMoveState::Update() {
    if (m_walk.Steer()) PlayerCtrl->Stop();
}

void AskerActionEndState::Update() {
    if (IsClipOver()) PlayerCtrl->PlayIdleAnim();
}

void AskerActionEndState::OnExit() {
    // The model may be gone by the time the state is left, hence the check. Just the position is
    // put back, not the rotation.
    if (ActionData && ActionData->PlayerPos && PlayerCtrl->HasModel()) {
        PlayerCtrl->ModelRoot()->SetPosition(ActionData->PlayerPos->Position());
    }
    AnimateFurniture("idle");
    PlayerCtrl->ClearActionCard();
}

// ---- The receiver

void ReceiveActionBeginState::OnEnter() {
    const ModelAssetBundleItem* prop = Card->CardItemAsset2();
    if (prop) PlayerCtrl->LoadCardAnimationItem(prop->Template, Card->CardConfig().f_load_item_passive, {});
}

void ReceiveActionBeginState::Update() {
    if (!IsClipOver()) return;
    if (IsOnce()) return PlayerCtrl->PlayIdleAnim();
    PlayerCtrl->StateCtrl()->ChangeState(PlayerStateFactory::GetReceiveIdleState(Card));
}

void ReceiveActionBeginState::OnExit() {
    if (IsOnce()) PlayerCtrl->ClearActionCard();
}

void ReceiveActionMoveState::OnEnter() {
    JoinPartner();
    // The receiver's position is copied from the asker, so its own agent must not steer it as
    // well.
    if (const Handle<NavAgent> agent = Agent()) agent->SetEnabled(false);
}

void ReceiveActionEndState::Update() {
    if (IsClipOver()) PlayerCtrl->PlayIdleAnim();
}

void ReceiveActionEndState::OnExit() {
    PlayerCtrl->ClearActionCard();
}

}  // namespace Modules
