/// Whether an item is in one of the local player's outfits, which the bag keeps. The bag says once, as the program
/// starts, where it is read, so an item record asks without naming the bag.
#pragma once

#include <cstdint>

namespace Modules::ClothGroupsView {

/// False until the bag has said where it is read.
bool Holds(int64_t singleID);
void ReadFrom(bool (*holds)(int64_t singleID));

}  // namespace Modules::ClothGroupsView
