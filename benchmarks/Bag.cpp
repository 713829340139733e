// A bag of 5,000 stacks: from the bytes of its sync to a filtered and sorted tab, within 6 ms; and the bag window over
// it, opening with the avatar, the rows and a sorted tab within 50 ms, and scrolling its list within a millisecond a
// frame. GL's time is left out.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ItemMessages.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/EventModule.h"
#include "core/module/ClientModule.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Service.h"
#include "engine/scene/World.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "net/NetworkModule.h"
#include "sandbox/bag/Inventory.h"
#include "tests/journeys/harness/Player.h"
#include "tests/support/TestEnvironment.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::Client;

constexpr uint32_t kPages = 10;
constexpr uint32_t kStacksPerPage = 500;

/// Nothing but clothes, so that one tab has to sort them all.
std::vector<Platform::Bytes> SyncBodies() {
    // The sample table must hold at least one garment, since the stacks below pick theirs by a
    // remainder of this list's size.
    std::vector<uint32_t> clothes;
    for (const Item_t_item& row : Config_t_item::Instance()->Array()) {
        if (ClientItemData::CreateItem(row.f_ItemID)->IsFashion()) clothes.push_back(row.f_ItemID);
    }
    std::vector<Platform::Bytes> bodies;
    for (uint32_t page = 0; page < kPages; ++page) {
        GameMsg_S2C_Item_Sync sync;
        // Ids run on from page to page without a gap: page 0 has 1 to 500, page 9 has 4501 to
        // 5000. No stack therefore replaces another.
        for (uint32_t id = page * kStacksPerPage + 1; id <= (page + 1) * kStacksPerPage; ++id) {
            // The last field scatters the stacks, so they do not arrive in order: ids 1, 2 and 3
            // get 7919, 5831 and 3743. As 10007 is prime and larger than any id, no two stacks
            // share a value. The largest product, 39,595,000, fits in 32 bits.
            sync.m_listItems.push_back({id, clothes[id % clothes.size()], 1, 0, false, id * 7919 % 10007});
        }
        // A whole page has to fit in one frame, which limits kStacksPerPage.
        WriteBuffer buffer(kMaxFrameSize);
        WireWriter{buffer}(sync);
        bodies.emplace_back(buffer.Data().begin(), buffer.Data().end());
    }
    return bodies;
}

// Runs the client's modules without a login, so the role's sex and clothes and an empty set of
// cloth groups are handed over directly. The messages are encoded once, before the loop, and only
// decoding them and what follows is timed.
void SyncFilterAndSortABag(benchmark::State& state) {
    const Testing::TestEnvironment environment;
    EventModule events;
    AppInterface::EventModule = events;
    const World world;
    Service<TableSet>() = TableSet::Load(Testing::ContentFolder() / "package");
    NetworkModule network;
    AppInterface::NetworkModule = network;
    network.Start();
    ClientModule client;
    AppInterface::ClientModule = client;
    client.Start();
    Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Girl, .RoleClothData = {201, 211, 221, 231}});
    Clients().CClothGroups().PushMsgItemSyncClothGroupHandle({});

    ClientItem& bag = Clients().CItem();
    const std::vector<Platform::Bytes> bodies = SyncBodies();
    ItemDataList tab;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        // Each iteration starts from an empty bag; otherwise the later ones would sync onto the
        // 5,000 stacks already there.
        bag.Clear();
        for (const Platform::Bytes& body : bodies) {
            ReadBuffer buffer(body);
            GameMsg_S2C_Item_Sync sync;
            sync.decodeMessage(buffer);
            bag.PushMsgItemSyncHandle(sync);
        }
        bag.GetFilteredBagOfFashion(tab, ItemBagFilter_Fashion::All);
        bag.SortItemsByType(tab, eBagItem1ndSortType::GetTimeSort, eBagItem2ndSortType::HighToLow, kCurrentClothGroup);
        watch.Stop();
    }
    state.counters["listed"] = static_cast<double>(tab.size());
    Benchmarks::Figure(state, "A bag of 5,000 stacks synced, filtered and sorted", watch.MillisecondsEach(state), 6,
                       "ms");
    // The client is cleared while the network, the world and the events it was started with still
    // exist, as they are destroyed only when the function returns.
    client.Clear();
}
BENCHMARK(SyncFilterAndSortABag)->Unit(benchmark::kMillisecond)->Iterations(50);

using namespace Modules::UI;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A garment of which every piece is a stack of its own.
constexpr uint32_t kDress = 50401;
constexpr uint32_t kStacks = kPages * kStacksPerPage;

// The stacks are granted in the login's callback, so no separate sync has to be waited for
// afterwards. One grant of 5,000 pieces fills the bag, because each piece takes a stack.
void LogInWithAFullBag(Testing::Player& player) {
    player.LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{kDress, kStacks}}); });
}

// One login serves all five openings, so the later ones find whatever the first has left loaded.
void OpenABagOf5000Stacks(benchmark::State& state) {
    constexpr double kBudgetMs = 50;
    Testing::Player player;
    LogInWithAFullBag(player);
    Benchmarks::Stopwatch opening;
    for (auto _ : state) {
        opening.Start();
        UI_BagWnd::CreateWnd();
        player.WaitFor("ui_bag/labCurrSort");
        // One more frame after the label appears, so that the work of that frame is counted as
        // well.
        player.Step();
        opening.Stop();
        state.PauseTiming();
        // Hiding the window and the two frames after it are outside both the stopwatch and the
        // benchmark's own time.
        UIManager::HideUIWnd(UIFlag::ui_bag);
        player.Step(2);
        state.ResumeTiming();
    }
    // The loop leaves the window hidden, so it is opened again, untimed, to read how many stacks
    // it lists.
    UI_BagWnd::CreateWnd();
    player.WaitFor("ui_bag/labCurrSort");
    state.counters["listed"] = double(player.Find("ui_bag").GetComponent<UI_BagWnd>()->CurrTagItems().size());
    Benchmarks::Waited(state, "The bag window with 5,000 stacks opened", opening, kBudgetMs);
}
BENCHMARK(OpenABagOf5000Stacks)->Unit(benchmark::kMillisecond)->Iterations(5);

void ScrollABagOf5000Stacks(benchmark::State& state) {
    constexpr Milliseconds kBudget(1);
    Testing::Player player;
    LogInWithAFullBag(player);
    UI_BagWnd::CreateWnd();
    player.WaitFor("ui_bag/labCurrSort");
    // A second of frames passes first, so that what is left of the opening does not fall into the
    // scrolling's time.
    player.StepSeconds(1);
    auto& list = *player.Find("ui_bag/wrapContentHelpTag").GetComponent<UIWrapContentHelper>();
    Milliseconds scrolling(0);
    float value = 0;
    for (auto _ : state) {
        // The bar moves by a hundredth a frame and goes back to the start once it has reached the
        // end, so 200 iterations make nearly two passes. The jump back is timed like any other
        // frame, and is the longest move the list has to make.
        value = value >= 1 ? 0 : value + 0.01f;
        const auto start = std::chrono::steady_clock::now();
        list.SetScrollBarValue(value);
        player.Step();
        scrolling += std::chrono::steady_clock::now() - start;
    }
    state.counters["listed"] = double(player.Find("ui_bag").GetComponent<UI_BagWnd>()->CurrTagItems().size());
    Benchmarks::Figure(state, "A frame of the bag window's list scrolling", (scrolling / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(ScrollABagOf5000Stacks)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
