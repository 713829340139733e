/// Which parts a suit covers. A suit is never worn with a part that it covers, nor with another suit.
#pragma once

#include <array>
#include <span>

#include "types/ItemTypes.h"

namespace Common {

inline constexpr std::array kSuitParts{ItemCoustum_2rdType::All, ItemCoustum_2rdType::UpBody,
                                       ItemCoustum_2rdType::AllBody};

/// Empty for a part that is no suit.
std::span<const ItemCoustum_2rdType> PartsCoveredBy(ItemCoustum_2rdType suit);

/// Whether two different parts exclude each other.
bool PartsClash(ItemCoustum_2rdType a, ItemCoustum_2rdType b);

/// Whether one of the suits in `worn`, a map by part, leaves no room for `part`.
bool ClashesWithSuit(const auto& worn, ItemCoustum_2rdType part) {
    for (const ItemCoustum_2rdType suit : kSuitParts) {
        if (worn.contains(suit) && PartsClash(suit, part)) return true;
    }
    return false;
}

}  // namespace Common
