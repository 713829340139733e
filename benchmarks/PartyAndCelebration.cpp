// The dancers' party's windows and the celebration's opening on the sample content with ten times its rows: fifty
// pool rewards and forty wish steps, thirty offers in each of the celebration's shops, sixty buttons on its page.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/ActivityWindows.h"
#include "benchmarks/Figures.h"
#include "data/tables/Config_t_activity_celebration_button_config.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "ui/window/UIFlag.h"

namespace {

using namespace Common;
using Benchmarks::OpenScaled;
using Benchmarks::ReadRows;
using Modules::UI::UIFlag;

// The row counts below are multiples of this, so changing it moves ids, positions and prices along
// with the size of the tables.
constexpr int kScale = Benchmarks::kActivityScale;

// Fills the party's two tables under activity 14. The values in a row follow the order of the
// column names given to ReadRows, so a column added to one must be added to the other at the same
// place. Pool ids start at 0: id 7 gives "14;7;1,107;1,107;10;5".
void ScaleParty() {
    std::vector<std::string> draws;
    for (int id = 0; id < 5 * kScale; ++id)
        draws.push_back(fmt::format("14;{};1,{};1,{};10;5", id, 100 + id, 100 + id));
    ReadRows<Config_t_activity_danceparty_draw>("f_ActivityID;f_Id;f_RewardM;f_RewardF;f_Weight;f_StockCount", draws);
    std::vector<std::string> steps;
    // Wish ids start at 1, unlike the pool's, and the progress a step asks for rises with its id,
    // from 10 at the first to 400 at the fortieth.
    for (int id = 1; id <= 4 * kScale; ++id) steps.push_back(fmt::format("14;{};{};2,10;2,10", id, 10 * id));
    ReadRows<Config_t_activity_danceparty_wish>("f_ActivityID;f_Id;f_WishProgress;f_RewardM;f_RewardF", steps);
}

// Both shops share one table, and their exchange ids both run from 1 to 30, so only the activity
// id tells their offers apart.
void ScaleShops() {
    std::vector<std::string> offers;
    for (const int activity : {20, 21}) {
        // The numbered placeholders let the activity fill both the type and the id column. Limit
        // types alternate, and offers whose id divides by three carry a gift while the rest leave
        // that column empty: id 6 of activity 21 becomes "21;21;6;2002,1;2;1025,20;1;5;1,500".
        for (int id = 1; id <= 3 * kScale; ++id)
            offers.push_back(fmt::format("{0};{0};{1};2002,1;2;{2};{3};5;{4}", activity, id,
                                         activity == 20 ? "1024,10" : "1025,20", 1 + id % 2, id % 3 ? "" : "1,500"));
    }
    ReadRows<Config_t_activity_limitbuy>(
        "f_ActivityType;f_ActivityID;f_ExchangeID;f_ItemID;f_Sex;f_MaterialItem;f_LimitType;f_LimitValue;f_gift",
        offers);
}

void ScalePage() {
    // The buttons lead to the mall, so its offers are scaled along with the page.
    ScaleShops();
    std::vector<std::string> buttons;
    // Buttons lie on a grid of six columns, 120 apart, with rows 30 apart. Id 8 lands at -300 + 2
    // * 120 = -60 and 150 - 1 * 30 = 120. As ids start at 1, the first row holds five buttons and
    // id 60 stands alone on the last, at -150. One button in four names a red-dot type.
    for (int id = 1; id <= 6 * kScale; ++id)
        buttons.push_back(
            fmt::format("{};1;庆典兑换;celebration_btn_exchange;celebration_btn_closed;2;"
                        "ui_activity_celebration_mall|;00:00-24:00;0;23:59:59;2000-01-01 00:00:00;"
                        "2099-01-01 00:00:00;120;80;{}|{}|0;0|-30|0;0|10|0;50|30|0;20;16;暂未开放;{}",
                        id, -300 + (id % 6) * 120, 150 - (id / 6) * 30, id % 4 ? "" : "Celebration_Btn6"));
    ReadRows<Config_t_activity_celebration_button_config>(
        "f_ID;f_Button_Group;f_Text_old;f_Bg;f_Mask;f_Jump_Type;f_Jump_Config;f_Time_Description;f_DayBeginDate;"
        "f_DayEndDate;f_BeginDate;f_EndDate;f_wight;f_hight;f_Pos;f_Data_Pos;f_Title_Pos;f_Rp_Pos;f_TitleFSize;"
        "f_TimeFSize;f_Close_Text_old;f_RpType",
        buttons);
}

BENCHMARK_CAPTURE(OpenScaled, party, UIFlag::ui_activity_singer_party, ScaleParty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// The nullptr fills the place where PyramidBoss.cpp passes its row counter, so that the argument
// after it can be given.
BENCHMARK_CAPTURE(OpenScaled, well, UIFlag::ui_activity_dancer_party_pop, ScaleParty, nullptr, 15.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, shop, UIFlag::ui_activity_celebration_mall, ScaleShops, nullptr, 15.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, points, UIFlag::ui_activity_celebration_exchange, ScaleShops, nullptr, 15.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// Takes ScalePage rather than ScaleShops, since it needs the buttons as well as the offers.
BENCHMARK_CAPTURE(OpenScaled, page, UIFlag::ui_activity_celebration, ScalePage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
