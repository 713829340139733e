/*
 * Checks the counts and gem prices that the mall's windows work out. Typed text goes straight to
 * static functions, while the other tests install goods rows with GivenMall and then fill the cart
 * or push limit counts before they ask a window for its number. Prices are calculated in the cart
 * before any window is asked what is to be paid.
 */
#include <gmock/gmock.h>

#include "features/mall/MallMessages.h"
#include "features/mall/ui/UI_Cell_ShoppingCartGoods.h"
#include "features/mall/ui/UI_MallBuyTips.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "tests/features/mall/MallFixture.h"

namespace Modules::UI {
namespace {

using namespace Client;
using enum OpenShoppingCartType;
using enum ePriceType;

class MallWindowRules : public MallFixture {
protected:
    // A derived destructor runs before its base's, so the cart is emptied while MallFixture still
    // stands.
    ~MallWindowRules() override { Cart().CleanAll(); }
};

TEST_F(MallWindowRules, TypedCountsAreCutToTheirBounds) {
    struct Case {
        std::string_view text;
        uint16_t bound;
        uint16_t quick;
    };
    // 20000 fits a uint16_t and is cut to the bound, but 70000 does not fit and gives 1, as
    // letters, empty text and 0 do.
    for (const Case& c : {Case{"20000", 9999, 9999}, Case{"abc", 9999, 1}, Case{"0", 9999, 1}, Case{"70000", 9999, 1},
                          Case{"3", 2, 2}, Case{"", 5, 1}}) {
        EXPECT_EQ(UI_QuickBuyWnd::TypedCount(c.text, c.bound), c.quick) << c.text;
    }
    struct CartCase {
        std::string_view text;
        uint16_t count;
        bool rewrite;
    };
    // The cart cuts at 999. The rewrite flag is set just for text that gives no count: 0 becomes 1
    // and 5000 becomes 999 with the flag left false.
    for (const CartCase& c : {CartCase{"abc", 1, true}, CartCase{"0", 1, false}, CartCase{"5000", 999, false},
                              CartCase{"70000", 1, true}, CartCase{"12", 12, false}}) {
        bool rewrite = false;
        EXPECT_EQ(UI_Cell_ShoppingCartGoods::TypedCount(c.text, rewrite), c.count) << c.text;
        EXPECT_EQ(rewrite, c.rewrite) << c.text;
    }
}

TEST_F(MallWindowRules, AQuickBuyIsBoundByWhatItsLimitLeaves) {
    GivenMall({"50101;3;0;0;10;100;0;0;1;0;1;1;;;5", "50102;3;0;0;10;100;0;0;1;0;1;2;;;0"});
    Push<Network::GameMsg_S2C_Mall_SyncLimit>(std::vector<Network::BuyLimitItem>{{kSailor, 2}});
    // The row's closing 5 is the limit and the push says 2 are used up, which leaves 3.
    EXPECT_EQ(UI_QuickBuyWnd::UpperBound(*Goods(kSailor)), 3);
    // A limit of 0 in the row means no limit, so the general maximum holds.
    EXPECT_EQ(UI_QuickBuyWnd::UpperBound(*Goods(kHeartTee)), UI_QuickBuyWnd::kMaxBuyCount);
    Push<Network::GameMsg_S2C_Mall_SyncLimit>(std::vector<Network::BuyLimitItem>{{kSailor, 7}});
    // Seven against a limit of 5 has to stop at 0; an unsigned 5 - 7 would wrap to a huge bound.
    EXPECT_EQ(UI_QuickBuyWnd::UpperBound(*Goods(kSailor)), 0);
}

TEST_F(MallWindowRules, ACouponNeverTakesTheGemsBelowNothing) {
    GivenMall({"50101;3;0;0;5;100;0;0;1;0;1;1;;;0"});
    Cart().SetBuyData(Goods(kSailor), ePriceType_Permanent);
    Cart().CalculateAllPrice(Buy, false);
    // The sample coupon 5001 takes 10 off.
    EXPECT_EQ(UI_MallBuyTips::GemsToPay(5001), 0u);
    EXPECT_EQ(UI_MallBuyTips::GemsToPay(0), 5u);
    EXPECT_EQ(UI_ShoppingCartWnd::GemCostAfterCoupon(Buy, 5001), 0u);
    EXPECT_EQ(UI_ShoppingCartWnd::GemCostAfterCoupon(Buy, 0), 5u);
}

TEST_F(MallWindowRules, AGiftCostsEveryCurrencyInGemsPetCoinsIncluded) {
    // 120 points, 250 gold and 30 pet coins, at 10, 100 and 20 a gem: 12, 3 and 2 gems beside 7 in gems.
    GivenMall({"50101;2;0;0;120;100;0;0;1;0;1;1;;;0", "50102;1;0;0;250;100;0;0;1;0;1;2;;;0",
               "50103;4;0;0;30;100;0;0;1;0;1;3;;;0", "80902;3;0;0;7;100;0;0;1;0;1;4;;;0"});
    for (const uint32_t item : {kSailor, kHeartTee, kTaroHoodie, kCrown})
        Cart().AddSendAllData(item, ePriceType_Permanent);
    // The flag asks for gift prices. 250 gold is two and a half gems and is charged as 3, so the
    // sum is 12 + 3 + 2 + 7 = 24.
    Cart().CalculateAllPrice(SendAll, true);
    EXPECT_EQ(Cart().GetTotalPriceByType(CurrencyType::CurrencyType_Gem), 24u);
    EXPECT_EQ(UI_ShoppingCartWnd::GiftGems(), 24u);
}

}  // namespace
}  // namespace Modules::UI
