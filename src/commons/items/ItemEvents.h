/// The outcomes of requests about items, outfits and magazines. All are fired at once.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// Only success fires it.
struct UseItemResEventArgs : EventOf<UseItemResEventArgs> {
    uint32_t ItemId = 0;
    uint8_t UseItemCount = 0;
    FIELDS(ItemId, UseItemCount)
};

struct OpenGiftResEventArgs : EventOf<OpenGiftResEventArgs> {
    std::vector<ItemInfo> RewardList;
    FIELDS(RewardList)
};

/// A salvage was answered; `MsgCode` 0 is success.
struct ItemDecomposeResEventArgs : EventOf<ItemDecomposeResEventArgs> {
    uint32_t MsgCode = 0;
    /// On success, what a salvage of one stack (`ClientItem::SendStackDecompose`) gave; empty for any other.
    std::vector<ItemInfo> StackYield;
    FIELDS(MsgCode, StackYield)
};

/// A save was answered, or the server changed an outfit by itself.
struct UpdateClothGroupResEventArgs : EventOf<UpdateClothGroupResEventArgs> {
    bool IsSucceed = false;
    /// It is the worn outfit.
    bool IsCurrent = false;
    uint8_t ClothGroupID = 0;
    /// It answers a save; the server's notice of an outfit that it changed by itself is none.
    bool IsSave = false;
    FIELDS(IsSucceed, IsCurrent, ClothGroupID, IsSave)
};

struct SelectClothGroupResEventArgs : EventOf<SelectClothGroupResEventArgs> {
    bool IsSucceed = false;
    /// The item ids of the outfit's pieces that were no longer in the bag.
    std::vector<uint32_t> ErrorIDs;
    FIELDS(IsSucceed, ErrorIDs)
};

struct GetMagazineRewardResEventArgs : EventOf<GetMagazineRewardResEventArgs> {
    uint16_t MagazineId = 0;
    FIELDS(MagazineId)
};

}  // namespace Modules::Event
