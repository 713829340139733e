/// The circles that a role's wishes go to: its kinfolk, and the members of its troupe.
#pragma once

#include "features/luckyclub/LuckyClubRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

bool HasCircle(Game& game, uint32_t roleId, Common::EClothingShopType type);
/// The role and the others of its circle; empty when it has none.
std::vector<uint32_t> CircleOf(Game& game, uint32_t roleId, Common::EClothingShopType type);
bool IsInCircle(Game& game, uint32_t roleId, uint32_t otherId, Common::EClothingShopType type);

}  // namespace Sandbox
