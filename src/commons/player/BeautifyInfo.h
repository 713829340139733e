/// What decorates a player's page and dance: backgrounds, action cards and note skins.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

NAMED_ENUM(EBeautifyType, uint8_t, None, Background, ActionCard, NoteSkin, Max);

struct BeautifyInfo {
    Engine::OrderedMap<EBeautifyType, uint32_t> m_mapUseBeautifyID;
    Engine::OrderedMap<EBeautifyType, std::vector<uint32_t>> m_mapUnlockBeautifyID;
    FIELDS(m_mapUseBeautifyID, m_mapUnlockBeautifyID)
};

}  // namespace Common
