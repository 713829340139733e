// The group buy's and bingo's windows opening on the sample content with ten times its rows: fifty reward rows of the
// group's five slots, and sixty lines of the bingo board.

#include <benchmark/benchmark.h>

#include "benchmarks/ActivityWindows.h"
#include "benchmarks/Figures.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "ui/window/UIFlag.h"

namespace {

using namespace Common;
using Benchmarks::OpenScaled;
using Benchmarks::ReadRows;
using Modules::UI::UIFlag;

constexpr int kScale = Benchmarks::kActivityScale;

// Each copy repeats f_ID 0 to 4, so at a scale of ten the fifty rows hold ten for each slot, not
// fifty ids of their own.
void ScaleGroupBuy() {
    std::vector<std::string> rows;
    for (int copy = 0; copy < kScale; ++copy) {
        for (int slot = 0; slot < 5; ++slot) rows.push_back(fmt::format("7;{};2,150|1005,2;2,150|1005,2", slot));
    }
    ReadRows<Config_t_activity_groupbuy_reward>("f_ActivityID;f_ID;f_MaleRewards;f_FemaleRewards", rows);
}

// The id runs on through the copies, so no two rows share one. The first copy gives ids 1 to 5 to
// the rows of kLines and 6 to the last row, the second starts at 7, and ten copies end at 60.
void ScaleBingo() {
    static constexpr const char* kLines[] = {"0,1,2,3", "4,5,6,7", "8,9,10,11", "12,13,14,15", "0,4,8,12"};
    std::vector<std::string> rows;
    int id = 1;
    for (int copy = 0; copy < kScale; ++copy) {
        // The first four lines, cells in a row, get reward type 1; the fifth, cells 0, 4, 8 and
        // 12, gets type 2.
        for (int line = 0; line < 5; ++line, ++id)
            rows.push_back(fmt::format("6;{};{};0;{};1,2000;1,2000", id, line < 4 ? 1 : 2, kLines[line]));
        // The type 3 row uses the id that the inner loop left and moves it on for the next copy.
        rows.push_back(fmt::format("6;{};3;0;0,5,10,15;10402,1|3,100|1007,3;50402,1|3,100|1007,3", id++));
    }
    ReadRows<Config_t_activity_bingo_reward>("f_ActivityID;f_ID;f_RewardType;f_Indexes;f_Cells;f_RewardM;f_RewardF",
                                             rows);
}

BENCHMARK_CAPTURE(OpenScaled, groupBuy, UIFlag::ui_activity_group_buying, ScaleGroupBuy, nullptr, 25.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, bingo, UIFlag::ui_activity_bingo, ScaleBingo, nullptr, 25.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
