/*
 * Rejects a position if a coordinate or the angle is NaN or infinite.
 */
#include "types/RoomTypes.h"

#include <cmath>

namespace Common {

bool PlayerPosition::IsFinite() const {
    return std::isfinite(m_fPosX) && std::isfinite(m_fPosY) && std::isfinite(m_fPosZ) && std::isfinite(m_fAngle);
}

}  // namespace Common
