/*
 * Checks the price of the next currency purchase and how many the day still allows, straight on
 * two static functions of the window.
 */
#include <gtest/gtest.h>

#include "data/tables/Config_t_currency_purchase.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"

namespace {

using Common::Item_t_currency_purchase;
using Modules::UI::UI_CurrencyBuyWnd;

TEST(CurrencyBuy, EachPurchaseOfTheDayCostsItsEntryAndTheLastOneOnceTheListRunsOut) {
    // The empty entry is skipped, leaving 10, 20 and 50: after two purchases the third costs 50,
    // and so do later ones.
    const Item_t_currency_purchase offer{.f_Times = 5, .f_MoneyQuantity = "10|20||50"};
    struct Case {
        uint32_t bought, price, left;
    };
    for (const Case& c : {Case{0, 10, 5}, {1, 20, 4}, {2, 50, 3}, {4, 50, 1}, {5, 50, 0}, {9, 50, 0}}) {
        SCOPED_TRACE(c.bought);
        EXPECT_EQ(UI_CurrencyBuyWnd::PriceAfter(offer, c.bought), c.price);
        // More purchases than the day allows leave none, not four billion.
        EXPECT_EQ(UI_CurrencyBuyWnd::PurchasesLeft(offer, c.bought), c.left);
    }
}

// With no number to read, the price falls back to 0.
TEST(CurrencyBuy, APriceListWithoutNumbersCostsNothingRatherThanFailing) {
    EXPECT_EQ(UI_CurrencyBuyWnd::PriceAfter({.f_MoneyQuantity = "x"}, 0), 0u);
    EXPECT_EQ(UI_CurrencyBuyWnd::PriceAfter({.f_MoneyQuantity = ""}, 3), 0u);
}

}  // namespace
