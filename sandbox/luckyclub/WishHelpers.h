/// Simulated players who grant the wishes of the circles they are in, by the requests that a client would send.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// A simulated player with wish chips of every kind, who joins the member's troupe when it has one and is in none.
Role& AddWishHelper(Game& game, Role& member);

}  // namespace Sandbox
