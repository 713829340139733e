/// The short record of a player, with which every longer one begins.
#pragma once

#include <string>

#include "engine/reflect/Fields.h"
#include "types/SexType.h"

namespace Common {

struct PlayerBaseInfo {
    /// These fields alone, also of a longer record.
    PlayerBaseInfo Clone() const { return *this; }

    uint32_t m_nRoleID = 0;
    SexType m_nSex = SexType::Boy;
    uint8_t m_nVIPLevel = 0;
    uint16_t m_nLevel = 0;
    uint8_t m_nNameColor = 0;
    uint8_t m_nHeadPhoto = 0;
    /// An item id.
    uint32_t m_nHeadFrame = 0;
    std::string m_strRoleName;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName)
};

struct PlayerBaseExtendInfo : PlayerBaseInfo {
    /// The player's dance club; 0 for none.
    uint32_t m_nDanceTroupeID = 0;
    std::string m_strDanceTroupeName;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nDanceTroupeID, m_strDanceTroupeName)
};

}  // namespace Common
