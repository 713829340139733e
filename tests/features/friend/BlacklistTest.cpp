/*
 * Drives the blacklist through server pushes and checks who is on it, how large it may grow and
 * what it does to the confessions that the family system keeps. The client tests push messages to
 * the processors directly and then read the friend and family systems, which share the blacklist.
 * The wire tests need no client systems and compare encoded bodies with hex.
 */
#include "features/friend/ClientFriend.h"

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_popular_config.h"
#include "features/family/ClientFamily.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Client {
namespace {

using namespace Network;
using Testing::ExpectBody;

class BlacklistClient : public Testing::ClientSystemsTest {
protected:
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static PlayerBaseInfo Player(uint32_t roleId) {
        PlayerBaseInfo player;
        player.m_nRoleID = roleId;
        return player;
    }
};

TEST_F(BlacklistClient, ThePushAddsOrRefreshesAndTheTableSetsTheCapacity) {
    ClientFriend& friends = Clients().CFriend();
    Testing::GivenTable<Common::Config_t_popular_config>({"f_BlackListCount", "0"});
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(3), Player(4)});
    // Player 4 is named a second time, which must not make a second entry: the size below is 2,
    // not 3.
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(4)});
    EXPECT_TRUE(friends.IsInBlackList(3)) << "nobody leaves by a push";
    EXPECT_FALSE(friends.IsInBlackList(5));
    // The list starts with a player who is not blacklisted. A size of 2 shows that GetBlackList
    // replaces what the caller passes in instead of appending to it.
    std::vector<PlayerBaseInfo> list{Player(9)};
    friends.GetBlackList(list);
    EXPECT_EQ(list.size(), 2u);
    // The table row above gives 0, which counts as no capacity, so the limit is 50.
    EXPECT_EQ(friends.MaxBlackListCount, 50) << "a table without a capacity";
}

TEST_F(BlacklistClient, ConfessionsOfBlacklistedPlayersGo) {
    using Messages = OrderedMap<uint32_t, FamilyLoveMessageData>;
    const auto from = [](uint32_t roleId) { return FamilyLoveMessageData{Player(roleId), 0, "hi"}; };
    ClientFamily& family = Clients().CFamily();
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(5)});
    Push<GameMsg_S2C_SyncLoveMessage>(Messages{{3, from(3)}, {4, from(4)}, {5, from(5)}});
    EXPECT_EQ(family.CurrLoveMessageList->size(), 2u) << "a blacklisted sender's never comes in";
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(3)});
    // Player 3 was blacklisted after the confession had come in, so this check has to take it out
    // of the kept list; only the one from player 4 remains.
    family.CheckBlackListByLoveMsg();
    ASSERT_EQ(family.CurrLoveMessageList->size(), 1u);
    EXPECT_EQ(family.CurrLoveMessageList->front().m_PlayerBaseInfo.m_nRoleID, 4u);
}

TEST(BlacklistWire, Layouts) {
    ExpectBody(GameMsg_C2S_AddBlacklist::Of(7u), "07000000");
    ExpectBody(GameMsg_C2S_RemoveBlacklist::Of(7u), "07000000");
    // 18264 is 0x4758, so its low byte 58 comes first.
    ExpectBody(GameMsg_S2C_RemoveBlacklistRes::Of(18264u), "58470000");
    ExpectBody(GameMsg_S2C_NotifyAddBlacklist::Of(2u), "02000000");
}

TEST(BlacklistWire, TheListAndAnAdditionCarryWholeRecords) {
    const PlayerBaseInfo al{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
    const std::string alHex = "11270000 01 02 0301 04 05 06000000 0200 416c";
    // The length before a name counts UTF-8 bytes, not characters: this single character takes
    // three bytes, hence 0300.
    const PlayerBaseInfo other{3, SexType::Boy, 0, 1, 0, 0, 0, "舞"};
    ExpectBody(GameMsg_S2C_SyncBlacklist::Of(std::vector{al, other}),
               "0200" + alHex + "03000000 00 00 0100 00 00 00000000 0300 e8889e");
    ExpectBody(GameMsg_S2C_AddBlacklistRes::Of(0x04030201u, al), "01020304" + alHex);
}

}  // namespace
}  // namespace Modules::Client
