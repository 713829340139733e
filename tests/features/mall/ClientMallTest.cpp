/*
 * Checks the client's mall from its table rows to the replies of the server: which filter lists
 * which goods, what a purchase sends, how bought counts grow and which coupons are offered.
 * GivenMall comes first because it restarts the client; the cart is then filled, BuyGoodsOfMall
 * sends its selected lines, and a pushed reply updates counts and coupon. That reply does not name
 * the lines bought, so the mall matches it to the purchase sent earlier.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayerClock.h"
#include "core/utility/ConvertTime.h"
#include "features/mall/MallEvents.h"
#include "features/mall/MallMessages.h"
#include "tests/features/mall/MallFixture.h"

namespace Modules::Client {
namespace {

using namespace Network;
using enum OpenShoppingCartType;
using enum ePriceType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MallClient : public MallFixture {
protected:
    // The cart is a singleton that outlives the test, so its lines would otherwise still be there
    // for the next one. This runs before the base destructors, while the fixture's client systems
    // still exist.
    ~MallClient() override { Cart().CleanAll(); }

    // Each call starts from an empty list, so the result holds nothing from an earlier filter.
    static std::vector<uint32_t> Main(MallFilter_Main filter, SexType sex = SexType::Girl) {
        GoodsList list;
        Mall().GetMallGoodsByType(list, filter, sex);
        return IdsOf(list);
    }
    static std::vector<uint32_t> Cloth(MallFilter_Clothing filter) {
        GoodsList list;
        Mall().GetMallClothGoodsByType(list, filter, SexType::Girl);
        return IdsOf(list);
    }
};

TEST_F(MallClient, GoodsLandInEveryFilterThatTheirKindAndFlagsName) {
    // A hot coat; a horn not for sale; a hidden counter; a crown hidden from the mall; a coat on sale from 2099.
    GivenMall({"50101;3;0;0;10;100;0;1;1;0;1;1;;;0", "1001;3;0;0;10;100;0;0;1;1;1;2;;;0",
               "5;3;0;0;10;100;0;0;1;0;1;3;;;0", "80902;3;0;0;10;100;0;0;1;0;0;4;;;0",
               "50102;3;0;0;10;100;1;0;1;0;1;5;2099-01-01 00:00:00;;0"});
    using enum MallFilter_Main;
    EXPECT_THAT(Main(Recommend), ElementsAre(kSailor));
    EXPECT_THAT(Main(Hot), ElementsAre(kSailor));
    EXPECT_THAT(Main(Clothing), ElementsAre(kSailor));
    EXPECT_THAT(Cloth(MallFilter_Clothing::All), ElementsAre(kSailor));
    EXPECT_THAT(Cloth(MallFilter_Clothing::Coat), ElementsAre(kSailor));
    EXPECT_THAT(Cloth(MallFilter_Clothing::Hair), IsEmpty());
    // The not-for-sale flag moves the horn here and keeps it out of Item, which is empty below.
    EXPECT_THAT(Main(NotSale), ElementsAre(kHorn));
    EXPECT_THAT(Main(Item), IsEmpty());
    EXPECT_THAT(Main(Jewelry), IsEmpty());
    // With f_Show at 0 the crown is in no list, yet it can still be looked up by its id.
    EXPECT_NE(Goods(kCrown), nullptr);
    EXPECT_THAT(Main(Hot, SexType::Boy), IsEmpty());

    // The crown is put in beforehand to tell two cases apart: Min returns without touching the
    // list, while Eggs clears it and finds nothing to add.
    GoodsList untouched{Goods(kCrown)};
    Mall().GetMallGoodsByType(untouched, Min, SexType::Girl);
    EXPECT_EQ(untouched.size(), 1u);
    Mall().GetMallGoodsByType(untouched, Eggs, SexType::Girl);
    EXPECT_THAT(untouched, IsEmpty());

    // The name search finds goods out of their time and not for sale, but not those hidden from the mall.
    GoodsList found;
    Mall().FindGoodsByName(found, "T恤", SexType::Girl);
    EXPECT_THAT(IdsOf(found), ElementsAre(kHeartTee));
    Mall().FindGoodsByName(found, "", SexType::Girl);
    // The search replaced the earlier result, as the tee appears once. The f_First values come out
    // from high to low: 5, 3, 2, 1.
    EXPECT_THAT(IdsOf(found), ElementsAre(kHeartTee, 5u, kHorn, kSailor));
}

TEST_F(MallClient, ThePurchaseSendsTheSelectedLinesWithTheirCostsAndTheKindsBuyType) {
    GivenMall({"50101;3;30;0;100;85;0;0;1;0;1;1;;;0", "50102;2;0;0;40;100;0;0;1;0;1;2;;;0",
               "50103;1;0;0;500;100;0;0;1;0;1;3;;;0"});
    // The tee and the hoodie have no seven-day price, so their lines fall back to the permanent
    // tier.
    for (const uint32_t item : {kSailor, kHeartTee, kTaroHoodie}) Cart().AddBuyAllData(item, ePriceType_SevenDay);
    Cart().GetGoodsByType(BuyAll)[0]->m_BuyCount = 3;
    Cart().GetGoodsByType(BuyAll)[2]->m_IsSelected = false;
    // The discount is cut for one piece before it is multiplied: 30 at 85 percent is 25.5, cut to
    // 25, and three cost 75 rather than 76. The tier goes out as 0 for seven days and 2 for
    // permanent. The unselected hoodie is left out.
    EXPECT_THAT(*ClientMall::BuyItemsOf(BuyAll),
                ElementsAre(BuyItem{kSailor, 3, 3, 0, 75}, BuyItem{kHeartTee, 1, 2, 2, 40}));

    using enum EBuyType;
    EXPECT_EQ(ClientMall::BuyTypeOf(QuickBuy, true), EBuyType_QuickBill);
    // The flag matters for Buy, where it chooses between two types; SendAll gives the cart type
    // even with the flag set.
    EXPECT_EQ(ClientMall::BuyTypeOf(Buy, true), EBuyType_SaveMould);
    EXPECT_EQ(ClientMall::BuyTypeOf(Buy, false), EBuyType_ShoppingCart);
    EXPECT_EQ(ClientMall::BuyTypeOf(SendAll, true), EBuyType_ShoppingCart);
    EXPECT_EQ(ClientMall::BuyTypeOf(QuickBuyAndUse, false), EBuyType_QuckBillAndUse);
}

TEST_F(MallClient, TheLimitPushReplacesEveryCountAndAPurchaseRaisesOnlyTheLimitedOnesSent) {
    GivenMall({"50101;3;0;0;10;100;0;0;1;0;1;1;;;5", "50102;3;0;0;10;100;0;0;1;0;1;2;;;0",
               "50103;3;0;0;10;100;0;0;1;0;1;3;;;9"});
    Push<GameMsg_S2C_Mall_SyncLimit>(std::vector<BuyLimitItem>{{300, 5}});
    // The second push drops item 300 of the first. Item 200 is kept although this mall does not
    // sell it.
    Push<GameMsg_S2C_Mall_SyncLimit>(std::vector<BuyLimitItem>{{kSailor, 4}, {200, 1}, {kTaroHoodie, 2}});
    EXPECT_THAT(Mall().DicLimitBuy(), ElementsAre(Pair(kSailor, 4), Pair(200u, 1), Pair(kTaroHoodie, 2)));

    std::vector<std::pair<uint8_t, bool>> heard;
    Engine::Object listener;
    Events().Subscribe<Event::MallBuyResEventArgs>(Engine::Bind(
        &listener,
        [&](const Event::MallBuyResEventArgs& event) { heard.emplace_back(event.BuyType, event.IsRefreshStock); }));
    for (const uint32_t item : {kSailor, kHeartTee, kTaroHoodie}) Cart().AddBuyAllData(item, ePriceType_Permanent);
    Cart().GetGoodsByType(BuyAll)[0]->m_BuyCount = 3;
    Cart().GetGoodsByType(BuyAll)[2]->m_IsSelected = false;
    ASSERT_TRUE(Mall().BuyGoodsOfMall(BuyAll, 0, true));
    Push<GameMsg_S2C_Mall_BuyRes>(uint8_t{1}, 0u, std::vector<ItemInfo>{});
    // The 3 coats sent are added to the 4 already counted, even past the limit of 5. The hoodie
    // stays at 2 because its line was not selected.
    EXPECT_EQ(Mall().GetLimitBuyCountById(kSailor), 7);
    EXPECT_EQ(Mall().GetLimitBuyCountById(kTaroHoodie), 2);

    // Without this the second purchase would send the coats again and count them twice.
    Cart().CleanData(BuyAll);
    Cart().AddBuyAllData(kHeartTee, ePriceType_Permanent);
    ASSERT_TRUE(Mall().BuyGoodsOfMall(BuyAll, 0, false));
    Push<GameMsg_S2C_Mall_BuyRes>(uint8_t{0}, 0u, std::vector<ItemInfo>{});
    // The buy type is the one in the reply. The stock refresh is true just for the first purchase,
    // since the tee has a limit of 0, which means none.
    EXPECT_THAT(heard, ElementsAre(std::pair(uint8_t{1}, true), std::pair(uint8_t{0}, false)));
    EXPECT_TRUE(Mall().IsLimitBuy(kSailor));
    EXPECT_FALSE(Mall().IsLimitBuy(kHeartTee));
    EXPECT_FALSE(Mall().IsLimitBuy(424242));
}

TEST_F(MallClient, ACouponSpentByAPurchaseIsNoLongerChosen) {
    GivenMall({"50101;3;0;0;200;100;0;0;1;0;1;1;;;0"});
    Cart().SetBuyData(Goods(kSailor), ePriceType_Permanent);
    Cart().currSelectCouponId = 5001;
    ASSERT_TRUE(Mall().BuyGoodsOfMall(Buy, 5001, false));
    Push<GameMsg_S2C_Mall_BuyRes>(uint8_t{0}, 0u, std::vector<ItemInfo>{});
    EXPECT_EQ(Cart().currSelectCouponId, 0u);
}

TEST_F(MallClient, WithTwoPurchasesInFlightEachReplyCountsItsOwnLinesAndSpendsItsOwnCoupon) {
    GivenMall({"50101;3;0;0;200;100;0;0;1;0;1;1;;;5", "50102;3;0;0;10;100;0;0;1;0;1;2;;;0"});
    Cart().SetBuyData(Goods(kSailor), ePriceType_Permanent);
    Cart().currSelectCouponId = 5001;
    ASSERT_TRUE(Mall().BuyGoodsOfMall(Buy, 5001, false));
    // This replaces the coat's line while its purchase still waits for a reply. The first reply
    // must therefore count the lines kept from the sending: read from the cart, it would find the
    // tee and leave the coat at 0.
    Cart().SetBuyData(Goods(kHeartTee), ePriceType_Permanent);
    ASSERT_TRUE(Mall().BuyGoodsOfMall(Buy, 0, false));

    Push<GameMsg_S2C_Mall_BuyRes>(uint8_t{0}, 0u, std::vector<ItemInfo>{});
    EXPECT_EQ(Mall().GetLimitBuyCountById(kSailor), 1);
    EXPECT_EQ(Cart().currSelectCouponId, 0u);
    Push<GameMsg_S2C_Mall_BuyRes>(uint8_t{0}, 0u, std::vector<ItemInfo>{});
    EXPECT_EQ(Mall().GetLimitBuyCountById(kSailor), 1);
}

TEST_F(MallClient, OnlyHeldCouponsWithinTheirDatesAreOffered) {
    // The second sample coupon runs from three days ago to ten days ahead.
    Clients().CPlayer().Clock().set_SavedServerTime(
        static_cast<int32_t>(Utility::ConvertTime::ConvertDateTimeInt(DateTime::Now())));
    // The null entry shows that a query for a real type clears the list; the query for None
    // further down leaves its entry in place.
    std::vector<CouponPtr> coupons{nullptr};
    Mall().GetCouponDataByType(coupons, ECouponType::MallCoupon);
    EXPECT_THAT(coupons, IsEmpty());
    Sync({{1, 5001, 1}, {2, 5002, 1}});
    Mall().GetCouponDataByType(coupons, ECouponType::MallCoupon);
    ASSERT_EQ(coupons.size(), 2u);
    Mall().SetCouponDataState(coupons, 5002);
    EXPECT_FALSE(coupons[0]->isSelect);
    EXPECT_TRUE(coupons[1]->isSelect);
    EXPECT_TRUE(coupons[1]->isCanUse);
    std::vector<CouponPtr> none{nullptr};
    Mall().GetCouponDataByType(none, ECouponType::None);
    EXPECT_EQ(none.size(), 1u);
}

TEST_F(MallClient, ANewSessionStartsWithAnEmptyCartAndNoCoupon) {
    GivenMall({"50101;3;0;0;200;100;0;0;1;0;1;1;;;0"});
    Cart().AddInShoppingCart(Goods(kSailor), ePriceType_Permanent);
    Cart().currSelectCouponId = 5001;
    // The singleton itself survives the restart, so starting a session has to empty it.
    Restart();
    EXPECT_THAT(Cart().GetGoodsByType(OpenShoppingCart), IsEmpty());
    EXPECT_EQ(Cart().currSelectCouponId, 0u);
}

}  // namespace
}  // namespace Modules::Client
