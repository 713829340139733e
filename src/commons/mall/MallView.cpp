/*
 * Forwards every question to the function pointers last given to ReadFrom. While priceOf is null
 * nothing has a price, so Sells says no; while quickBuy is null the request is dropped.
 */
#include "commons/mall/MallView.h"

namespace Modules::MallView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

std::optional<Price> PriceOf(uint32_t itemId) {
    return g_source.priceOf ? g_source.priceOf(itemId) : std::nullopt;
}

bool Sells(uint32_t itemId) {
    return PriceOf(itemId).has_value();
}

void QuickBuy(uint32_t itemId, uint32_t count, Engine::Action<> onBuyFinished, bool isOpenSelectCount) {
    if (g_source.quickBuy) g_source.quickBuy(itemId, count, std::move(onBuyFinished), isOpenSelectCount);
}

}  // namespace Modules::MallView
