/// The lucky club's events, fired at once by its client system.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "commons/items/CurrencyEvents.h"
#include "core/event/GameEventArgs.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "features/luckyclub/ClothShopData.h"
#include "features/luckyclub/LuckyClubMessages.h"

namespace Modules::Event {

/// The clothing shop's exchange went through.
struct ClothingShopExchangeResEventArgs : EventOf<ClothingShopExchangeResEventArgs> {};

/// A wish was published to that circle.
struct ClothingShopWishResEventArgs : EventOf<ClothingShopWishResEventArgs> {
    EClothingShopType ShopType = EClothingShopType::EClothingShopType_None;
    FIELDS(ShopType)
};

/// A circle's wish list, from the store or from the server. The list is the client system's own.
struct GetClothingShopWishListResEventArgs : EventOf<GetClothingShopWishListResEventArgs> {
    std::shared_ptr<Client::ClothShopWishList> WishInfoList;
    FIELDS(WishInfoList)
};

/// A gift for a wish went through.
struct ClothingShopSendResEventArgs : EventOf<ClothingShopSendResEventArgs> {
    /// Absent when the reply carried none.
    std::optional<std::vector<ItemInfo>> RewardList;
    FIELDS(RewardList)
};

struct GetRouletteInfoResEventArgs : EventOf<GetRouletteInfoResEventArgs> {
    Network::GameMsg_S2C_LuckClub_GetRouletteInfo Msg;
    FIELDS(Msg)
};

/// A draw went through; the wheel spins to what it won.
struct RouletteCallResEventArgs : EventOf<RouletteCallResEventArgs> {
    Network::GameMsg_S2C_LuckClub_RouletteCallRes Msg;
    FIELDS(Msg)
};

}  // namespace Modules::Event
