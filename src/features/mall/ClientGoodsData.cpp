/*
 * Turns rows of the mall's table into goods with their price tiers, and supplies the comparers
 * that order lists of goods. ClientGoodsData::Create converts a row's flags, texts and sale times
 * once, then builds a tier for each non-zero price through ClientGoodsPrices::Create, which also
 * works out the discounted price. The tiers are kept from the shortest to the longest duration,
 * and the lookups of the first, highest and next tier rest on that order. The comparers read
 * finished goods and return a negative number, zero or a positive one, so they need goods that
 * have at least one tier.
 */
#include "features/mall/ClientGoodsData.h"

#include <cmath>

#include "core/utility/ConvertTime.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_mall.h"
#include "engine/base/Log.h"
#include "core/script/Patchable.h"

namespace Modules::Client {
namespace {

// A discount is the percentage still to be paid, so 100 means the full price.
constexpr uint32_t kNoDiscount = 100;

// Three-way comparison by `<` alone: -1 when a comes first, 1 when b does, 0 when neither is less.
// Unlike a subtraction, it cannot wrap for unsigned values. Swapping the arguments gives the
// descending order.
int Sign(auto a, auto b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

/// One decimal at most, and none when it is 0: 85 reads 8.5, 80 reads 8.
std::string DiscountText(uint32_t discount) {
    // The value is kept in tenths, so that whole and decimal parts come from integer division: 85
    // gives 85 tenths, then 8 and 5. Rounding first keeps a float just under 85 from being cut to
    // 84.
    const float tenths = std::round(static_cast<float>(discount) / 10.0f * 10.0f);
    const auto whole = static_cast<uint64_t>(tenths) / 10;
    const auto decimal = static_cast<uint64_t>(tenths) % 10;
    if (decimal == 0) return Utility::Text::Format("{0}", whole);
    return Utility::Text::Format("{0}.{1}", whole, decimal);
}

/// 0 for no time, for a text that is no date-time, and for a date before the epoch.
uint32_t SellTime(const std::string& text, uint32_t itemId) {
    // For an opening time 0 lies before any positive clock value, and for a closing time it means
    // no end, so a goods without dates is on sale without limit.
    if (text.empty()) return 0;
    const auto time = DateTime::TryParse(text);
    if (!time) {
        Log::Error("The mall's goods {} has a sale time that is no date: {}", itemId, text);
        return 0;
    }
    const double seconds = Utility::ConvertTime::ConvertDateTimeInt(*time);
    if (seconds <= 0) return 0;
    // Casting a double beyond the range of uint32_t is undefined behaviour, so a far future date
    // is held at the largest value instead.
    if (seconds >= static_cast<double>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<uint32_t>(seconds);
}

}  // namespace

// ---- Price tiers

GoodsPricesPtr ClientGoodsPrices::Create(uint32_t price, ePriceType priceType, CurrencyType currencyType,
                                         uint32_t discount) {
    PATCHABLE_STATIC(ClientGoodsPrices::Create, price, priceType, currencyType, discount);
    auto tier = std::make_shared<ClientGoodsPrices>();
    tier->m_PriceType = priceType;
    tier->m_OriginalPrice = price;
    tier->m_CurrencyType = currencyType;
    // The discount is applied once here, and both prices are kept: the original one for sorting,
    // the current one for what is paid.
    tier->m_CurrentPrice = DiscountedPrice(price, discount);
    return tier;
}

uint32_t ClientGoodsPrices::DiscountedPrice(uint32_t price, uint32_t discount) {
    PATCHABLE_STATIC(ClientGoodsPrices::DiscountedPrice, price, discount);
    // The server compares the cost sent with its own, worked out in just this way, wrap and rounding included.
    const uint32_t product = price * discount;
    // For price 199 and discount 85 the product is 16915, the quotient 169.15 and the result 169.
    // A float holds 24 significant bits, so products above 16777216 may already be rounded before
    // the division; doubles or 64-bit integers here would give other prices for large amounts.
    const float current = static_cast<float>(product) / 100.0f;
    return static_cast<uint32_t>(current);
}

int ClientGoodsPrices::CompareTo(const ClientGoodsPrices& other) const {
    PATCHABLE(ClientGoodsPrices::CompareTo, other);
    // The arguments are swapped to get the descending order: the result is -1 when this tier has
    // the greater price type.
    return Sign(other.m_PriceType, m_PriceType);
}

// ---- Goods

GoodsPtr ClientGoodsData::Create(const Item_t_mall& row) {
    PATCHABLE_STATIC(ClientGoodsData::Create, row);
    auto goods = std::make_shared<ClientGoodsData>();
    ClientGoodsData& g = *goods;
    g.m_IsDiscount = row.f_Discount != kNoDiscount;
    g.m_StrDiscount = DiscountText(row.f_Discount);
    // The percentage taken off, as opposed to the part still paid in m_StrDiscount: a discount of
    // 85 gives "15" here and "8.5" there.
    g.m_StrDiscountOfRatio = std::to_string(kNoDiscount - row.f_Discount);
    g.m_nItemType = row.f_ItemID;
    g.m_ItemData = ClientItemData::CreateItem(row.f_ItemID);
    // These flags are set by exactly 1; another non-zero value in the table counts as not set.
    g.m_IsNew = row.f_New == 1;
    g.m_IsHot = row.f_Hot == 1;
    g.m_CanSend = row.f_GiveAway == 1;
    g.m_IsNotForSale = row.f_NotForSale == 1;
    g.m_ShowType = static_cast<MallShowType>(row.f_Show);
    g.m_CurrencyType = static_cast<CurrencyType>(row.f_Currency & 0xFF);
    // Only the low 16 bits are kept, so the table's order values must stay below 65536: 65537
    // would sort as 1.
    g.SortIndex = static_cast<uint16_t>(row.f_First & 0xFFFF);
    g.m_BuyLimitNum = row.f_Limit_number;
    g.m_OpenSellTime = SellTime(row.f_UpTime, row.f_ItemID);
    g.m_CloseSellTime = SellTime(row.f_DwonTime, row.f_ItemID);

    // The order from 7 days to permanent matters: FirstPrice takes the front of the list,
    // m_HighestPrices keeps the last tier added, and GetNextPriceType steps through the list in
    // this order.
    const std::pair<uint32_t, ePriceType> tiers[] = {{row.f_Price1, ePriceType::ePriceType_SevenDay},
                                                     {row.f_Price2, ePriceType::ePriceType_ThirtyDay},
                                                     {row.f_Price3, ePriceType::ePriceType_Permanent}};
    for (const auto& [price, type] : tiers) {
        // A price of 0 means that the goods is not offered for that duration, so no tier is made
        // and GetGoodsPrices returns null for it.
        if (price == 0) continue;
        GoodsPricesPtr tier = ClientGoodsPrices::Create(price, type, g.m_CurrencyType, row.f_Discount);
        g.m_ListPrices.push_back(tier);
        g.m_DicPrices[type] = tier;
        // Overwritten on each pass, so the last priced tier stays: with prices 10, 30 and 0 it is
        // the 30-day one.
        g.m_HighestPrices = tier;
    }
    // FirstPrice and HighestPrices dereference without a check, so a goods without tiers must not
    // leave this method.
    if (g.m_ListPrices.empty()) {
        Log::Error("The mall's goods {} has no price, and is left out", row.f_ItemID);
        return nullptr;
    }
    return goods;
}

bool ClientGoodsData::IsSellOpen(uint32_t curTime) const {
    PATCHABLE(ClientGoodsData::IsSellOpen, curTime);
    // Strictly earlier, so at a curTime of 0 no goods is open, not even one without an opening
    // time.
    return m_OpenSellTime < curTime;
}

bool ClientGoodsData::IsSoldOut(uint32_t curTime) const {
    PATCHABLE(ClientGoodsData::IsSoldOut, curTime);
    // Without the test for 0, a goods that has no closing time would count as sold out at every
    // moment.
    return m_CloseSellTime != 0 && curTime >= m_CloseSellTime;
}

bool ClientGoodsData::IsInSellTime(uint32_t curTime) const {
    PATCHABLE(ClientGoodsData::IsInSellTime, curTime);
    // Both ends are excluded: with an opening time of 1000 and a closing time of 2000 the goods is
    // on sale from 1001 to 1999.
    return IsSellOpen(curTime) && !IsSoldOut(curTime);
}

GoodsPricesPtr ClientGoodsData::GetGoodsPrices(ePriceType type) const {
    PATCHABLE(ClientGoodsData::GetGoodsPrices, type);
    const auto found = m_DicPrices.find(type);
    return found == m_DicPrices.end() ? nullptr : found->second;
}

ePriceType ClientGoodsData::GetNextPriceType(ePriceType type) const {
    PATCHABLE(ClientGoodsData::GetNextPriceType, type);
    // Stays 0 when the type is not found, which makes an absent type act like the first tier. With
    // a 7-day and a permanent tier, 7-day leads to permanent, permanent goes back to 7-day, and
    // the absent 30-day leads to permanent. A goods with a single tier gets that tier's type
    // again.
    size_t position = 0;
    for (size_t i = 0; i < m_ListPrices.size(); ++i) {
        if (m_ListPrices[i]->PriceType() != type) continue;
        position = i;
        break;
    }
    const size_t next = position + 1 < m_ListPrices.size() ? position + 1 : 0;
    return m_ListPrices[next]->PriceType();
}

bool ClientGoodsData::CheckSameItemID([[maybe_unused]] uint32_t itemId) const {
    PATCHABLE(ClientGoodsData::CheckSameItemID, itemId);
    return false;
}

// ---- Orders

MallGoodsComparer::MallGoodsComparer(eMallGoods2ndSortType sortType) : type(sortType) {
    PATCHABLE_CONSTRUCTOR(MallGoodsComparer, sortType);}

MallGoodsComparerByCurrencyFirst::MallGoodsComparerByCurrencyFirst(CurrencyType first, eMallGoods2ndSortType sortType)
    : currency(first), type(sortType) {
    PATCHABLE_CONSTRUCTOR(MallGoodsComparerByCurrencyFirst, first, sortType);}

// The gem, pt and gold variants only choose the leading currency and pass the sort direction on to
// the base.
MallGoodsComparerByGemFirst::MallGoodsComparerByGemFirst(eMallGoods2ndSortType sortType)
    : MallGoodsComparerByCurrencyFirst(CurrencyType::CurrencyType_Gem, sortType) {
    PATCHABLE_CONSTRUCTOR(MallGoodsComparerByGemFirst, sortType);}

MallGoodsComparerByPtFirst::MallGoodsComparerByPtFirst(eMallGoods2ndSortType sortType)
    : MallGoodsComparerByCurrencyFirst(CurrencyType::CurrencyType_Pt, sortType) {
    PATCHABLE_CONSTRUCTOR(MallGoodsComparerByPtFirst, sortType);}

MallGoodsComparerByGoldFirst::MallGoodsComparerByGoldFirst(eMallGoods2ndSortType sortType)
    : MallGoodsComparerByCurrencyFirst(CurrencyType::CurrencyType_Gold, sortType) {
    PATCHABLE_CONSTRUCTOR(MallGoodsComparerByGoldFirst, sortType);}

int MallGoodsComparer::Compare(const ClientGoodsData& a, const ClientGoodsData& b) const {
    PATCHABLE(MallGoodsComparer::Compare, a, b);
    // Sorts by the table's order value alone, without regard to price or currency. Any sort type
    // other than LowToHigh gives the descending order.
    if (type == eMallGoods2ndSortType::LowToHigh) return Sign(a.SortIndex, b.SortIndex);
    return Sign(b.SortIndex, a.SortIndex);
}

int MallGoodsComparerByCurrencyFirst::Compare(const ClientGoodsData& a, const ClientGoodsData& b) const {
    PATCHABLE(MallGoodsComparerByCurrencyFirst::Compare, a, b);
    const bool aFirst = a.GetCurrencyType() == currency;
    const bool bFirst = b.GetCurrencyType() == currency;
    // The chosen currency leads in both directions; the sort type acts only within the two groups.
    // In the second group the currencies are mixed, and prices are compared as bare numbers.
    if (aFirst && !bFirst) return -1;
    if (bFirst && !aFirst) return 1;
    return SortGoods(a, b);
}

int MallGoodsComparerByCurrencyFirst::SortGoods(const ClientGoodsData& a, const ClientGoodsData& b) const {
    PATCHABLE(MallGoodsComparerByCurrencyFirst::SortGoods, a, b);
    // The table price of the first tier, so that a discount does not move a goods.
    const uint32_t priceA = a.FirstPrice().OriginalPrice();
    const uint32_t priceB = b.FirstPrice().OriginalPrice();
    const int byPrice = type == eMallGoods2ndSortType::LowToHigh ? Sign(priceA, priceB) : Sign(priceB, priceA);
    if (byPrice != 0) return byPrice;
    // Equal prices fall back to the ascending display order, even when the prices run from high to
    // low.
    return Sign(a.SortIndex, b.SortIndex);
}

// ---- Accessors

ePriceType ClientGoodsPrices::PriceType() const {
    SCRIPT_CALLABLE(ClientGoodsPrices::PriceType);
    return m_PriceType;
}

uint32_t ClientGoodsPrices::OriginalPrice() const {
    SCRIPT_CALLABLE(ClientGoodsPrices::OriginalPrice);
    return m_OriginalPrice;
}

uint32_t ClientGoodsPrices::CurrentPrice() const {
    SCRIPT_CALLABLE(ClientGoodsPrices::CurrentPrice);
    return m_CurrentPrice;
}

CurrencyType ClientGoodsPrices::Currency() const {
    SCRIPT_CALLABLE(ClientGoodsPrices::Currency);
    return m_CurrencyType;
}

const std::vector<GoodsPricesPtr>& ClientGoodsData::ListPrices() const {
    SCRIPT_CALLABLE(ClientGoodsData::ListPrices);
    return m_ListPrices;
}

const ClientGoodsPrices& ClientGoodsData::FirstPrice() const {
    PATCHABLE(ClientGoodsData::FirstPrice);
    // Valid because Create returns no goods with an empty list; on a default-constructed goods
    // this would be undefined behaviour.
    return *m_ListPrices.front();
}

const ClientGoodsPrices& ClientGoodsData::HighestPrices() const {
    PATCHABLE(ClientGoodsData::HighestPrices);
    return *m_HighestPrices;
}

bool ClientGoodsData::IsDiscount() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsDiscount);
    return m_IsDiscount;
}

const std::string& ClientGoodsData::StrDiscount() const {
    SCRIPT_CALLABLE(ClientGoodsData::StrDiscount);
    return m_StrDiscount;
}

const std::string& ClientGoodsData::StrDiscountOfRatio() const {
    SCRIPT_CALLABLE(ClientGoodsData::StrDiscountOfRatio);
    return m_StrDiscountOfRatio;
}

uint32_t ClientGoodsData::ItemID() const {
    SCRIPT_CALLABLE(ClientGoodsData::ItemID);
    return m_nItemType;
}

const ItemDataPtr& ClientGoodsData::ItemData() const {
    SCRIPT_CALLABLE(ClientGoodsData::ItemData);
    return m_ItemData;
}

bool ClientGoodsData::IsNew() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsNew);
    return m_IsNew;
}

bool ClientGoodsData::IsHot() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsHot);
    return m_IsHot;
}

bool ClientGoodsData::IsNotForSale() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsNotForSale);
    return m_IsNotForSale;
}

bool ClientGoodsData::CanGiveaway() const {
    SCRIPT_CALLABLE(ClientGoodsData::CanGiveaway);
    return m_CanSend;
}

CurrencyType ClientGoodsData::GetCurrencyType() const {
    SCRIPT_CALLABLE(ClientGoodsData::GetCurrencyType);
    return m_CurrencyType;
}

bool ClientGoodsData::CanUsePt() const {
    PATCHABLE(ClientGoodsData::CanUsePt);
    return m_CurrencyType == CurrencyType::CurrencyType_Pt;
}

bool ClientGoodsData::IsShow() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsShow);
    return m_IsShow;
}

bool ClientGoodsData::IsShowGift() const {
    SCRIPT_CALLABLE(ClientGoodsData::IsShowGift);
    return m_IsShowGift;
}

bool ClientGoodsData::IsLimitSell() const {
    PATCHABLE(ClientGoodsData::IsLimitSell);
    // Tells whether a closing time is set, not whether it has passed; IsSoldOut answers that.
    return m_CloseSellTime != 0;
}

uint32_t ClientGoodsData::CloseSellTime() const {
    SCRIPT_CALLABLE(ClientGoodsData::CloseSellTime);
    return m_CloseSellTime;
}

uint32_t ClientGoodsData::OpenSellTime() const {
    SCRIPT_CALLABLE(ClientGoodsData::OpenSellTime);
    return m_OpenSellTime;
}

uint16_t ClientGoodsData::LimitBuyCount() const {
    SCRIPT_CALLABLE(ClientGoodsData::LimitBuyCount);
    return m_BuyLimitNum;
}

bool ClientGoodsData::IsLimitBuyCount() const {
    PATCHABLE(ClientGoodsData::IsLimitBuyCount);
    // A limit of 0 in the table means that purchases are not counted against a limit.
    return m_BuyLimitNum != 0;
}

MallShowType ClientGoodsData::ShowType() const {
    SCRIPT_CALLABLE(ClientGoodsData::ShowType);
    return m_ShowType;
}

void ClientGoodsData::SetShowType(MallShowType type) {
    SCRIPT_CALLABLE(ClientGoodsData::SetShowType, type);
    // ClientMall files goods by show type once, in AddInFilter. A later change is seen by
    // FindGoodsByName but does not move the goods between the filter lists.
    m_ShowType = type;
}

}  // namespace Modules::Client
