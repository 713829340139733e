/// The server's record of how far the player is with one magazine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Common {

struct MagazineInfo {
    uint16_t m_nMagazineID = 0;
    bool m_bGotReward = false;
    /// Parts that have left the bag, and count as collected all the same.
    std::vector<uint32_t> m_setRemovedItem;
    FIELDS(m_nMagazineID, m_bGotReward, m_setRemovedItem)
};

}  // namespace Common
