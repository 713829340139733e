/// The look of a player, from which a model can be shown.
#pragma once

#include <vector>

#include "engine/reflect/Fields.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

struct ModelShowInfo : PlayerBaseExtendInfo {
    /// The worn items, the body parts and the face values.
    std::vector<uint32_t> m_listItems;
    std::vector<uint16_t> m_listModelItems;
    std::vector<uint8_t> m_listFaceData;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nDanceTroupeID, m_strDanceTroupeName, m_listItems, m_listModelItems, m_listFaceData)
};

}  // namespace Common
