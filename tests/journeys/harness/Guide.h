/// For journeys whose newcomer has other things to do than follow the guide: it leaves the guide as a player may, by
/// paging past the welcome, taking the skip button and closing what the skipped guides bring.
#pragma once

#include "tests/journeys/harness/Player.h"

namespace Testing {

void SkipTheGuide(Player& player, Player::Caller caller = Player::Caller::current());

}  // namespace Testing
