/// One line of a game server: a parallel copy of its world.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

namespace Modules::Network {

struct CGameServerInfo {
    /// Counted from 0, and shown counted from 1.
    int32_t m_nLine = 0;
    int32_t m_nOnlinePlayersNum = 0;
    int32_t m_nLimitNum = 0;
    FIELDS(m_nLine, m_nOnlinePlayersNum, m_nLimitNum)
};

}  // namespace Modules::Network
