/// The events of the mall: a purchase or a gift went through. All are fired at once.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

struct MallBuyResEventArgs : EventOf<MallBuyResEventArgs> {
    /// The reply's `EBuyType`.
    uint8_t BuyType = 0;
    /// A count of a limited goods went up.
    bool IsRefreshStock = false;
    /// The items of the purchase's lines, in the order bought.
    std::vector<uint32_t> BuyItemIDs;
    FIELDS(BuyType, IsRefreshStock, BuyItemIDs)
};

struct MallSendResEventArgs : EventOf<MallSendResEventArgs> {};

/// After a quick purchase, once the window that made it has closed and its caller has been told.
struct QuickBuyResEventArgs : EventOf<QuickBuyResEventArgs> {
    uint32_t BuyItemID = 0;
    uint32_t BuyItemCount = 0;
    /// The expiry of the goods' item record: 0, never, for the mall's goods.
    int32_t BuyItemTime = 0;
    FIELDS(BuyItemID, BuyItemCount, BuyItemTime)
};

}  // namespace Modules::Event
