/// The seven-day event as the server keeps it for a new role: the login days, the time online, the stamps and the
/// exchanges, with what of each has been taken.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Fields.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"

namespace Modules::Network {

struct ActivitySevenDays {
    uint8_t m_nActivityID = 0;
    uint32_t m_nOpenTime = 0;
    uint8_t m_nLoginDays = 0;
    std::vector<uint8_t> m_setGotLoginRewardID;
    /// Server seconds at which `m_nOnlineTime` was measured.
    uint32_t m_nOnlineStamp = 0;
    /// Seconds online in all, at `m_nOnlineStamp`.
    uint32_t m_nOnlineTime = 0;
    std::vector<uint8_t> m_setGotOnlineRewardID;
    std::vector<uint8_t> m_setGotActiveRewardID;
    /// How many task days are unlocked.
    uint8_t m_nUnlockTaskIndex = 0;
    ExchangeDataMap m_mapExchangeData;
    FIELDS(m_nActivityID, m_nOpenTime, m_nLoginDays, m_setGotLoginRewardID, m_nOnlineStamp, m_nOnlineTime,
           m_setGotOnlineRewardID, m_setGotActiveRewardID, m_nUnlockTaskIndex, m_mapExchangeData)

    /// Null before the offer's first exchange.
    const ExchangeData* ExchangeOf(uint32_t exchangeId) const;
    void SetExchange(uint8_t exchangeId, const ExchangeData& data);
};

}  // namespace Modules::Network
