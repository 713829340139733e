/// The platform's payment service. No money moves: paying an open order settles it.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// Gives the number of a new order, for the client to pay through its SDK. `deliver` runs once, when it is paid.
std::string OpenOrder(Game& game, std::function<void(Game&)> deliver);

}  // namespace Sandbox
