/// What the item information window and the resolve window are opened with.
#pragma once

#include "commons/items/ClientItemData.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"

namespace Modules::UI {

struct ItemInfoData {
    ItemInfo iteminfo;
    EGoodItemType goodType = EGoodItemType::None;
    FIELDS(iteminfo, goodType)
};

/// Where a decomposition was asked for: the bag, or one of the quick resolve window's two lists.
NAMED_ENUM(EResolveClickType, int32_t, None, BagItem, ChooseItem, WaitItem);

struct ItemResolveData {
    Client::ItemDataPtr itemData;
    /// What one piece yields.
    std::vector<ItemInfo> resolveReward;
    /// Takes the single id and the count that the player confirmed.
    Action<EResolveClickType, int64_t, uint32_t> OnOkClickCallBack;
    EResolveClickType resolveType = EResolveClickType::None;
    uint32_t maxCanResolveCount = 99;
    FIELDS(itemData, resolveReward, OnOkClickCallBack, resolveType, maxCanResolveCount)
};

}  // namespace Modules::UI
