/// A line of a purchase from the mall, kept from the request until its reply.
#pragma once

#include <cstdint>

#include "types/CurrencyType.h"

namespace Common {

struct EventMallItem {
    /// What the whole line costs.
    uint32_t consumeNumb = 0;
    uint32_t itemID = 0;
    uint32_t buyCount = 0;
    uint32_t onePrice = 0;
    CurrencyType currencyType = {};
};

}  // namespace Common
