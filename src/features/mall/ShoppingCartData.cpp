/*
 * Builds the lists of goods a player is about to buy or give, and prices a list against the
 * player's balances. A fill first turns unfit goods away, then either replaces the list with a
 * single line, appends a line, or merges by item id. CalculateAllPrice then passes one running set
 * of balances through the lines in list order, and each line takes its share and leaves the rest
 * for the next. There is a single set of totals for all kinds, so it describes the kind that was
 * calculated last. Changing a selection, count or tier does not reprice anything, so the
 * calculation has to run again before the totals are read.
 */
#include "features/mall/ShoppingCartData.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "features/mall/ClientMall.h"

namespace Modules::Client {
namespace {

using enum OpenShoppingCartType;
constexpr CurrencyType CurrencyType_Gold = CurrencyType::CurrencyType_Gold;
constexpr CurrencyType CurrencyType_Pt = CurrencyType::CurrencyType_Pt;
constexpr CurrencyType CurrencyType_Gem = CurrencyType::CurrencyType_Gem;
constexpr CurrencyType CurrencyType_PetCoin = CurrencyType::CurrencyType_PetCoin;

// The currencies that get a zero entry in a fresh price map and that CalculateAllPrice adds up. A
// price filed under a currency outside this list stays on its line and does not reach the totals.
constexpr CurrencyType kPricedCurrencies[] = {CurrencyType_Gold, CurrencyType_Pt, CurrencyType_Gem,
                                              CurrencyType_PetCoin};

// Every priced currency is present from the start, so an untouched entry reads as 0.
PriceByCurrency NothingYet() {
    PriceByCurrency prices;
    for (const CurrencyType currency : kPricedCurrencies) prices[currency] = 0;
    return prices;
}

/// Rounded up, as the server converts. An amount beyond 32 bits is beyond any balance, so it stays beyond it.
uint64_t ToGems(CurrencyType currency, uint64_t amount) {
    // A plain cast would keep only the low 32 bits: 4294967301 would turn into 5 and be converted
    // as a tiny amount. The clamp holds it at 4294967295 instead.
    const auto clamped = static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX));
    return Clients().CPlayer().Currencies().CurrencyToGemByCurrencyType(currency, clamped);
}

}  // namespace

REFLECT(ShoppingCartData);

// ---- A line

ShoppingCart_Goods::ShoppingCart_Goods(GoodsPtr goods, ePriceType priceType)
    : m_Goods(std::move(goods)), m_PriceType(priceType), m_DicPrice(NothingYet()) {
    PATCHABLE_CONSTRUCTOR(ShoppingCart_Goods, goods, priceType);
    // The goods must not be null here, which every fill below checks before it builds a line.
    if (!m_Goods->GetGoodsPrices(priceType)) m_PriceType = m_Goods->FirstPrice().PriceType();
}

// m_PriceType is public and can change after construction, so the fallback to the first price is
// needed here as well as in the constructor.
uint32_t ShoppingCart_Goods::UnitPrice() const {
    PATCHABLE(ShoppingCart_Goods::UnitPrice);
    const GoodsPricesPtr tier = m_Goods->GetGoodsPrices(m_PriceType);
    return tier ? tier->CurrentPrice() : m_Goods->FirstPrice().CurrentPrice();
}

// The balances are in-out values shared by all lines of one calculation. With 100 pt left and two
// selected lines of 60 pt each, the first takes 60 and leaves 40; the second takes those 40 and
// has the missing 20 converted to gems.
void ShoppingCart_Goods::CalculatePrice(uint64_t& pt, uint64_t& gold, uint64_t& petCoin, bool isSend) {
    PATCHABLE(ShoppingCart_Goods::CalculatePrice, pt, gold, petCoin, isSend);
    // Cleared before the selection test, so that a line deselected since the last calculation does
    // not keep its old cost.
    m_DicPrice = NothingYet();
    if (!m_IsSelected) return;
    // Widened before multiplying: a 32-bit price times a 16-bit count needs up to 48 bits.
    const uint64_t cost = uint64_t{UnitPrice()} * m_BuyCount;
    const CurrencyType currency = m_Goods->GetCurrencyType();
    if (isSend) {
        m_DicPrice[CurrencyType_Gem] = ToGems(currency, cost);
        return;
    }
    uint64_t* left = currency == CurrencyType_Pt        ? &pt
                     : currency == CurrencyType_Gold    ? &gold
                     : currency == CurrencyType_PetCoin ? &petCoin
                                                        : nullptr;
    // Goods priced in gems end up here, since no gem balance is passed in. The full cost is
    // recorded without a test of whether the player can pay it.
    if (!left) {
        m_DicPrice[currency] = cost;
        return;
    }
    if (*left >= cost) {
        m_DicPrice[currency] = cost;
        *left -= cost;
        return;
    }
    // The balance pays what it can; the rest is charged in gems, rounded up line by line as the server charges it.
    m_DicPrice[currency] = *left;
    // Both the balance's share and the remainder are read from *left, so it may be set to 0 only
    // after them.
    m_DicPrice[CurrencyType_Gem] = ToGems(currency, cost - *left);
    *left = 0;
}

// Ignores m_IsSelected; GetOriginPriceByType does that filtering.
uint64_t ShoppingCart_Goods::CaluclateOriginPriceByType(CurrencyType currency) const {
    PATCHABLE(ShoppingCart_Goods::CaluclateOriginPriceByType, currency);
    if (m_Goods->GetCurrencyType() != currency) return 0;
    return uint64_t{UnitPrice()} * m_BuyCount;
}

// ---- The cart

ShoppingCartData& ShoppingCartData::Singleton() {
    PATCHABLE_STATIC(ShoppingCartData::Singleton);
    return Service<ShoppingCartData>();
}

CartList& ShoppingCartData::GetGoodsByType(OpenShoppingCartType kind) {
    PATCHABLE(ShoppingCartData::GetGoodsByType, kind);
    return m_ListGoods.at(static_cast<size_t>(kind));
}

// A kind out of range is ignored here, while GetGoodsByType would throw for it. The change is
// broadcast even if the list was empty already.
void ShoppingCartData::CleanData(OpenShoppingCartType kind) {
    PATCHABLE(ShoppingCartData::CleanData, kind);
    if (static_cast<size_t>(kind) >= kKinds) return;
    GetGoodsByType(kind).clear();
    OnBroadcastingChange(kind, 0);
}

void ShoppingCartData::CleanAll() {
    PATCHABLE(ShoppingCartData::CleanAll);
    // The lines point at goods of a mall system that is gone, and the coupon belonged to the last role.
    for (size_t kind = 0; kind < kKinds; ++kind) CleanData(static_cast<OpenShoppingCartType>(kind));
    // The broadcasts of the loop above have run by now, so their listeners still saw the old
    // coupon and totals.
    currSelectCouponId = 0;
    m_DicTotalPrice.clear();
}

// Matches the line by pointer, not by item id. An unknown line removes nothing, yet the count is
// still broadcast. Pass a pointer held outside the list, because erasing moves the list's elements
// while comparing them with it.
void ShoppingCartData::RemoveOneGoodsData(OpenShoppingCartType kind, const CartLinePtr& line) {
    PATCHABLE(ShoppingCartData::RemoveOneGoodsData, kind, line);
    CartList& list = GetGoodsByType(kind);
    std::erase(list, line);
    OnBroadcastingChange(kind, static_cast<int32_t>(list.size()));
}

// Changes the marks only; neither prices nor listeners are updated.
void ShoppingCartData::SetAllGoodsSelected(OpenShoppingCartType kind, bool selected) {
    PATCHABLE(ShoppingCartData::SetAllGoodsSelected, kind, selected);
    for (const CartLinePtr& line : GetGoodsByType(kind)) line->m_IsSelected = selected;
}

bool ShoppingCartData::Refuses(const GoodsPtr& goods) const {
    PATCHABLE(ShoppingCartData::Refuses, goods);
    return !goods || goods->IsNotForSale();
}

// The new line starts over with a count of one and is selected, whatever the old one held. Unlike
// Merge, this broadcasts no change.
void ShoppingCartData::Replace(OpenShoppingCartType kind, const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::Replace, kind, goods, priceType);
    CartList& list = GetGoodsByType(kind);
    list.clear();
    list.push_back(std::make_shared<ShoppingCart_Goods>(goods, priceType));
}

bool ShoppingCartData::SetBuyData(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::SetBuyData, goods, priceType);
    if (Refuses(goods)) return false;
    Replace(Buy, goods, priceType);
    return true;
}

bool ShoppingCartData::SetSendData(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::SetSendData, goods, priceType);
    if (Refuses(goods)) return false;
    Replace(Send, goods, priceType);
    return true;
}

// Only null is turned away, since a line dereferences its goods at once. The previous line then
// stays in the list.
void ShoppingCartData::SetQuickBuyData(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::SetQuickBuyData, goods, priceType);
    if (!goods) return;
    Replace(QuickBuy, goods, priceType);
}

void ShoppingCartData::AddQuickBuyAndUseData(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::AddQuickBuyAndUseData, goods, priceType);
    if (!goods) return;
    Replace(QuickBuyAndUse, goods, priceType);
}

// Appends without looking for duplicates, so the same id added twice gives two lines. Nothing here
// empties the list either: a new batch needs CleanData first, or it joins the last one.
bool ShoppingCartData::AddBuyAllData(uint32_t itemId, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::AddBuyAllData, itemId, priceType);
    const GoodsPtr goods = Clients().CMall().GetGoodsByID(itemId);
    if (Refuses(goods)) return false;
    GetGoodsByType(BuyAll).push_back(std::make_shared<ShoppingCart_Goods>(goods, priceType));
    return true;
}

bool ShoppingCartData::AddSendAllData(uint32_t itemId, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::AddSendAllData, itemId, priceType);
    const GoodsPtr goods = Clients().CMall().GetGoodsByID(itemId);
    if (Refuses(goods)) return false;
    GetGoodsByType(SendAll).push_back(std::make_shared<ShoppingCart_Goods>(goods, priceType));
    return true;
}

// Lines are matched by item id. A listed line keeps its count and selection and takes the new tier
// only if the goods has it. The count is broadcast in both cases, even when it stays the same.
bool ShoppingCartData::Merge(OpenShoppingCartType kind, const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::Merge, kind, goods, priceType);
    CartList& list = GetGoodsByType(kind);
    const auto listed =
        std::ranges::find_if(list, [&](const CartLinePtr& line) { return line->m_Goods->ItemID() == goods->ItemID(); });
    // Settled before the push_back below, which may invalidate `listed` and moves the end of the
    // list.
    const bool appended = listed == list.end();
    if (appended) {
        list.push_back(std::make_shared<ShoppingCart_Goods>(goods, priceType));
    } else if (goods->GetGoodsPrices(priceType)) {
        (*listed)->m_PriceType = priceType;
    }
    OnBroadcastingChange(kind, static_cast<int32_t>(list.size()));
    return appended;
}

// False has two meanings: the goods was refused, or it was listed already and at most changed its
// tier.
bool ShoppingCartData::AddInShoppingCart(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::AddInShoppingCart, goods, priceType);
    if (Refuses(goods)) return false;
    return Merge(OpenShoppingCart, goods, priceType);
}

bool ShoppingCartData::AddInSendShoppingCart(const GoodsPtr& goods, ePriceType priceType) {
    PATCHABLE(ShoppingCartData::AddInSendShoppingCart, goods, priceType);
    if (Refuses(goods)) return false;
    return Merge(SendShoppingCart, goods, priceType);
}

// List order decides who pays with balance and who pays with gems, so reordering lines can move
// costs between them.
void ShoppingCartData::CalculateAllPrice(OpenShoppingCartType kind, bool isSend) {
    PATCHABLE(ShoppingCartData::CalculateAllPrice, kind, isSend);
    m_DicTotalPrice = NothingYet();
    // Without role data all three balances count as 0, and lines in those currencies are charged
    // wholly in gems.
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    uint64_t pt = role ? role->PtCount : 0;
    // GoldCount is signed. Cast directly, -1 would become the largest 64-bit value and cover any
    // cost.
    uint64_t gold = role ? static_cast<uint64_t>(std::max(role->GoldCount, 0)) : 0;
    uint64_t petCoin = role ? role->PetCoinCount : 0;
    for (const CartLinePtr& line : GetGoodsByType(kind)) {
        // Called for deselected lines too, as this is what resets their last price to zero.
        line->CalculatePrice(pt, gold, petCoin, isSend);
        if (!line->m_IsSelected) continue;
        for (const CurrencyType currency : kPricedCurrencies) m_DicTotalPrice[currency] += line->m_DicPrice[currency];
    }
}

// Uses find because the method is const; before the first calculation, or after CleanAll, the map
// is empty and the answer is 0.
uint64_t ShoppingCartData::GetTotalPriceByType(CurrencyType currency) const {
    PATCHABLE(ShoppingCartData::GetTotalPriceByType, currency);
    const auto found = m_DicTotalPrice.find(currency);
    return found == m_DicTotalPrice.end() ? 0 : found->second;
}

// Computed afresh from the lines, independent of CalculateAllPrice. A line of 50 gold counts as 50
// here even if only 30 gold was left and the totals hold 30 gold plus gems.
uint64_t ShoppingCartData::GetOriginPriceByType(OpenShoppingCartType kind, CurrencyType currency) {
    PATCHABLE(ShoppingCartData::GetOriginPriceByType, kind, currency);
    uint64_t total = 0;
    for (const CartLinePtr& line : GetGoodsByType(kind)) {
        if (line->m_IsSelected) total += line->CaluclateOriginPriceByType(currency);
    }
    return total;
}

bool ShoppingCartData::WhetherHaveOneGoodsSelected(OpenShoppingCartType kind) {
    PATCHABLE(ShoppingCartData::WhetherHaveOneGoodsSelected, kind);
    return std::ranges::any_of(GetGoodsByType(kind), [](const CartLinePtr& line) { return line->m_IsSelected; });
}

bool ShoppingCartData::WhetherHaveDifferentSex(OpenShoppingCartType kind, SexType sex) {
    PATCHABLE(ShoppingCartData::WhetherHaveDifferentSex, kind, sex);
    return std::ranges::any_of(GetGoodsByType(kind), [sex](const CartLinePtr& line) {
        const ItemDataPtr& item = line->m_Goods->ItemData();
        // A selected line whose item data is missing counts as unsuitable for either sex.
        return line->m_IsSelected && !(item && item->ComparedToSex(sex));
    });
}

// Items that suit both sexes set neither flag, so a list of only those gives Both. The second flag
// is set by anything that does not suit a boy, which includes lines without item data.
bool ShoppingCartData::WhetherHaveDifferentSex(OpenShoppingCartType kind, SexType* sendSex) {
    PATCHABLE(ShoppingCartData::WhetherHaveDifferentSex, kind, sendSex);
    bool hasBoyOnly = false;
    bool hasGirlSide = false;
    for (const CartLinePtr& line : GetGoodsByType(kind)) {
        if (!line->m_IsSelected) continue;
        const ItemDataPtr& item = line->m_Goods->ItemData();
        const bool suitsBoy = item && item->ComparedToSex(SexType::Boy);
        const bool suitsGirl = item && item->ComparedToSex(SexType::Girl);
        if (suitsBoy && !suitsGirl) hasBoyOnly = true;
        if (!suitsBoy) hasGirlSide = true;
    }
    SexType sex = SexType::Both;
    // When both flags are set, `sendSex` receives Boy and the return value alone tells of the
    // conflict.
    if (hasBoyOnly) {
        sex = SexType::Boy;
    } else if (hasGirlSide) {
        sex = SexType::Girl;
    }
    if (sendSex) *sendSex = sex;
    return hasBoyOnly && hasGirlSide;
}

// Also true for an empty list or one with nothing selected; WhetherHaveOneGoodsSelected tells
// those cases apart.
bool ShoppingCartData::WhetherCanSend(OpenShoppingCartType kind) {
    PATCHABLE(ShoppingCartData::WhetherCanSend, kind);
    return std::ranges::none_of(GetGoodsByType(kind), [](const CartLinePtr& line) {
        return line->m_IsSelected && !line->m_Goods->CanGiveaway();
    });
}

// `count` is the number of lines, not the number of units in them.
void ShoppingCartData::OnBroadcastingChange(OpenShoppingCartType kind, int32_t count) {
    PATCHABLE(ShoppingCartData::OnBroadcastingChange, kind, count);
    if (!onChangeCount.IsEmpty()) onChangeCount(kind, count);
}

// ---- Accessors

bool ShoppingCartData::isUseCoupon() const {
    PATCHABLE(ShoppingCartData::isUseCoupon);
    return currSelectCouponId != 0;
}

}  // namespace Modules::Client
