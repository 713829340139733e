/// A declaration of love that stands in a room's scene for a while.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

namespace Common {

struct ShowLoveInfo {
    bool operator==(const ShowLoveInfo&) const = default;

    float m_fPosX = 0;
    float m_fPosY = 0;
    float m_fPosZ = 0;
    /// A row of `Config_t_showlove`.
    uint8_t m_nShowID = 0;
    /// Server seconds.
    uint32_t m_nExpiredTime = 0;
    FIELDS(m_fPosX, m_fPosY, m_fPosZ, m_nShowID, m_nExpiredTime)
};

}  // namespace Common
