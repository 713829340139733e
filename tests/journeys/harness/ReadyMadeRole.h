/// A role with an account, for the journeys that are not about making one.
#pragma once

#include "sandbox/server/Game.h"

namespace Testing {

inline constexpr const char* kReadyMadePassword = "moonwalk-42";

std::string AccountOf(const std::string& roleName);

/// Made on first use.
Sandbox::Role& ReadyMadeRole(Sandbox::Game& game, const std::string& roleName);

}  // namespace Testing
