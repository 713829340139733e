/// What the player pages ask of the mall: whether it sells an item, at what first price, and the quick buy of it. The
/// mall says once, as the program starts, where they are asked, so the pages name no feature.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Callback.h"
#include "types/CurrencyType.h"

namespace Modules::MallView {

/// The first tier's price of goods, before any discount.
struct Price {
    Common::CurrencyType currency{};
    uint32_t amount = 0;
};

/// Until it is given, the mall sells nothing.
struct Source {
    std::optional<Price> (*priceOf)(uint32_t itemId) = nullptr;
    void (*quickBuy)(uint32_t itemId, uint32_t count, Engine::Action<> onBuyFinished, bool isOpenSelectCount) = nullptr;
};

void ReadFrom(const Source& source);

/// None when the mall does not sell the item.
std::optional<Price> PriceOf(uint32_t itemId);
bool Sells(uint32_t itemId);
/// Opens the quick buy of `count` of the item; `isOpenSelectCount` lets the player choose how many.
void QuickBuy(uint32_t itemId, uint32_t count, Engine::Action<> onBuyFinished = {}, bool isOpenSelectCount = true);

}  // namespace Modules::MallView
