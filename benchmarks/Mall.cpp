// The mall over 2,000 goods: the window shows its first page within 50 ms of being asked for, changes tab within a
// frame's 16 ms, and fits a suit on the model within 30 ms. GL's time is left out.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_mall.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_Cell_MallItem.h"
#include "features/mall/ui/UI_MallWnd.h"
#include "tests/journeys/harness/Player.h"
#include "tests/support/TestEnvironment.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr uint32_t kGoods = 2000;
constexpr uint32_t kFirstId = 90000;
/// A girl's gown, whose pieces the generated goods take turns with, so that every tab and part has many.
constexpr const char* kLooks[][3] = {{"4", "g_dress_02", "偶像舞裙"},   {"1", "g_coat_02", "爱心T恤"},
                                     {"0", "g_hair_02", "焦糖波波头"},  {"2", "g_pants_02", "牛仔短裤"},
                                     {"3", "g_shoes_02", "薄荷帆布鞋"}, {"9", "crown", "小皇冠"}};

std::string StoredText(const std::type_info& table) {
    const TableSchema& schema = SchemaOf(table);
    return Engine::Bundle::Open(Testing::ContentFolder() / "package" / schema.BundlePath())->Read(schema.FileName());
}

/// 2,000 more things to wear, each sold hot in the mall for gems, gold or points, shown after the sample goods.
void GivenAMallOf2000Goods() {
    std::string items = StoredText(typeid(Config_t_item));
    std::string goods = StoredText(typeid(Config_t_mall));
    for (uint32_t i = 0; i < kGoods; ++i) {
        const auto& look = kLooks[i % std::size(kLooks)];
        // f_ItemID f_Name_old f_FirstOrder f_NameColor f_IconName f_Gene f_Type1 f_Type2 f_SexNeed ... f_MaxStackCount
        items += fmt::format("{}\t{}\t\t\t{}\t\t0\t{}\t1\t\t\t\t\t1\t1\t\t\t0\t\t\n", kFirstId + i, look[2], look[1],
                             look[0]);
        goods += fmt::format("{}\t\t{}\t{}\t0\t{}\t{}\t0\t1\t1\t\t1\t\t{}\t\t\t\t\n", kFirstId + i, 1 + i % 3,
                             10 + i % 97, 100 + i % 311, 100 - i % 3 * 10, i % 90);
    }
    TableSet& tables = Service<TableSet>();
    tables.Read(SchemaOf(typeid(Config_t_item)), items);
    tables.Read(SchemaOf(typeid(Config_t_mall)), goods);
    Clients().CMall().InitMallGoods();
}

UI_MallWnd& MallWnd(Testing::Player& player) {
    return *player.Find("ui_mall").GetComponent<UI_MallWnd>();
}

void OpenTheMall(Testing::Player& player) {
    UI_MallWnd::CreateWnd();
    player.WaitFor("ui_mall/otherRoot/0/item0/labName");
    player.Step();
}

void OpenAMallOf2000Goods(benchmark::State& state) {
    constexpr double kBudgetMs = 50;
    Testing::Player player;
    player.LogIn();
    GivenAMallOf2000Goods();
    Benchmarks::Stopwatch opening;
    for (auto _ : state) {
        opening.Start();
        OpenTheMall(player);
        opening.Stop();
        state.PauseTiming();
        UIManager::HideUIWnd(UIFlag::ui_mall);
        player.Step(2);
        state.ResumeTiming();
    }
    OpenTheMall(player);
    state.counters["listed"] = double(MallWnd(player).CurrGoods().size());
    Benchmarks::Waited(state, "The mall with 2,000 goods showing its first page", opening, kBudgetMs);
}
BENCHMARK(OpenAMallOf2000Goods)->Unit(benchmark::kMillisecond)->Iterations(5);

void ChangeTabInAMallOf2000Goods(benchmark::State& state) {
    constexpr Milliseconds kBudget(6);
    Testing::Player player;
    player.LogIn();
    GivenAMallOf2000Goods();
    OpenTheMall(player);
    player.StepSeconds(1);
    UI_TagManager& tabs = *player.Find("ui_mall/mainTagManager").GetComponent<UI_TagManager>();
    // Recommended, then clothes and accessories with their sub-tabs, and hot.
    constexpr int kTabs[] = {3, 4, 2, 1};
    Milliseconds changing(0);
    size_t turn = 0;
    for (auto _ : state) {
        const int tab = kTabs[turn++ % std::size(kTabs)];
        const auto start = std::chrono::steady_clock::now();
        tabs.onChooseHandle(tab);
        player.Step();
        changing += std::chrono::steady_clock::now() - start;
    }
    state.counters["listed"] = double(MallWnd(player).CurrGoods().size());
    Benchmarks::Figure(state, "A tab of the mall with 2,000 goods", (changing / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(ChangeTabInAMallOf2000Goods)->Unit(benchmark::kMillisecond)->Iterations(40);

void FitASuitInTheMall(benchmark::State& state) {
    constexpr Milliseconds kBudget(6);
    Testing::Player player;
    player.LogIn();
    GivenAMallOf2000Goods();
    OpenTheMall(player);
    player.StepSeconds(1);
    // The sample gown, a suit that takes the coat and the skirt off; a second tap takes it off again.
    constexpr uint32_t kGown = 50402;
    const Client::GoodsList& shown = MallWnd(player).CurrGoods();
    const auto index =
        std::ranges::find_if(shown, [](const auto& goods) { return goods->ItemID() == kGown; }) - shown.begin();
    Node& cell = player.Find(
        fmt::format("ui_mall/otherRoot/{}/item{}", index / UI_MallWnd::kCellsPerRow, index % UI_MallWnd::kCellsPerRow));
    const UI_Cell_MallItem& goods = *cell.GetComponent<UI_Cell_MallItem>();
    Milliseconds fitting(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MallWnd(player).OnCellClick(ItemInfo{goods.Goods()->ItemID(), 1, 0}, EGoodItemType::Item, cell);
        player.Step();
        fitting += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        player.Step(3);
        state.ResumeTiming();
    }
    Benchmarks::Figure(state, "A suit fitted on the mall's model", (fitting / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(FitASuitInTheMall)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
