/// How a feature gives a role things, takes them, and asks what it has and wears. A list may mix currencies, experience
/// and bag items, as the tables' rewards and prices do. An online player hears of each change at once, so do this
/// before sending the reply.
///
///     if (!Take(game, role, ParseRewards(row->f_Price))) return session.Send<GameMsg_S2C_BuyRes>(kCannotPay);
///     Grant(game, role, ParseRewards(row->f_Goods));
#pragma once

#include "sandbox/server/Game.h"
#include "types/ItemInfo.h"

namespace Sandbox {

/// A time limit runs from now. Throws, giving nothing, when an item is not in the item table.
void Grant(Game& game, Role& role, const std::vector<ItemInfo>& items);
/// Takes all of it, or nothing. Stacks that expire go first.
[[nodiscard]] bool Take(Game& game, Role& role, const std::vector<ItemInfo>& items);
uint32_t CountOf(Role& role, uint32_t itemId);

/// The item ids of the worn outfit by ascending part, with the role's default pieces where it is bare. No face parts.
std::vector<uint32_t> WornItems(Role& role);

/// One reward of a row of the drop table, by its weights.
ItemInfo RollDrop(Game& game, uint32_t dropId);

}  // namespace Sandbox
