/// Each role's bingo board as the list of open activities carries it, kept by activity.
#pragma once

#include <cstdint>

#include "features/activity/bingo/BingoMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// The role's board of that bingo: its lit cells, the lines taken and the gifts sent.
Modules::Network::ActivityBingo& BingoOf(Role& role, uint32_t activityId);

}  // namespace Sandbox
