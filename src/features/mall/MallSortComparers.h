/// The orders of goods lists: by display order, or with the goods of one currency first and then by price.
#pragma once

#include "core/Game.h"
#include "types/CurrencyType.h"
#include "types/MallSortTypes.h"

namespace Modules::Client {

class ClientGoodsData;

/// By display order only.
struct MallGoodsComparer {
    explicit MallGoodsComparer(eMallGoods2ndSortType sortType);
    /// Negative when `a` goes first.
    int Compare(const ClientGoodsData& a, const ClientGoodsData& b) const;
    bool operator()(const auto& a, const auto& b) const { return Compare(*a, *b) < 0; }

    eMallGoods2ndSortType type;
};

/// The goods of one currency first; within each group, by the table price of the first tier, then by display order.
struct MallGoodsComparerByCurrencyFirst {
    MallGoodsComparerByCurrencyFirst(CurrencyType first, eMallGoods2ndSortType sortType);
    int Compare(const ClientGoodsData& a, const ClientGoodsData& b) const;
    /// The price comparison that follows the currency test.
    int SortGoods(const ClientGoodsData& a, const ClientGoodsData& b) const;
    bool operator()(const auto& a, const auto& b) const { return Compare(*a, *b) < 0; }

    CurrencyType currency;
    eMallGoods2ndSortType type;
};

struct MallGoodsComparerByGemFirst : MallGoodsComparerByCurrencyFirst {
    explicit MallGoodsComparerByGemFirst(eMallGoods2ndSortType sortType);
};

struct MallGoodsComparerByPtFirst : MallGoodsComparerByCurrencyFirst {
    explicit MallGoodsComparerByPtFirst(eMallGoods2ndSortType sortType);
};

struct MallGoodsComparerByGoldFirst : MallGoodsComparerByCurrencyFirst {
    explicit MallGoodsComparerByGoldFirst(eMallGoods2ndSortType sortType);
};

}  // namespace Modules::Client
