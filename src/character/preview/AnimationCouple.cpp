/*
 * Stages two preview players and has one of them perform an action card with the other. A reset
 * clears the previous pair, asks the preview manager for a new one and starts a routine that waits
 * for the models, plays the card, waits for it to begin and then tells the caller. The previews
 * can vanish during each wait, so the routine looks at them again before it goes on.
 */
#include "character/preview/AnimationCouple.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "core/module/AppCoroutine.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

// A preview that is gone or has no model counts as not loading, so waiting for it comes to an end.
bool IsLoading(Handle<UIPlayer> preview) {
    return preview && preview->Model() && !preview->IsLoadComplete();
}

void Remove(Handle<UIPlayer> preview) {
    if (!preview) return;
    if (const Handle<Player> model = preview->Model()) model->EndActionCard();
    UIPlayerManager::CuurUIPlayerManager()->DestroyUIPlayer(preview->Number());
}

}  // namespace

REFLECT(AnimationCouple);

// A node that was never active gets no `OnDestroy`.
AnimationCouple::~AnimationCouple() {
    DestroyUICharacter();
}

void AnimationCouple::Reset(const ShowModelData& player1, const ShowModelData& player2, Action<> callBack,
                            uint32_t AnimID) {
    // Also empties the card, so an unknown id leaves none behind and the routine skips the
    // performance.
    DestroyUICharacter();
    if (const auto row = Config_t_animation_card::Instance()->GetConfig(AnimID)) {
        m_idleCard = std::make_shared<PlayerActionCard>(*row);
    } else {
        Log::Warning("There is no action card {} for a couple to perform", AnimID);
    }

    // With a girl as the first player and a boy as the second this is false, and the couple's side
    // starts the card; two players of one sex leave it to the owner.
    m_selfIsAsker = player1.sexType == player2.sexType || player1.sexType == SexType::Boy;
    const auto keep = [this](UIPlayer& owner, UIPlayer& couple) {
        m_owner = owner;
        m_couple = couple;
    };
    UIPlayerManager::CuurUIPlayerManager()->ShowUICouple(player1, player2, Bind(this, keep));
    m_performance = AppCoroutine::Coroutine().StartRoutine(Perform(std::move(callBack)));
}

Routine AnimationCouple::Perform(Action<> callBack) {
    co_await Until([this] { return !IsLoading(m_owner) && !IsLoading(m_couple); });
    if (!m_owner || !m_couple) co_return;
    if (m_idleCard) PlayCardAnim(m_idleCard);
    // Until the card begins, the asker stands inside the receiver.
    co_await Until([this] {
        // Ends the wait when a preview disappears; the check after the wait then keeps the
        // callback from running.
        if (!m_owner || !m_couple) return true;
        const Handle<Player> asker = Asker();
        return !asker || !asker->IsLoadingActionCard();
    });
    if (!m_owner || !m_couple) co_return;
    callBack();
}

void AnimationCouple::PlayCardAnim(std::shared_ptr<PlayerActionCard> card) {
    if (!m_owner || !m_couple) return;
    const Handle<Player> asker = Asker();
    const Handle<Player> receiver = (m_selfIsAsker ? m_couple : m_owner)->Model();
    if (asker && receiver) asker->PlayActionCard(std::move(card), receiver);
}

Handle<Player> AnimationCouple::Asker() const {
    return (m_selfIsAsker ? m_owner : m_couple)->Model();
}

void AnimationCouple::DestroyUICharacter() {
    // Comes first, so that a routine still waiting cannot go on to play a card or call back for a
    // pair that is being taken down.
    m_performance.Stop();
    // The partner stands under the owner's node, and so goes first.
    Remove(m_couple);
    Remove(m_owner);
    // The card goes after both players have ended it, and the emptied member keeps a second call
    // from destroying it again.
    if (const auto card = std::exchange(m_idleCard, nullptr)) card->Destroy();
}

}  // namespace Modules
