/// A role's four currencies. Each change is pushed to its player, if online.
/// Rewards and prices that are lists of items go through `Grant` and `Take` (sandbox/bag/Inventory.h) instead.
#pragma once

#include "sandbox/server/Game.h"
#include "types/CurrencyType.h"

namespace Sandbox {

uint32_t Balance(Role& role, Common::CurrencyType type);
void AddCurrency(Game& game, Role& role, Common::CurrencyType type, uint32_t amount);
/// Takes nothing from a role that has too little.
[[nodiscard]] bool SpendCurrency(Game& game, Role& role, Common::CurrencyType type, uint32_t amount);

}  // namespace Sandbox
