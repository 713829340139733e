/*
 * Checks single goods built from table rows, then the sorting of whole lists. Create turns a row
 * into price tiers, flags and sale times, and gives null for a row without a price. The tier,
 * discount, flag and time tests build goods directly from Row, while the sort tests go through
 * GivenMall, because the mall does the sorting.
 */
#include <gmock/gmock.h>

#include "core/utility/ConvertTime.h"
#include "tests/features/mall/MallFixture.h"

namespace Modules::Client {
namespace {

using enum ePriceType;
using testing::ElementsAre;

class MallGoods : public MallFixture {
protected:
    // A price of 0 means that the tier does not exist, and a discount of 100 is the full price.
    // Columns not named here are zero or empty, so the goods have no sale times.
    static Item_t_mall Row(uint32_t price1, uint32_t price2, uint32_t price3, uint32_t discount = 100) {
        return {.f_ItemID = kSailor, .f_Currency = 3, .f_Price1 = price1, .f_Price2 = price2, .f_Price3 = price3,
                .f_Discount = discount, .f_Show = 1};
    }

    static std::vector<ePriceType> Tiers(const ClientGoodsData& goods) {
        std::vector<ePriceType> types;
        for (const auto& tier : goods.ListPrices()) types.push_back(tier->PriceType());
        return types;
    }
};

TEST_F(MallGoods, TiersExistForThePricesGivenInTheOrderSevenDaysThirtyDaysForEver) {
    const GoodsPtr permanentOnly = ClientGoodsData::Create(Row(0, 0, 300));
    EXPECT_THAT(Tiers(*permanentOnly), ElementsAre(ePriceType_Permanent));
    EXPECT_EQ(permanentOnly->FirstPrice().PriceType(), ePriceType_Permanent);
    EXPECT_EQ(permanentOnly->HighestPrices().PriceType(), ePriceType_Permanent);
    for (const ePriceType type : {ePriceType_SevenDay, ePriceType_ThirtyDay, ePriceType_Permanent}) {
        // With a single tier, the next one is that tier again, even when asked from a tier that
        // does not exist.
        EXPECT_EQ(permanentOnly->GetNextPriceType(type), ePriceType_Permanent);
    }

    const GoodsPtr twoTiers = ClientGoodsData::Create(Row(10, 0, 300));
    EXPECT_THAT(Tiers(*twoTiers), ElementsAre(ePriceType_SevenDay, ePriceType_Permanent));
    EXPECT_EQ(twoTiers->HighestPrices().PriceType(), ePriceType_Permanent);
    EXPECT_EQ(twoTiers->GetGoodsPrices(ePriceType_ThirtyDay), nullptr);
    EXPECT_EQ(twoTiers->GetNextPriceType(ePriceType_SevenDay), ePriceType_Permanent);
    EXPECT_EQ(twoTiers->GetNextPriceType(ePriceType_Permanent), ePriceType_SevenDay);
    // The goods have no thirty-day tier, but the search still goes on from its place in the order
    // and reaches permanent.
    EXPECT_EQ(twoTiers->GetNextPriceType(ePriceType_ThirtyDay), ePriceType_Permanent);

    const GoodsPtr threeTiers = ClientGoodsData::Create(Row(10, 20, 30));
    ePriceType type = threeTiers->FirstPrice().PriceType();
    std::vector<ePriceType> cycle{type};
    // Three steps from the first tier pass the other two and wrap around to the start.
    for (int i = 0; i < 3; ++i) cycle.push_back(type = threeTiers->GetNextPriceType(type));
    EXPECT_THAT(cycle, ElementsAre(ePriceType_SevenDay, ePriceType_ThirtyDay, ePriceType_Permanent, ePriceType_SevenDay));

    EXPECT_EQ(ClientGoodsData::Create(Row(0, 0, 0)), nullptr);
    // Takes the error that Create logged for the row without prices.
    EXPECT_TRUE(log.TakeError("has no price"));
}

TEST_F(MallGoods, TheDiscountIsWorkedOutInSinglePrecisionAndCutTowardZero) {
    const GoodsPtr discounted = ClientGoodsData::Create(Row(0, 1999, 0, 85));
    EXPECT_TRUE(discounted->IsDiscount());
    EXPECT_EQ(discounted->FirstPrice().OriginalPrice(), 1999u);
    // 1999 times 85 is 169915, and a hundredth of it, 1699.15, is cut to 1699.
    EXPECT_EQ(discounted->FirstPrice().CurrentPrice(), 1699u);
    // The discount is shown in tenths of the price, so 85 gives 8.5, and a whole number such as 8
    // has no decimal. The ratio is what is taken off: 100 less 85.
    EXPECT_EQ(discounted->StrDiscount(), "8.5");
    EXPECT_EQ(discounted->StrDiscountOfRatio(), "15");

    const GoodsPtr full = ClientGoodsData::Create(Row(0, 0, 300));
    EXPECT_FALSE(full->IsDiscount());
    EXPECT_EQ(full->FirstPrice().CurrentPrice(), 300u);
    EXPECT_EQ(full->StrDiscount(), "10");
    EXPECT_EQ(full->StrDiscountOfRatio(), "0");
    EXPECT_EQ(ClientGoodsData::Create(Row(0, 0, 300, 80))->StrDiscount(), "8");
    // The server wraps the product as well: 2^32 / 100 + 1 at 100 wraps to 96, which is 0 after the division.
    EXPECT_EQ(ClientGoodsPrices::DiscountedPrice(42'949'673, 100), 0u);
    // Beyond 2^24 single precision rounds, both the product and the quotient: not the 16,777,217 of exact arithmetic.
    EXPECT_EQ(ClientGoodsPrices::DiscountedPrice(16'777'217, 100), 16'777'218u);
}

TEST_F(MallGoods, NarrowColumnsKeepTheirLowBitsAndFlagsAreSetByExactlyOne) {
    Item_t_mall row = Row(0, 0, 300);
    // 65537 is 2^16 + 1, so the low 16 bits leave 1. The currency keeps its low byte, which turns
    // 0x103 into 3, the gem.
    row.f_First = 65537;
    row.f_Currency = 0x103;
    // A flag of 2 is not set: the comparison is with 1, not with zero.
    row.f_New = 2;
    row.f_Hot = 1;
    const GoodsPtr goods = ClientGoodsData::Create(row);
    EXPECT_EQ(goods->SortIndex, 1);
    EXPECT_EQ(goods->GetCurrencyType(), CurrencyType::CurrencyType_Gem);
    EXPECT_FALSE(goods->IsNew());
    EXPECT_TRUE(goods->IsHot());
    EXPECT_FALSE(goods->CheckSameItemID(kSailor));
}

TEST_F(MallGoods, SaleStartsAfterItsSecondAndEndsOnIt) {
    ClientGoodsData goods = *ClientGoodsData::Create(Row(0, 0, 300));
    // Goods without an end time never sell out, even at the largest second.
    EXPECT_FALSE(goods.IsSoldOut(UINT32_MAX));
    Item_t_mall timed = Row(0, 0, 300);
    // Writes a second as the date text that the table holds, so the times make the whole way
    // through the parser and back.
    const auto at = [](double seconds) {
        return Utility::ConvertTime::ConvertIntDateTime(seconds).ToString("yyyy-MM-dd HH:mm:ss");
    };
    timed.f_UpTime = at(1000);
    timed.f_DwonTime = at(2000);
    const GoodsPtr sale = ClientGoodsData::Create(timed);
    // The start is excluded and so is the end: on sale from 1001 to 1999.
    EXPECT_FALSE(sale->IsSellOpen(1000));
    EXPECT_TRUE(sale->IsSellOpen(1001));
    EXPECT_FALSE(sale->IsSoldOut(1999));
    EXPECT_TRUE(sale->IsSoldOut(2000));
    EXPECT_TRUE(sale->IsInSellTime(1500));
    EXPECT_FALSE(sale->IsInSellTime(2000));
}

TEST_F(MallGoods, CurrencyFirstSortsPutThatCurrencyFirstThenOrderByTheFirstTiersTablePrice) {
    GivenMall({"50101;1;100;0;0;50;0;0;1;0;1;1;;;0", "50102;3;300;0;0;100;0;0;1;0;1;2;;;0",
               "50103;3;200;0;0;100;0;0;1;0;1;3;;;0", "80902;1;50;0;0;100;0;0;1;0;1;4;;;0"});
    GoodsList list{Goods(kSailor), Goods(kHeartTee), Goods(kTaroHoodie), Goods(kCrown)};
    Mall().SortGoodsByType(list, eMallGoods1ndSortType::GemSort, eMallGoods2ndSortType::LowToHigh);
    // The gem goods come first at 200 and 300, then the others at 50 and 100.
    EXPECT_THAT(IdsOf(list), ElementsAre(kTaroHoodie, kHeartTee, kCrown, kSailor));
    Mall().SortGoodsByType(list, eMallGoods1ndSortType::GemSort, eMallGoods2ndSortType::HighToLow);
    // The direction turns the prices around within each currency, but the gem goods stay in front.
    EXPECT_THAT(IdsOf(list), ElementsAre(kHeartTee, kTaroHoodie, kSailor, kCrown));
    // The sailor suit's discount does not count: 100 before it, the crown's 50.
    Mall().SortGoodsByType(list, eMallGoods1ndSortType::GoldSort, eMallGoods2ndSortType::LowToHigh);
    EXPECT_THAT(IdsOf(list), ElementsAre(kCrown, kSailor, kTaroHoodie, kHeartTee));
    Mall().SortGoodsByType(list, eMallGoods1ndSortType::DefaultSort, eMallGoods2ndSortType::HighToLow);
    // The default sort ignores currency and price and goes by f_First, here 4, 3, 2, 1.
    EXPECT_THAT(IdsOf(list), ElementsAre(kCrown, kTaroHoodie, kHeartTee, kSailor));
}

TEST_F(MallGoods, EqualPricesFallBackToTheDisplayOrderInBothDirections) {
    GivenMall({"50101;3;100;0;0;100;0;0;1;0;1;5;;;0", "50102;3;100;0;0;100;0;0;1;0;1;3;;;0"});
    for (const auto direction : {eMallGoods2ndSortType::LowToHigh, eMallGoods2ndSortType::HighToLow}) {
        // The list starts against the display order, so merely leaving equal prices where they
        // were would fail. The tee with f_First 3 precedes the coat with 5 even from high to low.
        GoodsList list{Goods(kSailor), Goods(kHeartTee)};
        Mall().SortGoodsByType(list, eMallGoods1ndSortType::GemSort, direction);
        EXPECT_THAT(IdsOf(list), ElementsAre(kHeartTee, kSailor));
    }
}

TEST_F(MallGoods, TiersSortedWithTheirComparisonGoForEverFirst) {
    const GoodsPtr goods = ClientGoodsData::Create(Row(10, 20, 30));
    // A copy is sorted, so the goods keep their own order, as the last line checks. FirstPrice and
    // the cycle of tiers depend on that order.
    std::vector<GoodsPricesPtr> tiers = goods->ListPrices();
    std::ranges::sort(tiers, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    EXPECT_EQ(tiers[0]->PriceType(), ePriceType_Permanent);
    EXPECT_EQ(tiers[2]->PriceType(), ePriceType_SevenDay);
    EXPECT_THAT(Tiers(*goods), ElementsAre(ePriceType_SevenDay, ePriceType_ThirtyDay, ePriceType_Permanent));
}

}  // namespace
}  // namespace Modules::Client
