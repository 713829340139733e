/// Who may receive a mall gift, and how it reaches them.
#pragma once

#include "sandbox/server/Game.h"
#include "types/ItemInfo.h"

namespace Sandbox {

/// Only a friend of the giver receives a gift.
bool CanReceiveGift(Game& game, Role& giver, Role& receiver);
/// A mail to the receiver with the goods attached, whether online or not.
void DeliverGift(Game& game, Role& giver, Role& receiver, const std::vector<ItemInfo>& items);

}  // namespace Sandbox
