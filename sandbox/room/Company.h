/// The simulated players, who fill the capital and the lobby when the first real player enters:
/// `game.State<Company>()`.
#pragma once

#include "sandbox/room/SimulatedPlayer.h"

namespace Sandbox {

class Company {
public:
    explicit Company(Game& game) : m_game(game) {}

    /// A test that wants to be alone clears this before it logs in.
    bool isExpected = true;

    /// Brings in the regulars, once.
    void Arrive();
    /// One more, who strolls in the capital.
    SimulatedPlayer& AddStroller(const std::string& name, Common::SexType sex);

private:
    SimulatedPlayer& Add(const std::string& name, Common::SexType sex);
    SimulatedPlayer& AddRegular();
    void FillLobby();

    Game& m_game;
    std::vector<std::unique_ptr<SimulatedPlayer>> m_players;
    size_t m_regulars = 0;
};

/// A role that the sandbox plays, made once with a look and clothes and kept from run to run, for a feature's own
/// simulated players; it does not come into the capital by itself.
Role& SimulatedRoleNamed(Game& game, const std::string& name, Common::SexType sex);

}  // namespace Sandbox
