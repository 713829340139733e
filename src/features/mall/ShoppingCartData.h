/// The shopping cart: one list of lines for each way of buying or giving mall goods, the coupon chosen for the next
/// purchase, and the prices of a list in each currency. One cart serves the whole process.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/CallbackList.h"
#include "engine/base/Object.h"
#include "features/mall/ClientGoodsData.h"
#include "types/SexType.h"

namespace Modules::Client {

/// What one line costs, or a list's totals, by currency. Costs are 64-bit so that no count makes a price wrap.
using PriceByCurrency = std::map<CurrencyType, uint64_t>;

/// One line of a cart list: a goods, its tier and count, and what it cost at the last calculation.
class ShoppingCart_Goods {
public:
    /// A tier that the goods lacks gives its first. The line starts selected, one of it, costing nothing yet.
    ShoppingCart_Goods(GoodsPtr goods, ePriceType priceType);

    /// Prices the line, spending what `pt`, `gold` and `petCoin` have left first; whatever they cannot cover is
    /// charged in gems. A gift is charged in gems only, and spends no balance.
    void CalculatePrice(uint64_t& pt, uint64_t& gold, uint64_t& petCoin, bool isSend);
    /// The current price of the tier times the count, when the goods is priced in `currency`.
    uint64_t CaluclateOriginPriceByType(CurrencyType currency) const;
    /// The price of one, after the discount.
    uint32_t UnitPrice() const;

    GoodsPtr m_Goods;
    ePriceType m_PriceType = ePriceType::ePriceType_SevenDay;
    bool m_IsSelected = true;
    uint16_t m_BuyCount = 1;
    PriceByCurrency m_DicPrice;
    FIELDS(m_Goods, m_PriceType, m_IsSelected, m_BuyCount, m_DicPrice)
};

using CartLinePtr = std::shared_ptr<ShoppingCart_Goods>;
using CartList = std::vector<CartLinePtr>;

class ShoppingCartData final : public Object {
    REFLECTED(ShoppingCartData, Object)

    using OnChangeGoodsCount = Engine::CallbackList<OpenShoppingCartType, int32_t>;

    static ShoppingCartData& Singleton();

    /// The list itself, the same object on every call; `Max` and other values throw.
    CartList& GetGoodsByType(OpenShoppingCartType kind);

    void CleanData(OpenShoppingCartType kind);
    /// Every list and the coupon, as a new session starts without them.
    void CleanAll();
    void RemoveOneGoodsData(OpenShoppingCartType kind, const CartLinePtr& line);
    void SetAllGoodsSelected(OpenShoppingCartType kind, bool selected);

    // Filling a kind. All but the quick-buy fills refuse goods that are not for sale, and then change nothing.
    bool SetBuyData(const GoodsPtr& goods, ePriceType priceType);
    bool SetSendData(const GoodsPtr& goods, ePriceType priceType);
    void SetQuickBuyData(const GoodsPtr& goods, ePriceType priceType);
    void AddQuickBuyAndUseData(const GoodsPtr& goods, ePriceType priceType);
    bool AddBuyAllData(uint32_t itemId, ePriceType priceType);
    bool AddSendAllData(uint32_t itemId, ePriceType priceType);
    /// A goods that is listed already only takes the new tier, and gives false.
    bool AddInShoppingCart(const GoodsPtr& goods, ePriceType priceType);
    bool AddInSendShoppingCart(const GoodsPtr& goods, ePriceType priceType);

    /// Prices every line of a kind against the player's balances, earlier lines first, and keeps the totals.
    void CalculateAllPrice(OpenShoppingCartType kind, bool isSend);
    /// From the last calculation; 0 for a currency outside gold to pet coins.
    uint64_t GetTotalPriceByType(CurrencyType currency) const;
    /// What the selected lines priced in `currency` cost in it, without conversion or coupon.
    uint64_t GetOriginPriceByType(OpenShoppingCartType kind, CurrencyType currency);

    bool WhetherHaveOneGoodsSelected(OpenShoppingCartType kind);
    /// Whether a selected line's item is not for `sex`.
    bool WhetherHaveDifferentSex(OpenShoppingCartType kind, SexType sex);
    /// Works out whom the selected lines can be given to: true when they hold boy-only and girl-only items together.
    bool WhetherHaveDifferentSex(OpenShoppingCartType kind, SexType* sendSex);
    bool WhetherCanSend(OpenShoppingCartType kind);

    void OnBroadcastingChange(OpenShoppingCartType kind, int32_t count);

    bool isUseCoupon() const;

    bool isExitByBuyAll = false;
    OnChangeGoodsCount onChangeCount;
    /// The coupon for the next purchase; 0 for none.
    uint32_t currSelectCouponId = 0;

private:
    static constexpr size_t kKinds = static_cast<size_t>(OpenShoppingCartType::Max);

    bool Refuses(const GoodsPtr& goods) const;
    bool Merge(OpenShoppingCartType kind, const GoodsPtr& goods, ePriceType priceType);
    void Replace(OpenShoppingCartType kind, const GoodsPtr& goods, ePriceType priceType);

    std::array<CartList, kKinds> m_ListGoods;
    PriceByCurrency m_DicTotalPrice;
    FIELDS(m_ListGoods, isExitByBuyAll, m_DicTotalPrice, currSelectCouponId)
};

}  // namespace Modules::Client
