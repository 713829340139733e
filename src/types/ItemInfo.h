/// An item with a count and a time limit: the entry of every reward, cost and price list.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

struct ItemInfo {
    uint32_t m_nItemID = 0;
    uint32_t m_nCount = 0;
    /// Seconds; 0 or less is permanent. A duration, except in a record made from a bag stack, where it is the expiry.
    int32_t m_nMatune = 0;
    FIELDS(m_nItemID, m_nCount, m_nMatune)

    bool operator==(const ItemInfo&) const = default;
};
