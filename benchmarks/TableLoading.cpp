// How long start-up spends on the data tables when the item table is as large as a live game's. The budget is 150 ms.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "data/ConfigManager.h"
#include "data/TableSchema.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "tests/support/TestEnvironment.h"
#include "tools/content/framework/BundleWriter.h"

namespace {

using namespace Common;

constexpr uint32_t kItemCount = 50'000;
constexpr std::chrono::duration<double, std::milli> kBudget(150);

std::string LargeItemTable() {
    std::string text =
        "f_ItemID\tf_Name_old\tf_FirstOrder\tf_NameColor\tf_IconName\tf_Gene\tf_Type1\tf_Type2\tf_SexNeed\tf_"
        "BestBefore\t"
        "f_AssignmentType\tf_Assignment\tf_Link\tf_GainPath\tf_MaxStackCount\tf_DecomposeProductID\tf_ExtraSend\t"
        "f_LabelType\tf_LightEffect\tf_Description_old\n";
    // Rows follow the header's twenty columns by position, and an empty cell still needs its tab.
    // The remainders vary the values: item 1000 gets 3 for its order (1000 % 997), 20 for its
    // second type (1000 % 28) and 1 for its sex and label (1000 % 3).
    for (uint32_t id = 1; id <= kItemCount; ++id) {
        text += fmt::format(
            "{0}\t星光舞台礼服{0}号\t{1}\tFFFFFF\ticon_costume_{0}\t\t0\t{2}\t{3}\t\t0\t0\t\t1|5\t1\t20,{1}\t\t{3}\t1\t"
            "为第{0}场演出缝制的礼服，在灯光下会闪闪发亮。\n",
            id, id % 997, id % 28, id % 3);
    }
    return text;
}

void LoadAllTables(benchmark::State& state) {
    const Testing::TemporaryFolder package;
    // The sample's tables are copied before the item bundle is written, so that the large table
    // takes the place of the small one. Without a recursive option, only the files directly in the
    // folder are copied.
    std::filesystem::copy(Testing::ContentFolder() / "package/data", package / "data");
    const TableSchema& items = *FindTable("item");
    Platform::WriteAtomically(package / items.BundlePath(),
                              Content::BundleWriter().Add(items.FileName(), LargeItemTable()).Pack());
    const Testing::TestEnvironment environment(package.Path());
    Engine::Log::SetPrintLevel(Engine::Log::Level::Warning);

    std::optional<Engine::World> world;
    std::chrono::duration<double, std::milli> loading(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Replacing the world destroys the one of the pass before, so each pass loads into a new
        // one. It happens while the timer is paused and before the pass's own clock starts.
        world.emplace();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        ConfigManager::LoadLanguageConfig({});
        ConfigManager::LoadAllConfig({});
        // The first lookup builds the index, which a player waits for too.
        if (!Config_t_item::Instance()->GetConfig(kItemCount)) state.SkipWithError("the last item is missing");
        // The sum covers both loads and the first lookup, and is divided by the number of passes
        // below.
        loading += std::chrono::steady_clock::now() - start;
    }
    Benchmarks::Figure(state, "All tables with 50,000 item rows loaded", (loading / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
