// A bag of 5,000 stacks, from the bytes of its sync to a filtered and sorted tab. The budget is 10 ms.

#include <benchmark/benchmark.h>

#include "core/event/EventModule.h"
#include "core/module/ClientModule.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Service.h"
#include "engine/scene/World.h"
#include "features/bag/ClientClothGroups.h"
#include "features/bag/ClientItem.h"
#include "features/bag/ItemMessages.h"
#include "features/player/ClientPlayer.h"
#include "net/NetworkModule.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Modules;
using namespace Modules::Client;

constexpr uint32_t kPages = 10;
constexpr uint32_t kStacksPerPage = 500;

/// Nothing but clothes, so that one tab has to sort them all.
std::vector<Platform::Bytes> SyncBodies() {
    std::vector<uint32_t> clothes;
    for (const Item_t_item& row : Config_t_item::Instance()->Array()) {
        if (ClientItemData::CreateItem(row.f_ItemID)->IsFashion()) clothes.push_back(row.f_ItemID);
    }
    std::vector<Platform::Bytes> bodies;
    for (uint32_t page = 0; page < kPages; ++page) {
        GameMsg_S2C_Item_Sync sync;
        for (uint32_t id = page * kStacksPerPage + 1; id <= (page + 1) * kStacksPerPage; ++id) {
            sync.m_listItems.push_back({id, clothes[id % clothes.size()], 1, 0, false, id * 7919 % 10007});
        }
        WriteBuffer buffer(kMaxFrameSize);
        WireWriter{buffer}(sync);
        bodies.emplace_back(buffer.Data().begin(), buffer.Data().end());
    }
    return bodies;
}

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
    for (auto _ : state) {
        bag.Clear();
        for (const Platform::Bytes& body : bodies) {
            ReadBuffer buffer(body);
            GameMsg_S2C_Item_Sync sync;
            sync.decodeMessage(buffer);
            bag.PushMsgItemSyncHandle(sync);
        }
        bag.GetFilteredBagOfFashion(tab, ItemBagFilter_Fashion::All);
        bag.SortItemsByType(tab, eBagItem1ndSortType::GetTimeSort, eBagItem2ndSortType::HighToLow, kCurrentClothGroup);
    }
    state.counters["listed"] = static_cast<double>(tab.size());
    client.Clear();
}
BENCHMARK(SyncFilterAndSortABag)->Unit(benchmark::kMillisecond);

}  // namespace
