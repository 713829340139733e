#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "character/pet/Pet.h"
#include "character/states/PlayerStateFactory.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

using namespace PlayerStateFactory;

namespace {

bool SkipsOpening(const PlayerActionCard& card) {
    return card.IsRide() || card.CardType() == ActionCardType::CP;
}

}  // namespace

void Player::PlayActionCard(std::shared_ptr<PlayerActionCard> card, Handle<Player> partner,
                            std::shared_ptr<SceneActionData> data) {
    // The avatar holds the card while its clips load, not the card's own list of those waiting for it: a load that
    // never ends, as when the avatar goes first, would keep the card alive through its own callback.
    m_loadingCard = card;
    const auto begin = [this, loading = std::weak_ptr(card), partner, data, isAlone = !partner] {
        const std::shared_ptr<PlayerActionCard> card = loading.lock();
        if (!card) return;
        if (m_loadingCard == card) m_loadingCard.reset();
        const auto bothStand = [&] { return IsAlive() && HasModel() && (isAlone || (partner && partner->HasModel())); };
        if (!bothStand()) return;
        // Some states clear the card as they are left, and others call back an owner who may remove either avatar.
        PlayIdleAnim();
        if (partner) partner->PlayIdleAnim();
        if (bothStand()) BeginActionCard(card, partner, data);
    };
    const auto partnerSex = partner ? std::optional(partner->PlayerSex()) : std::nullopt;
    card->LoadAnimation(PlayerActionCard::PairingOf(CardRole::Asker, PlayerSex(), partnerSex), Bind(this, begin),
                        Decoding());
}

void Player::BeginActionCard(const std::shared_ptr<PlayerActionCard>& card, Handle<Player> partner,
                             const std::shared_ptr<SceneActionData>& data) {
    m_actionCard = card;
    m_actionData = data;
    m_actionCardPartner = partner;
    m_actionAsker = true;
    card->AddAnimClips(this, partner);

    if (SkipsOpening(*card)) {
        ChangeState(GetAskerIdleState(card));
    } else {
        RideDownVehicle();
        ChangeState(GetAskerBeginState(card, data));
    }
    if (!partner) return;
    ModelRoot()->SetPosition(partner->ModelRoot()->Position());
    ModelRoot()->SetRotation(partner->ModelRoot()->Rotation());
    partner->JoinActionCard(*this);
}

void Player::JoinActionCard(Player& asker) {
    m_actionCard = asker.m_actionCard;
    m_actionCardPartner = asker;
    m_actionAsker = false;
    if (m_actionCard->CardType() != ActionCardType::CP) RideDownVehicle();
    ChangeState(SkipsOpening(*m_actionCard) ? GetReceiveIdleState(m_actionCard) : GetReceiveBeginState(m_actionCard));
}

void Player::EndActionCard() {
    if (!m_actionCard) return;
    if (m_actionCard->AnimType() == ActionCardAnimType::Once || m_actionCard->IsRide()) {
        ClearActionCard();
        return PlayIdleAnim();
    }
    ChangeState(m_actionAsker ? GetAskerEndState(m_actionCard, m_actionData) : GetReceiveEndState(m_actionCard));
}

void Player::ClearActionCard() {
    RideOnVehicle();
    DestroyCardAnimationItem();
    m_actionItemAsset.reset();
    m_actionCard.reset();
    m_actionData.reset();
    m_actionCardPartner = nullptr;
    m_actionAsker = false;
}

void Player::LeaveCardPartner() {
    const Handle<Player> partner = std::exchange(m_actionCardPartner, nullptr);
    if (!partner || partner->m_actionCard != m_actionCard) return;
    // The partner's handle to this avatar may be empty already; one to somebody else means that it has moved on.
    if (partner->m_actionCardPartner && partner->m_actionCardPartner.Get() != this) return;
    partner->ClearActionCard();
    partner->PlayIdleAnim();
}

// ---- The pet's skill

void Player::UsePetAvaterSkill(Pet& pet) {
    if (!HasModel() || !pet.HasModel()) return;
    m_isUsingAvatarSkill = true;
    RideDownVehicle();
    ShowBody(false);

    Node& petRoot = *pet.ModelRoot();
    petRoot.SetParent(ModelRoot());
    petRoot.SetLocalPosition(Vec3(0));
    petRoot.SetLocalEuler(Vec3(0));
    petRoot.SetActive(true);
    pet.UseAvatarSkill(*this);
}

void Player::CancelPetAvaterSkill() {
    if (!HasModel()) return;
    m_isUsingAvatarSkill = false;
    RideOnVehicle();
    ShowBody(true);
    PlayIdleAnim();
}

void Player::ShowBody(bool show) {
    for (Node* child : ModelRoot()->Children()) child->SetActive(show);
}

}  // namespace Modules
