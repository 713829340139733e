/// A month card: the server's record of one that the player holds, and the view that joins it to its row.
#pragma once

#include <cstdint>

#include "commons/vip/VipTypes.h"
#include "data/Found.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

namespace Common {

struct Item_t_monthcard;

/// Times are server seconds, 0 for never.
struct MonthCard {
    uint8_t m_nCardID = 0;
    uint32_t m_nExpireTime = 0;
    uint32_t m_nGotDailyRewardTime = 0;
    /// Purchase rewards that are still to be collected.
    uint32_t m_nGetRechargeRewardsTimes = 0;
    FIELDS(m_nCardID, m_nExpireTime, m_nGotDailyRewardTime, m_nGetRechargeRewardsTimes)
};

struct MonthCardInfo {
    /// A view of each row of the month-card table, by card id, in the table's order.
    static Engine::OrderedMap<uint32_t, MonthCardInfo> OfEveryCard();
    /// Whether any card has a daily reward waiting, as the main screen's red dot shows.
    static bool AnyHasReward();

    /// Whole days from today's date to the date of a server time; negative for an earlier date.
    static int DaysFromToday(uint32_t serverSeconds);

    /// None when the player has never bought the card. Not to be kept.
    Found<const MonthCard> MonthCardData() const;
    /// A card with less than a whole day left counts as expired.
    MonthCardState State() const;
    /// The card has a whole day left, and today's reward has not been taken.
    bool HasReward() const;

    Found<const Item_t_monthcard> MonthCardConfig;
};

}  // namespace Common
