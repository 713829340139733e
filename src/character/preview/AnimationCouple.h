/// Shows two players who perform an action card, for as long as the window's node lasts.
#pragma once

#include "character/preview/ShowModelData.h"
#include "engine/scene/Component.h"

namespace Modules {

class Player;
class PlayerActionCard;
class UIPlayer;

class AnimationCouple final : public Component {
    REFLECTED(AnimationCouple, Component)

    ~AnimationCouple() override;

    /// Replaces what was shown. `callBack` runs once both have loaded and the card has begun, so that the window, which
    /// then asks the owner for a camera, never shows the two standing in one spot while the card's clips load. With an
    /// unknown card, the two just stand there.
    void Reset(const ShowModelData& player1, const ShowModelData& player2, Action<> callBack, uint32_t AnimID);
    /// The boy of a mixed couple asks, and otherwise the owner.
    void PlayCardAnim(std::shared_ptr<PlayerActionCard> card);
    void DestroyUICharacter();

    Handle<UIPlayer> OwnerCharacter() const { return m_owner; }
    Handle<UIPlayer> CoupleCharacter() const { return m_couple; }

private:
    void OnDestroy() override { DestroyUICharacter(); }
    Routine Perform(Action<> callBack);
    /// The model of the one who starts the card; both previews must be there.
    Handle<Player> Asker() const;

    std::shared_ptr<PlayerActionCard> m_idleCard;
    Handle<UIPlayer> m_owner;
    Handle<UIPlayer> m_couple;
    bool m_selfIsAsker = true;
    RoutineHandle m_performance;
};

}  // namespace Modules
