/// How far a player has come in the main ("strong") guide, and which one-off ("weak") guides are done.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "types/GuideIds.h"

namespace Common {

/// `eSpecial`: the player skipped a weak guide.
NAMED_ENUM(ESkipGuideType, int32_t, eNormal, eSpecial);

struct GuideInfo {
    /// The strong guide's last finished step; 0 before the first.
    uint16_t m_nCurGuideID = 0;
    std::vector<uint16_t> m_setWeakGuide;
    FIELDS(m_nCurGuideID, m_setWeakGuide)

    bool HasPassed(uint32_t weakGuide) const { return std::ranges::count(m_setWeakGuide, weakGuide) != 0; }
    void Pass(uint16_t weakGuide) {
        if (!HasPassed(weakGuide)) m_setWeakGuide.push_back(weakGuide);
    }
};

}  // namespace Common
