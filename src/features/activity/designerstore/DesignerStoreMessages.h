/// The designer store: the player's pools and bought gifts as the server keeps them, the draw and its reply, and the
/// store's events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

struct ActivityDesignerStorePoolData {
    /// Draws left before a special reward is certain.
    uint32_t m_nCount = 0;
    /// The places in the pool's list of special rewards already won.
    std::vector<uint8_t> m_ListGotRewardIndex;
    FIELDS(m_nCount, m_ListGotRewardIndex)
};

struct ActivityDesignerStore {
    static constexpr Common::EActivityType kActivityType = Common::EActivityType::eDesignerstore;
    Engine::OrderedMap<uint8_t, ActivityDesignerStorePoolData> m_dicData;
    /// Gift recharge id to times bought.
    Engine::OrderedMap<uint32_t, uint32_t> m_dicRechargeCount;
    FIELDS(m_dicData, m_dicRechargeCount)
};

struct GameMsg_C2S_ActivityDesignerStoreCall
    : Message<GameMsg_C2S_ActivityDesignerStoreCall, GameMsgType::MSG_C2S_ActivityDesignerStoreCall> {
    uint8_t m_nPoolID = 0;
    uint32_t m_nCallTimes = 0;
    FIELDS(m_nPoolID, m_nCallTimes)
};

struct GameMsg_S2C_ActivityDesignerStoreCallRes
    : Message<GameMsg_S2C_ActivityDesignerStoreCallRes, GameMsgType::MSG_S2C_ActivityDesignerStoreCallRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nPoolID = 0;
    /// Draws left before the certain special reward, after this draw.
    uint32_t m_nCount = 0;
    std::vector<ItemInfo> m_listRewards;
    /// The pool's won places after this draw.
    std::vector<uint8_t> m_ListGotRewardIndex;
    FIELDS(m_nMsgCode, m_nPoolID, m_nCount, m_listRewards, m_ListGotRewardIndex)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct ActivityDesignerStoreCallResEventArgs : EventOf<ActivityDesignerStoreCallResEventArgs> {
    std::vector<ItemInfo> m_listRewards;
    FIELDS(m_listRewards)
};

/// The player's count of a pool's price has changed.
struct RefreshDesignerStoreResEventArgs : EventOf<RefreshDesignerStoreResEventArgs> {};

}  // namespace Modules::Event
