/// Somebody who has looked at a player's page.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

namespace Common {

struct VisitorInfo {
    uint32_t m_nRoleID = 0;
    uint8_t m_nHeadPhoto = 0;
    FIELDS(m_nRoleID, m_nHeadPhoto)
};

}  // namespace Common
