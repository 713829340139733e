#include <gmock/gmock.h>

#include "features/luckyclub/ui/UI_LuckyTurningWnd.h"

namespace Modules::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slot 9 is the rarest, then 8, 5, 2 and 7 in that order of the rates.
const auto kRates = UI_LuckyTurningWnd::RatesOf("900|800|450|700|600|300|650|500|200|100");

TEST(RouletteRules, TheWheelStopsAtTheOnlySlotOrTheRarestOfSeveral) {
    EXPECT_EQ(kRates.front().first, 9);
    const struct {
        std::vector<int32_t> positions;
        std::vector<int32_t> stop;
    } cases[] = {
        {{4}, {4}},
        // Slot 5 is the rarest of the three, though not the rarest of the wheel.
        {{2, 5, 7}, {5}},
        {{0, 9, 1, 9}, {9}},
        // A slot that has no rate is never where a ten-call stops.
        {{11, 12}, {}},
        {{}, {}},
    };
    for (const auto& [positions, stop] : cases)
        EXPECT_EQ(UI_LuckyTurningWnd::GetStopIndex(positions, kRates), stop) << testing::PrintToString(positions);
}

TEST(RouletteRules, EqualRatesKeepTheirOrderAndABadRateCountsZero) {
    EXPECT_THAT(UI_LuckyTurningWnd::RatesOf("5|x|5|1"),
                ElementsAre(std::pair(1, 0u), std::pair(3, 1u), std::pair(0, 5u), std::pair(2, 5u)));
    EXPECT_THAT(UI_LuckyTurningWnd::RatesOf(""), IsEmpty());
}

TEST(RouletteRules, ASpinEndsOnItsSlotAfterMoreThanThreeWholeTurns) {
    EXPECT_FLOAT_EQ(UI_LuckyTurningWnd::SpinDelta(3, 100), 1448);
    EXPECT_FLOAT_EQ(UI_LuckyTurningWnd::SpinDelta(0, 0), 1440);
    EXPECT_FLOAT_EQ(UI_LuckyTurningWnd::SpinDelta(9, 359.5f), 1404.5f);
}

}  // namespace
}  // namespace Modules::UI
