/// The family member whom a player has chosen to show on the name plate.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Fields.h"

namespace Common {

struct KinfolkDisplayInfo {
    uint8_t m_nRelationType = 0;
    /// The shown member is the one who offered the relation.
    bool m_bKinfolkSender = false;
    uint8_t m_nKinfolkLevel = 0;
    /// Empty when the player shows nobody.
    std::string m_strKinfolkName;
    FIELDS(m_nRelationType, m_bKinfolkSender, m_nKinfolkLevel, m_strKinfolkName)
};

}  // namespace Common
