/// The bag's windows that the code below the bag opens: the items just won, the purchase of a currency, and the
/// confirmation of a spending. The bag says once, as the program starts, how they open, so the code that opens them
/// names no feature:
///
///     BagWindows::ShowRewards(rewards);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "types/CurrencyPurchaseType.h"
#include "types/ItemInfo.h"

namespace Modules::UI {

/// How the tiles of a confirmation are drawn.
NAMED_ENUM(ERewardType, int32_t, None, Item, Primp, Max);

/// What a confirmation of a spending shows, and what its OK does.
struct ConsumTipsParam {
    /// The line above the tiles, such as "购买可获得".
    std::string getTips;
    std::vector<ItemInfo> rewardList;
    /// Nothing to pay when empty.
    std::optional<ItemInfo> consumItem;
    /// "{0}" takes the cost's count and "####" marks where its icon goes.
    std::string consumTips;
    Engine::Action<> okCallBack;
    ERewardType rewardType = ERewardType::None;
    FIELDS(getTips, rewardList, consumItem, consumTips, okCallBack, rewardType)
};

}  // namespace Modules::UI

namespace Modules::BagWindows {

/// Until it is given, nothing opens.
struct Source {
    void (*showRewards)(const std::vector<ItemInfo>& items) = nullptr;
    void (*buyCurrency)(Common::ECurrencyPurchaseType type) = nullptr;
    void (*confirmCost)(UI::ConsumTipsParam param) = nullptr;
};

void ReadFrom(const Source& source);

void ShowRewards(const std::vector<ItemInfo>& items);
void BuyCurrency(Common::ECurrencyPurchaseType type);
void ConfirmCost(UI::ConsumTipsParam param);

}  // namespace Modules::BagWindows
