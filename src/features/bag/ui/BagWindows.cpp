// The bag answers for its windows that the code below it opens.
#include "commons/items/BagWindows.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "features/bag/ui/UI_ConsumTipsWnd.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"

namespace Modules::UI {
namespace {

const bool kBagWindowsOpen =
    (BagWindows::ReadFrom({
         .showRewards = [](const std::vector<ItemInfo>& items) { UI_ItemRewardWnd::CreateWnd(items); },
         .buyCurrency = [](ECurrencyPurchaseType type) { UI_CurrencyBuyWnd::CreateWnd(type); },
         .confirmCost = [](ConsumTipsParam param) { UI_ConsumTipsWnd::CreateWnd(std::move(param)); },
     }),
     true);

}  // namespace
}  // namespace Modules::UI
