/// Holds an avatar's state and switches it.
#pragma once

#include "character/states/PlayerState.h"

namespace Modules {

class PlayerStateCtrl final : public StateMachine<PlayerState> {
public:
    /// `stateExiteCallback` hears of each state that has been left, before the next is entered.
    PlayerStateCtrl(Player& player, Action<PlayerStateType> stateExiteCallback)
        : m_player(player), m_stateExiteCallback(std::move(stateExiteCallback)) {}

private:
    void Adopt(PlayerState& state) override { state.PlayerCtrl = &m_player; }
    void OnExited(PlayerStateType type) override { m_stateExiteCallback(type); }

    Player& m_player;
    Action<PlayerStateType> m_stateExiteCallback;
};

}  // namespace Modules
