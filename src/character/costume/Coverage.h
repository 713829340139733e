/// Which slots get in each other's way: a dress covers the coat and the trousers, a suit the hair and shoes as well.
#pragma once

#include <vector>

#include "core/Game.h"
#include "types/ItemTypes.h"

namespace Modules::Coverage {

/// The slots whose body parts an item in `slot` hides; for most slots only itself.
std::vector<ItemCoustum_2rdType> Of(ItemCoustum_2rdType slot);
/// Whether the two cannot both be worn.
bool Clash(ItemCoustum_2rdType a, ItemCoustum_2rdType b);
/// What is left bare when an item in `newSlot` pushes off one in `oldSlot`.
std::vector<ItemCoustum_2rdType> Bared(ItemCoustum_2rdType oldSlot, ItemCoustum_2rdType newSlot);

}  // namespace Modules::Coverage
