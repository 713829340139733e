/// The local player's outfits, which the bag keeps: whether an item is in one of them, and what each wears. The bag
/// says once, as the program starts, where they are read, so an item record and the player's looks ask without naming
/// the bag.
#pragma once

#include <cstdint>
#include <vector>

namespace Modules::ClothGroupsView {

/// Until it is given, no item is in an outfit and nothing is worn.
struct Source {
    bool (*holds)(int64_t singleID) = nullptr;
    /// The item ids that an outfit wears, part by part.
    std::vector<uint32_t> (*wornIn)(uint8_t groupId) = nullptr;
    /// The same of the outfit that is worn now.
    std::vector<uint32_t> (*worn)() = nullptr;
    /// The same without the ride.
    std::vector<uint32_t> (*wornWithoutVehicle)() = nullptr;
};

void ReadFrom(const Source& source);

bool Holds(int64_t singleID);
std::vector<uint32_t> WornIn(uint8_t groupId);
std::vector<uint32_t> Worn();
std::vector<uint32_t> WornWithoutVehicle();

}  // namespace Modules::ClothGroupsView
