/// One goods of the mall with its one to three price tiers, the rules of its sale time, and the orders of goods lists.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/items/ClientItemData.h"
#include "features/mall/MallSortComparers.h"
#include "features/mall/MallTypes.h"
#include "types/CurrencyType.h"

namespace Common {
struct Item_t_mall;
}

namespace Modules::Client {

/// One price tier of a goods. Made once with its goods, and shared by its lists.
class ClientGoodsPrices {
public:
    /// `discount` is the percentage paid.
    static std::shared_ptr<ClientGoodsPrices> Create(uint32_t price, ePriceType priceType, CurrencyType currencyType,
                                                     uint32_t discount);
    /// The price after a discount, as the server works it out: a 32-bit product, in single precision, cut toward zero.
    static uint32_t DiscountedPrice(uint32_t price, uint32_t discount);

    ePriceType PriceType() const;
    uint32_t OriginalPrice() const;
    uint32_t CurrentPrice() const;
    CurrencyType Currency() const;
    /// Orders tiers by descending price type: permanent first.
    int CompareTo(const ClientGoodsPrices& other) const;

private:
    CurrencyType m_CurrencyType = CurrencyType::CurrencyType_Gem;
    ePriceType m_PriceType = ePriceType::ePriceType_SevenDay;
    uint32_t m_OriginalPrice = 0;
    uint32_t m_CurrentPrice = 0;
    FIELDS(m_CurrencyType, m_PriceType, m_OriginalPrice, m_CurrentPrice)
};

using GoodsPricesPtr = std::shared_ptr<ClientGoodsPrices>;
using GoodsPtr = std::shared_ptr<class ClientGoodsData>;
using GoodsList = std::vector<GoodsPtr>;

/// A goods never changes once made, but for its show type.
class ClientGoodsData {
public:
    /// Null for a row without any price: a goods always has a tier.
    static GoodsPtr Create(const Item_t_mall& row);

    const std::vector<GoodsPricesPtr>& ListPrices() const;
    /// The 7-day tier when there is one.
    const ClientGoodsPrices& FirstPrice() const;
    /// The longest-lasting tier.
    const ClientGoodsPrices& HighestPrices() const;
    bool IsDiscount() const;
    const std::string& StrDiscount() const;
    const std::string& StrDiscountOfRatio() const;
    uint32_t ItemID() const;
    /// Null when the item table lacks the goods' item.
    const ItemDataPtr& ItemData() const;
    bool IsNew() const;
    bool IsHot() const;
    bool IsNotForSale() const;
    bool CanGiveaway() const;
    CurrencyType GetCurrencyType() const;
    bool CanUsePt() const;
    bool IsShow() const;
    bool IsShowGift() const;
    bool IsLimitSell() const;
    uint32_t CloseSellTime() const;
    uint32_t OpenSellTime() const;
    uint16_t LimitBuyCount() const;
    bool IsLimitBuyCount() const;
    MallShowType ShowType() const;
    void SetShowType(MallShowType type);

    /// Server seconds. A goods whose start is this very second is not open yet; its end second is already past.
    bool IsSellOpen(uint32_t curTime) const;
    bool IsSoldOut(uint32_t curTime) const;
    bool IsInSellTime(uint32_t curTime) const;

    /// Null when the goods has no such tier.
    GoodsPricesPtr GetGoodsPrices(ePriceType type) const;
    /// The tier after `type` in the list, round to the first; a type that the goods lacks counts as the first.
    ePriceType GetNextPriceType(ePriceType type) const;
    bool CheckSameItemID(uint32_t itemId) const;

    /// The display order.
    uint16_t SortIndex = 0;

private:
    uint32_t m_nItemType = 0;
    ItemDataPtr m_ItemData;
    bool m_IsDiscount = false;
    bool m_IsNew = false;
    bool m_IsHot = false;
    bool m_CanSend = false;
    bool m_IsNotForSale = false;
    bool m_IsShow = false;
    bool m_IsShowGift = false;
    CurrencyType m_CurrencyType = CurrencyType::CurrencyType_Gem;
    std::string m_StrDiscount;
    std::string m_StrDiscountOfRatio;
    uint16_t m_BuyLimitNum = 0;
    std::vector<GoodsPricesPtr> m_ListPrices;
    std::map<ePriceType, GoodsPricesPtr> m_DicPrices;
    GoodsPricesPtr m_HighestPrices;
    uint32_t m_OpenSellTime = 0;
    uint32_t m_CloseSellTime = 0;
    MallShowType m_ShowType = MallShowType::Hide;
    FIELDS(m_nItemType, m_ItemData, m_IsDiscount, m_IsNew, m_IsHot, m_CanSend, m_IsNotForSale, m_IsShow, m_IsShowGift,
           m_CurrencyType, SortIndex, m_StrDiscount, m_StrDiscountOfRatio, m_BuyLimitNum, m_ListPrices, m_DicPrices,
           m_HighestPrices, m_OpenSellTime, m_CloseSellTime, m_ShowType)
};

}  // namespace Modules::Client
