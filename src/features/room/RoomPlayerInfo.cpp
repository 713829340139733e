/*
 * Checks a position for usable numbers and gathers a player's looks from the room's record.
 */
#include "features/room/RoomPlayerInfo.h"

#include <cmath>

#include "character/PlayerData.h"

namespace Common {

bool PlayerPosition::IsFinite() const {
    // One NaN or infinity, even in the angle alone, fails the whole position.
    return std::isfinite(m_fPosX) && std::isfinite(m_fPosY) && std::isfinite(m_fPosZ) && std::isfinite(m_fAngle);
}

Modules::PlayerData RoomPlayerInfo::GetCharacterPlayerData() const {
    return {.sex = m_nSex,
            .defaultCloths = m_listModelItems,
            .putonCloths = m_listClothes,
            .defaultFacialValues = m_listFaceData};
}

}  // namespace Common
