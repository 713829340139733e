/*
 * Forwards each request to the function pointer that `ReadFrom` stored, and does nothing while
 * that pointer is null.
 */
#include "commons/items/BagWindows.h"

namespace Modules::BagWindows {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    // Replaces all three pointers at once; one left out of `source` becomes null.
    g_source = source;
}

void ShowRewards(const std::vector<ItemInfo>& items) {
    if (g_source.showRewards) g_source.showRewards(items);
}

void BuyCurrency(Common::ECurrencyPurchaseType type) {
    if (g_source.buyCurrency) g_source.buyCurrency(type);
}

void ConfirmCost(UI::ConsumTipsParam param) {
    if (g_source.confirmCost) g_source.confirmCost(std::move(param));
}

}  // namespace Modules::BagWindows
