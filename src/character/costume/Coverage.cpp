/*
 * Expands a combined slot into the basic slots it hides; the clash test and the bared remainder
 * both work on those expansions, so the three agree as long as `Of` is right.
 */
#include "character/costume/Coverage.h"

#include <algorithm>

namespace Modules::Coverage {

using enum ItemCoustum_2rdType;

std::vector<ItemCoustum_2rdType> Of(ItemCoustum_2rdType slot) {
    if (slot == All) return {Coat, Pants};
    if (slot == UpBody) return {Hair, Coat};
    if (slot == AllBody) return {Coat, Pants, Hair, Shoes};
    return {slot};
}

bool Clash(ItemCoustum_2rdType a, ItemCoustum_2rdType b) {
    const std::vector<ItemCoustum_2rdType> covered = Of(a);
    return std::ranges::find_first_of(covered, Of(b)) != covered.end();
}

// AllBody giving way to All leaves Hair and Shoes bare.
std::vector<ItemCoustum_2rdType> Bared(ItemCoustum_2rdType oldSlot, ItemCoustum_2rdType newSlot) {
    std::vector<ItemCoustum_2rdType> bared = Of(oldSlot);
    for (const ItemCoustum_2rdType covered : Of(newSlot)) std::erase(bared, covered);
    return bared;
}

}  // namespace Modules::Coverage
