/// A special gift: the server's record of the player's purchases, and the view that joins it to its rows.
#pragma once

#include <cstdint>
#include <string>

#include "data/Found.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

namespace Common {

struct Item_t_recharge;
struct Item_t_specialgift;

struct SpecialGift {
    uint8_t m_nGiftID = 0;
    /// Server seconds at which the period of the limit began; 0 for none.
    uint32_t m_nOpenTime = 0;
    uint32_t m_nBuyCount = 0;
    FIELDS(m_nGiftID, m_nOpenTime, m_nBuyCount)
};

struct SpecialGiftChargeInfo {
    /// A view of each special gift, by id, in the table's order. A gift whose product the recharge table lacks is left
    /// out, and logged.
    static Engine::OrderedMap<uint32_t, SpecialGiftChargeInfo> OfEveryGift();

    /// None when the player has never bought the gift. Not to be kept.
    Found<const SpecialGift> SpecialGiftData() const;
    bool IsOnGiftTime() const;
    /// Seconds until the sale ends.
    int64_t HoldTime() const;
    uint32_t LeftCount() const;
    bool CanBuy() const;
    const std::string& SpecialRewardList() const;

    Found<const Item_t_specialgift> GiftConfig;
    Found<const Item_t_recharge> ChargeConfig;

private:
    bool IsInCurrentPeriod(const SpecialGift& record) const;
};

}  // namespace Common
