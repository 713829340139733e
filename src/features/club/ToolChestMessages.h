/// Picking the tool chests that the server spreads over the club's base, in the club block, and the daily periods in
/// which it spreads them.
#pragma once

#include <vector>

#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Common {

/// A daily period in which the server spreads tool chests, as times of day in seconds. The end is not in it.
struct YachtRefreshTimePoint {
    double BeginTimePoint = 0;
    double EndTimePoint = 0;

    bool CheckIsInRange(double nowTime) const { return BeginTimePoint <= nowTime && nowTime < EndTimePoint; }
};

}  // namespace Common

namespace Modules::Network {

struct GameMsg_C2S_Yacht_PickToolChest
    : Message<GameMsg_C2S_Yacht_PickToolChest, GameMsgType::MSG_C2S_Yacht_PickToolChest> {
    uint16_t m_nPoint = 0;
    FIELDS(m_nPoint)
};

struct GameMsg_S2C_Yacht_PickToolChestRes
    : Message<GameMsg_S2C_Yacht_PickToolChestRes, GameMsgType::MSG_S2C_Yacht_PickToolChestRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<ItemInfo> m_listRewards;
    FIELDS(m_nMsgCode, m_listRewards)
};

}  // namespace Modules::Network
