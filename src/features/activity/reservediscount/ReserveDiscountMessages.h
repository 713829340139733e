/// The reserve discount: whether the player reserved and bought, as the server keeps it, the purchase and the pushed
/// progress that lowers the price, with their events.
#pragma once

#include <cstdint>

#include "core/event/GameEventArgs.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"

namespace Modules::Network {

struct ActivityReserveDiscount {
    static constexpr Common::EActivityType kActivityType = Common::EActivityType::eReservationDiscount;
    /// The recharge that reserved; 0 while not reserved.
    uint32_t RechargeID = 0;
    /// Not 0 once bought.
    uint32_t BuyTime = 0;
    FIELDS(RechargeID, BuyTime)
};

struct GameMsg_C2S_ReserveDiscount_Buy
    : Message<GameMsg_C2S_ReserveDiscount_Buy, GameMsgType::MSG_C2S_ActivityReserveDiscount_Buy> {};

struct GameMsg_S2C_ReserveDiscount_BuyRes
    : Message<GameMsg_S2C_ReserveDiscount_BuyRes, GameMsgType::MSG_S2C_ActivityReserveDiscount_BuyRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_ReserveDiscount_SyncProcessNum
    : Message<GameMsg_S2C_ReserveDiscount_SyncProcessNum, GameMsgType::MSG_S2C_ActivityReserveDiscount_SyncProcessNum> {
    uint32_t m_nProcessNumber = 0;
    FIELDS(m_nProcessNumber)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct ActivityDiscountGetRewardResEventArgs : EventOf<ActivityDiscountGetRewardResEventArgs> {};

struct PushActivityDiscountNumSyncEventArgs : EventOf<PushActivityDiscountNumSyncEventArgs> {};

}  // namespace Modules::Event
