/// A stack of the pet bag, as the server describes it. The client keeps these in the one bag with everything else.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

namespace Modules::Network {

struct PetItemData {
    /// The single id.
    int64_t m_nID = 0;
    /// The item id.
    uint32_t m_nType = 0;
    uint32_t m_nCount = 0;
    /// Server seconds; 0 is never.
    uint32_t m_nExpiredTime = 0;
    FIELDS(m_nID, m_nType, m_nCount, m_nExpiredTime)
};

}  // namespace Modules::Network
