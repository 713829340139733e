/*
 * Decides which clothing parts exclude each other from one list of covered parts per suit; a part
 * counts as a suit when its list is not empty. The returned spans point at constants, so they stay
 * valid.
 */
#include "commons/items/SuitRules.h"

#include <algorithm>

namespace Common {
namespace {

using enum ItemCoustum_2rdType;

constexpr std::array kUnderAll{Coat, Pants};
constexpr std::array kUnderUpBody{Hair, Coat};
constexpr std::array kUnderAllBody{Hair, Coat, Pants, Shoes};

bool IsSuit(ItemCoustum_2rdType part) {
    return !PartsCoveredBy(part).empty();
}

bool Covers(ItemCoustum_2rdType suit, ItemCoustum_2rdType part) {
    return std::ranges::count(PartsCoveredBy(suit), part) != 0;
}

}  // namespace

std::span<const ItemCoustum_2rdType> PartsCoveredBy(ItemCoustum_2rdType suit) {
    switch (suit) {
        case All: return kUnderAll;
        case UpBody: return kUnderUpBody;
        case AllBody: return kUnderAllBody;
        default: return {};
    }
}

bool PartsClash(ItemCoustum_2rdType a, ItemCoustum_2rdType b) {
    // No suit's list names another suit, so two suits need their own answer: All clashes with
    // UpBody, but not with itself.
    if (IsSuit(a) && IsSuit(b)) return a != b;
    return Covers(a, b) || Covers(b, a);
}

}  // namespace Common
