#include "features/attainment/ClientAttainment.h"

#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_title.h"
#include "features/player/ClientPlayer.h"
#include "features/room/RoomEvents.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;

constexpr uint32_t kSelf = 100;

class AttainmentClient : public Testing::ClientSystemsTest {
protected:
    AttainmentClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static std::vector<std::pair<uint16_t, ETitleStatus>> Listed(bool owned, bool unowned) {
        std::vector<TitleData> list{{nullptr, ETitleStatus::Max}};
        Clients().CAttainment().GetAllTitle(list, owned, unowned);
        std::vector<std::pair<uint16_t, ETitleStatus>> shown;
        for (const TitleData& title : list) shown.emplace_back(title.config->f_TitleID, title.titleStatus);
        return shown;
    }
};

TEST_F(AttainmentClient, TheListPutsTheWornTitleFirstThenTheOwnedThenTheRestEachBySortWeight) {
    Testing::GivenTable<Common::Config_t_title>(
        {"f_TitleID;f_TitleName_old;f_SortWeight", "1;a;5", "2;b;1", "3;c;3", "4;d;2", "5;e;9"});
    Push<GameMsg_S2C_Title_Update>(uint16_t(5), std::vector<TitleInfo>{{1, 0}, {3, 0}, {5, 0}});
    using enum ETitleStatus;
    EXPECT_THAT(Listed(true, true), ElementsAre(std::pair(uint16_t(5), Equiped), std::pair(uint16_t(3), UnEquiped),
                                                std::pair(uint16_t(1), UnEquiped), std::pair(uint16_t(2), NotGod),
                                                std::pair(uint16_t(4), NotGod)));
    EXPECT_THAT(Listed(true, false), ElementsAre(std::pair(uint16_t(5), Equiped), std::pair(uint16_t(3), UnEquiped),
                                                 std::pair(uint16_t(1), UnEquiped)));
    EXPECT_THAT(Listed(false, true), ElementsAre(std::pair(uint16_t(2), NotGod), std::pair(uint16_t(4), NotGod)));
    EXPECT_TRUE(Listed(false, false).empty());
    EXPECT_EQ(Clients().CAttainment().OwnedTitleCount(), 3u);
}

TEST_F(AttainmentClient, TitlesGainedAfterTheMainScreenShowedAreNewUntilLookedAt) {
    ClientAttainment& titles = Clients().CAttainment();
    // Only the title dots count in the attainment tree here.
    const auto dots = [] { return Clients().CRedPoint().RootNum(SystemType::AttainmentSystem); };
    Push<GameMsg_S2C_Title_Update>(uint16_t(0), std::vector<TitleInfo>{{1, 0}});
    EXPECT_TRUE(titles.newTitleList.empty()) << "the login's titles are not news";

    titles.IsTipsNewTitle = true;
    Push<GameMsg_S2C_Title_Update>(uint16_t(0), std::vector<TitleInfo>{{1, 0}, {2, 500}});
    EXPECT_THAT(titles.newTitleList, ElementsAre(2));
    EXPECT_EQ(dots(), 1u);
    EXPECT_EQ(titles.GetTitleInfoById(2)->m_nExpireTime, 500u);

    titles.RemoveNewTitle(2);
    EXPECT_TRUE(titles.newTitleList.empty());
    EXPECT_EQ(dots(), 0u);
}

TEST_F(AttainmentClient, RemovingTheWornTitleTakesItOffAndTellsTheScene) {
    ClientAttainment& titles = Clients().CAttainment();
    titles.IsTipsNewTitle = true;
    Push<GameMsg_S2C_Title_Update>(uint16_t(2), std::vector<TitleInfo>{{1, 0}, {2, 500}});
    std::vector<std::pair<uint32_t, uint16_t>> told;
    Object listener;
    Events().Subscribe<Event::SyncChangeEquipedTitleEventArgs>(Bind(
        &listener,
        [&](const Event::SyncChangeEquipedTitleEventArgs& event) { told.emplace_back(event.RoleID, event.TitleID); }));
    Push<GameMsg_S2C_Title_Remove>(std::vector<uint16_t>{2});
    EXPECT_EQ(titles.EquipTitle, 0u);
    EXPECT_FALSE(titles.IsOwnedTitle(2));
    EXPECT_THAT(titles.newTitleList, ElementsAre(1)) << "the removed title lost its dot";
    EXPECT_THAT(told, ElementsAre(std::pair(kSelf, uint16_t(0))));
}

TEST(TitleWire, Layouts) {
    ExpectBody(GameMsg_C2S_Title_Equip::Of(uint16_t(3)), "0300");
    ExpectBody(GameMsg_S2C_Title_Remove::Of(std::vector<uint16_t>{2, 5}), "0200 0200 0500");
    ExpectBody(GameMsg_S2C_Title_EquipRes::Of(56402u), "52dc0000");
}

}  // namespace
}  // namespace Modules::Client
