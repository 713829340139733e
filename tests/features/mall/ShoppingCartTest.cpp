/*
 * Follows the cart from filling to totals: goods go into one of several lists picked by
 * OpenShoppingCartType, CalculateAllPrice shares the cost among currencies, and the tests then
 * read each line's map and the totals. The balance, the line's selected flag and the gift flag
 * decide what is charged in which currency. Tests edit lines in place through List, so prices must
 * be calculated again after an edit before they are read. The fixture sets the gold balance and
 * the goods rows, and cleans the cart at the end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/features/mall/MallFixture.h"

namespace Modules::Client {
namespace {

using enum OpenShoppingCartType;
using enum ePriceType;
using testing::ElementsAre;

constexpr CurrencyType kGold = CurrencyType::CurrencyType_Gold, kPt = CurrencyType::CurrencyType_Pt,
                       kGem = CurrencyType::CurrencyType_Gem, kPetCoin = CurrencyType::CurrencyType_PetCoin;

class ShoppingCart : public MallFixture {
protected:
    ShoppingCart() {
        // The two gold coats cost 130 together, so this balance pays the first whole and leaves
        // the second 30 short.
        gold = 100;
        // A gold coat at 80 and one at 50, a points coat at 120 for seven days or 300 for ever, a boy's jacket, a crown
        // that may not be given, and a horn that is not for sale.
        GivenMall({"50101;1;0;0;80;100;0;0;1;0;1;1;;;0", "50102;1;0;0;50;100;0;0;1;0;1;2;;;0",
                   "50103;2;120;0;300;100;0;0;1;0;1;3;;;0", "10101;3;0;0;10;100;0;0;1;0;1;4;;;0",
                   "80902;3;0;0;10;100;0;0;0;0;1;5;;;0", "1001;3;0;0;5;100;0;0;1;1;1;6;;;0"});
    }
    ~ShoppingCart() override { Cart().CleanAll(); }

    // Hands out the cart's own list by reference, so a test can change a line's count or selection
    // in place.
    static CartList& List(OpenShoppingCartType kind) { return Cart().GetGoodsByType(kind); }
    static const ShoppingCart_Goods& Line(OpenShoppingCartType kind, size_t index) { return *List(kind).at(index); }
};

TEST_F(ShoppingCart, ANewLineIsSelectedCountsOneCostsNothingAndFallsBackToTheFirstTier) {
    // This coat has a price for ever but none for seven days, so the tier asked for gives way to
    // the permanent one.
    const ShoppingCart_Goods line(Goods(kSailor), ePriceType_SevenDay);
    EXPECT_EQ(line.m_PriceType, ePriceType_Permanent);
    EXPECT_TRUE(line.m_IsSelected);
    EXPECT_EQ(line.m_BuyCount, 1);
    // All four currencies are present at 0 from the start, so at() finds an entry even for a
    // currency that is not charged.
    EXPECT_THAT(line.m_DicPrice,
                ElementsAre(std::pair(kGold, 0u), std::pair(kPt, 0u), std::pair(kGem, 0u), std::pair(kPetCoin, 0u)));
    CartList& list = List(OpenShoppingCart);
    EXPECT_EQ(&list, &List(OpenShoppingCart));
}

TEST_F(ShoppingCart, FillsRefuseWhatIsNotForSaleAndTheCollectingCartsMergeByItem) {
    EXPECT_FALSE(Cart().SetBuyData(Goods(kHorn), ePriceType_Permanent));
    EXPECT_TRUE(List(Buy).empty());
    // Quick buy accepts the horn that SetBuyData has just refused, so this way in does not depend
    // on the goods being for sale.
    Cart().SetQuickBuyData(Goods(kHorn), ePriceType_Permanent);
    EXPECT_EQ(List(QuickBuy).size(), 1u);
    // No row has this id. The add reports failure and leaves no line behind, as the size of 2
    // further down shows.
    EXPECT_FALSE(Cart().AddBuyAllData(424242, ePriceType_SevenDay));

    EXPECT_TRUE(Cart().AddBuyAllData(kSailor, ePriceType_SevenDay));
    EXPECT_TRUE(Cart().AddBuyAllData(kSailor, ePriceType_SevenDay));
    // This list keeps one line for each add, even of the same item; the shopping cart below merges
    // them instead.
    EXPECT_EQ(List(BuyAll).size(), 2u);

    std::vector<std::pair<OpenShoppingCartType, int32_t>> told;
    Engine::Object listener;
    Cart().onChangeCount.Add(
        Engine::Bind(&listener, [&](OpenShoppingCartType kind, int32_t count) { told.emplace_back(kind, count); }));
    EXPECT_TRUE(Cart().AddInShoppingCart(Goods(kTaroHoodie), ePriceType_SevenDay));
    List(OpenShoppingCart)[0]->m_BuyCount = 3;
    List(OpenShoppingCart)[0]->m_IsSelected = false;
    // False means that no line was added, not that nothing happened: the existing line takes the
    // new tier and keeps its count of 3 and its cleared selection.
    EXPECT_FALSE(Cart().AddInShoppingCart(Goods(kTaroHoodie), ePriceType_Permanent));
    ASSERT_EQ(List(OpenShoppingCart).size(), 1u);
    EXPECT_EQ(Line(OpenShoppingCart, 0).m_PriceType, ePriceType_Permanent);
    EXPECT_EQ(Line(OpenShoppingCart, 0).m_BuyCount, 3);
    EXPECT_FALSE(Line(OpenShoppingCart, 0).m_IsSelected);
    // Max names no list, so cleaning it tells the listener nothing. Both adds were told, each with
    // 1, which is the number of lines and not the line's count of 3.
    Cart().CleanData(Max);
    EXPECT_THAT(told, ElementsAre(std::pair(OpenShoppingCart, 1), std::pair(OpenShoppingCart, 1)));
}

TEST_F(ShoppingCart, BalancesPayEarlierLinesFirstAndShortfallsAreChargedInGemsRoundedUpPerLine) {
    Cart().AddBuyAllData(kSailor, ePriceType_Permanent);
    Cart().AddBuyAllData(kHeartTee, ePriceType_Permanent);
    Cart().CalculateAllPrice(BuyAll, false);
    EXPECT_EQ(Line(BuyAll, 0).m_DicPrice.at(kGold), 80u);
    EXPECT_EQ(Line(BuyAll, 1).m_DicPrice.at(kGold), 20u);
    EXPECT_EQ(Line(BuyAll, 1).m_DicPrice.at(kGem), 1u);  // 30 gold at 100 a gem
    EXPECT_EQ(Cart().GetTotalPriceByType(kGold), 100u);
    EXPECT_EQ(Cart().GetTotalPriceByType(kGem), 1u);
    // The origin price leaves the balance out of account: 80 + 50 = 130.
    EXPECT_EQ(Cart().GetOriginPriceByType(BuyAll, kGold), 130u);

    // With the first line out, its 80 gold is free for the second, whose 50 is then paid without
    // gems.
    List(BuyAll)[0]->m_IsSelected = false;
    Cart().CalculateAllPrice(BuyAll, false);
    EXPECT_EQ(Line(BuyAll, 0).m_DicPrice.at(kGold), 0u);
    EXPECT_EQ(Line(BuyAll, 1).m_DicPrice.at(kGold), 50u);
    EXPECT_EQ(Cart().GetTotalPriceByType(kGem), 0u);
    // Max is not a currency, and asking for it gives 0.
    EXPECT_EQ(Cart().GetTotalPriceByType(CurrencyType::Max), 0u);
}

// With 20 gold left after the first line, the second's gems are its shortfall's, rounded up: not its whole price's.
TEST_F(ShoppingCart, AShortfallIsChargedInTheGemsOfWhatIsMissingAtEachWholeGem) {
    const struct {
        uint32_t price;
        uint32_t gems;
    } cases[] = {{120, 1}, {121, 2}, {220, 2}, {221, 3}};
    // The first coat leaves 20 gold. A price of 120 is then 100 short, exactly 1 gem, and 121 is
    // 101 short, which rounds up to 2; converting the whole 120 would already give 2.
    for (const auto& [price, gems] : cases) {
        GivenMall({"50101;1;0;0;80;100;0;0;1;0;1;1;;;0", fmt::format("50102;1;0;0;{};100;0;0;1;0;1;2;;;0", price)});
        // Adds to this list pile up, so without the cleaning index 1 would still be the line of
        // the first round.
        Cart().CleanAll();
        Cart().AddBuyAllData(kSailor, ePriceType_Permanent);
        Cart().AddBuyAllData(kHeartTee, ePriceType_Permanent);
        Cart().CalculateAllPrice(BuyAll, false);
        EXPECT_EQ(Line(BuyAll, 1).m_DicPrice.at(kGold), 20u) << price;
        EXPECT_EQ(Line(BuyAll, 1).m_DicPrice.at(kGem), gems) << price << " gold, " << price - 20 << " short";
        EXPECT_EQ(Cart().GetTotalPriceByType(kGem), gems) << price;
    }
}

TEST_F(ShoppingCart, AGiftIsChargedInGemsOnlyAndSpendsNoBalance) {
    // Enough points to pay the 120 outright, so the zeros in points below show that a gift leaves
    // the balance alone.
    points = 1000;
    Restart();
    Cart().SetSendData(Goods(kTaroHoodie), ePriceType_SevenDay);
    Cart().CalculateAllPrice(Send, true);
    EXPECT_EQ(Line(Send, 0).m_DicPrice.at(kGem), 12u);  // 120 points at 10 a gem
    EXPECT_EQ(Line(Send, 0).m_DicPrice.at(kPt), 0u);
    EXPECT_EQ(Cart().GetTotalPriceByType(kPt), 0u);
}

TEST_F(ShoppingCart, CostsDoNotWrapAtThirtyTwoBits) {
    GivenMall({"50101;3;0;0;4294967295;100;0;0;1;0;1;1;;;0"});
    Cart().SetBuyData(Goods(kSailor), ePriceType_Permanent);
    List(Buy)[0]->m_BuyCount = 999;
    Cart().CalculateAllPrice(Buy, false);
    // The product is 42,906,722,328, far above the 4,294,967,295 that 32 bits hold; the ull suffix
    // keeps the expected value itself from wrapping.
    EXPECT_EQ(Cart().GetOriginPriceByType(Buy, kGem), 999ull * 42'949'672u);
    // A purchase line carries its price in four bytes, so a cost this large gives no lines at all
    // instead of a shortened number.
    EXPECT_FALSE(ClientMall::BuyItemsOf(Buy).has_value());
}

TEST_F(ShoppingCart, TheGiftSexIsBoyForABoyOnlyLineAndMixedSexesAreReported) {
    const auto sexOf = [](std::initializer_list<uint32_t> items) {
        Cart().CleanData(SendAll);
        for (const uint32_t item : items) Cart().AddSendAllData(item, ePriceType_Permanent);
        // Starts at a value that none of the cases expects, so an answer that was never written
        // cannot pass.
        auto sex = static_cast<SexType>(9);
        const bool mixed = Cart().WhetherHaveDifferentSex(SendAll, &sex);
        return std::pair(mixed, sex);
    };
    // The crown suits either sex and leaves the jacket to decide. In a mixed list the answer is
    // still Boy, and an empty list gives Both.
    EXPECT_EQ(sexOf({kStarJacket, kCrown}), std::pair(false, SexType::Boy));
    EXPECT_EQ(sexOf({kStarJacket, kSailor}), std::pair(true, SexType::Boy));
    EXPECT_EQ(sexOf({kSailor}), std::pair(false, SexType::Girl));
    EXPECT_EQ(sexOf({}), std::pair(false, SexType::Both));
    // The last sexOf call left the list empty, and an empty list conflicts with no receiver.
    EXPECT_TRUE(Cart().WhetherHaveDifferentSex(SendAll, SexType::Boy) == false);
    Cart().AddSendAllData(kSailor, ePriceType_Permanent);
    EXPECT_TRUE(Cart().WhetherHaveDifferentSex(SendAll, SexType::Boy));
    EXPECT_FALSE(Cart().WhetherHaveDifferentSex(SendAll, SexType::Girl));
}

TEST_F(ShoppingCart, OnlyASelectedLineThatMayNotBeGivenStopsAGift) {
    EXPECT_TRUE(Cart().WhetherCanSend(SendAll));
    Cart().AddSendAllData(kCrown, ePriceType_Permanent);
    EXPECT_FALSE(Cart().WhetherCanSend(SendAll));
    Cart().SetAllGoodsSelected(SendAll, false);
    EXPECT_TRUE(Cart().WhetherCanSend(SendAll));
    // WhetherCanSend is true even when nothing is selected, so whether there is anything to send
    // has to be asked separately.
    EXPECT_FALSE(Cart().WhetherHaveOneGoodsSelected(SendAll));
}

}  // namespace
}  // namespace Modules::Client
