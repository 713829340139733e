// The reserve discount's and the angel box's windows opening on the sample content with ten times its rows: ten rows
// of each, the open activity's last, with ten times the discount's steps and the box's tiers.

#include <benchmark/benchmark.h>

#include "benchmarks/ActivityWindows.h"
#include "benchmarks/Figures.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "ui/window/UIFlag.h"

namespace {

using namespace Common;
using Benchmarks::OpenScaled;
using Benchmarks::ReadRows;
using Modules::UI::UIFlag;

constexpr int kScale = Benchmarks::kActivityScale;

/// Joins `count` pieces made by `piece` with '|'.
template <class Piece>
std::string Joined(int count, Piece piece) {
    // The separator goes before a piece unless it is the first, so three pieces give "1|3|5" and a
    // count of zero gives an empty string. `piece` must return a std::string: with a number, the
    // plus would move the literal's pointer instead of joining text.
    std::string text;
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : "|") + piece(i);
    return text;
}

// Builds three lists of equal length, whose entries at the same index describe one step: index 2
// asks for 5 reservations, at a price of 940, shown as "-5%".
void ScaleDiscount() {
    const int steps = 3 * kScale;
    const std::string thresholds = Joined(steps, [](int i) { return std::to_string(1 + 2 * i); });
    // Thirty steps bring the price down to 990 - 20 * 29 = 410, just above the row's lowest price
    // of 400. One step more would pass below it.
    const std::string prices = Joined(steps, [](int i) { return fmt::format("3,{}", 990 - 20 * i); });
    const std::string texts = Joined(steps, [](int i) { return fmt::format("-{}%", 1 + 2 * i); });
    std::vector<std::string> rows;
    for (int copy = 0; copy < kScale; ++copy) {
        // Only the last copy takes the open activity's id, 19. The others take 100 to 108, so no
        // id repeats. The reservation period spans 2020 to 2099 and buying starts after it, which
        // keeps the window in its reserving stage.
        const uint32_t id = copy + 1 == kScale ? 19 : 100 + copy;
        rows.push_back(
            fmt::format("{};5401;2020-01-01 00:00:00;2099-01-01 00:00:00;2099-01-02 00:00:00;"
                        "2099-02-01 00:00:00;10402,1|10802,1;50402,1|50302,1;{};{};{};3,1000;3,400;"
                        "预约的人越多，价格越低;10402|10802;50402|50302;6001",
                        id, thresholds, prices, texts));
    }
    ReadRows<Config_t_activity_reservediscount>(
        "f_ActivityID;f_RechargeID;f_ReserveStartTime;f_ReserveEndTime;f_BuyStartTime;f_BuyEndTime;f_MaleItems;"
        "f_FemaleItems;f_PrcessNum;f_ProcessPrice;f_ShowDiscount;f_OriginalPrice;f_LowestPrice;"
        "f_DiscountDiscription_old;f_ShowBoy;f_ShowGril;f_AnimID",
        rows);
}

// As with the discount, the three lists must stay equally long, one entry for a tier.
void ScaleAngelBox() {
    const int tiers = 3 * kScale;
    const std::string rates = Joined(tiers, [](int i) { return std::to_string(100 * (i + 1)); });
    const std::string winners = Joined(tiers, [](int i) { return std::to_string(i + 1); });
    // Whole-number division rounds the share down: the third tier shows 33% and the thirtieth 3%.
    const std::string shares = Joined(tiers, [](int i) { return fmt::format("{}%", 100 / (i + 1)); });
    std::vector<std::string> rows;
    for (int copy = 0; copy < kScale; ++copy) {
        const uint32_t id = copy + 1 == kScale ? 23 : 100 + copy;
        // The doubled braces come out of the formatting as a literal {0} and {1}, which stay in
        // the description as placeholders. Single ones would be filled here with the id and the
        // rates.
        rows.push_back(
            fmt::format("{};{};{};{};3;5501;10000;100;2003,1|1,1000;本期中奖人数{{0}}，每人可分得奖池的{{1}};"
                        "2003,1|1,1000;2003,1|1,1000;3,1",
                        id, rates, winners, shares));
    }
    ReadRows<Config_t_activity_angelbox>(
        "f_ActivityID;f_CodeRewardGradient;f_Winners;f_BisectionRatio;"
        "f_PurchaseLimitCount;f_RechargeID;f_BaseGemCount;f_PourIntoGemCount;"
        "f_Reward;f_Dic_old;f_MRewardShow;f_FRewardShow;f_pool",
        rows);
}

BENCHMARK_CAPTURE(OpenScaled, reserveDiscount, UIFlag::ui_activity_discount, ScaleDiscount)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, angelBox, UIFlag::ui_activity_angel, ScaleAngelBox, nullptr, 30.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
