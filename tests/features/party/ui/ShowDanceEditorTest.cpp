/*
 * Checks the rules behind editing a show dance: the slider's conversion to a speed, the bill for
 * the cards used, and the cleaning of a typed name. The speed cases are pure arithmetic, while the
 * purchase and name cases first fill small config tables that the static functions then read.
 */
#include <gtest/gtest.h>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_party_show_card.h"
#include "data/tables/Config_t_sensitive.h"
#include "features/party/ClientParty.h"
#include "features/party/ui/UI_BuyDanceClipWnd.h"
#include "features/party/ui/UI_Choreography.h"
#include "features/party/ui/UI_EditShowDancingNameWnd.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::UI {
namespace {

TEST(ShowDanceSpeed, TheSliderSpansThreeQuartersToOneAndAHalf) {
    EXPECT_EQ(UI_Choreography::SpeedHundredthsAt(0), 75);
    EXPECT_EQ(UI_Choreography::SpeedHundredthsAt(1), 150);
    EXPECT_EQ(UI_Choreography::SpeedHundredthsAt(-1), 75);
    EXPECT_EQ(UI_Choreography::SpeedHundredthsAt(2), 150);
}

// A slider value is a fraction that floating point may hold inexactly, so the way back has to land
// on the same whole hundredth for each of the 76 speeds.
TEST(ShowDanceSpeed, ASavedSpeedComesBackAsItWasSaved) {
    for (uint16_t hundredths = 75; hundredths <= 150; ++hundredths) {
        EXPECT_EQ(UI_Choreography::SpeedHundredthsAt(UI_Choreography::SliderValueOf(hundredths)), hundredths);
    }
}

class ShowCardPurchase : public Testing::ClientSystemsTest {
protected:
    // A price is written as currency and amount, so "3,30" is 30 gems and "1,500" is 500 gold. The
    // free card leaves its price empty.
    ShowCardPurchase() {
        Testing::GivenTable<Config_t_party_show_card>({"f_ID;f_name;f_Free;f_Price", "1;free;1;", "2;gems;0;3,30",
                                                       "3;gold;0;1,500", "4;more gems;0;3,60"});
    }
};

TEST_F(ShowCardPurchase, ACardUsedTwiceIsPaidOnceAndTotalsKeepTheirFirstOrder) {
    // Card 3 opens the bill with 500 gold, card 2 adds 30 gems and card 4 raises that to 90. Gold
    // stays first because card 3 came first, and the repeats of 3 and 2 add nothing.
    const auto [prices, cards] = UI_BuyDanceClipWnd::PurchaseOf({3, 1, 2, 3, 4, 2, 99});
    const UI_BuyDanceClipWnd::Prices expected{{CurrencyType::CurrencyType_Gold, 500},
                                              {CurrencyType::CurrencyType_Gem, 90}};
    EXPECT_EQ(prices, expected);
    EXPECT_EQ(cards, (std::vector<uint16_t>{3, 2, 4})) << "free and unknown cards are not bought";
}

class ShowDanceName : public Testing::ClientSystemsTest {};

// Taking "[b]" out of "[[b]b]" leaves another "[b]", so one pass is not enough. "Bad[b]Word"
// matches the word list only once the tag is gone, and a masked name comes back in lower case.
TEST_F(ShowDanceName, LosesAllItsMarkupBeforeItsWordsAreMasked) {
    Testing::GivenTable<Config_t_sensitive>({"f_key", "badword"});
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"Moon Walk", "Moon Walk"},
        {"[b][/b]", ""},
        {"[[b]b]", ""},
        {"[ff0000]Moon[-] Walk", "Moon Walk"},
        {"My Bad[b]Word", "my *******"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(UI_EditShowDancingNameWnd::CleanName(typed), sent) << typed;
}

}  // namespace
}  // namespace Modules::UI
