/// Shows two players who perform an action card, for as long as the window's node lasts.
#pragma once

#include "character/preview/ShowModelData.h"
#include "engine/scene/Component.h"

namespace Modules {

class PlayerActionCard;
class UIPlayer;

class AnimationCouple final : public Component {
    REFLECTED(AnimationCouple, Component)

    ~AnimationCouple() override;

    /// Replaces what was shown. `callBack` runs once both have loaded; the window then asks the owner for a camera.
    /// With an unknown card, the two just stand there.
    void Reset(const ShowModelData& player1, const ShowModelData& player2, Action<> callBack, uint32_t AnimID);
    /// The boy of a mixed couple asks, and otherwise the owner.
    void PlayCardAnim(std::shared_ptr<PlayerActionCard> card);
    void DestroyUICharacter();

    Handle<UIPlayer> OwnerCharacter() const { return m_owner; }
    Handle<UIPlayer> CoupleCharacter() const { return m_couple; }

private:
    void OnDestroy() override { DestroyUICharacter(); }
    Routine Perform(Action<> callBack);

    std::shared_ptr<PlayerActionCard> m_idleCard;
    Handle<UIPlayer> m_owner;
    Handle<UIPlayer> m_couple;
    bool m_selfIsAsker = true;
    RoutineHandle m_performance;
};

}  // namespace Modules
