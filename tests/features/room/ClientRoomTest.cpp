/*
 * Checks how the room client turns server pushes into room state and events. Push hands a ready
 * message to its registered processor, ClientRoom updates the current room data, and the test
 * reads that data or the list of events heard. Enter starts a room of a given type, and most tests
 * need it first, because without a room pushes are ignored. The order of events matters as much as
 * their number, and what a bad push must not do is checked in both state and events.
 */
#include "features/room/ClientRoom.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "features/room/ui/UI_EnterRoomPwd.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::Client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ERoomType;
using enum ERoomRoleState;
using enum ERoomQuitType;

/// The player at position n has this id plus n. The first is the local player, and the host.
constexpr uint32_t kSelf = 100;
// An action done alone, sent with partner 0; it does not show up in the room's action list.
constexpr uint32_t kWave = 6002;
// An action for two, held in the list until it ends or one of the pair leaves or starts another.
constexpr uint32_t kWaltz = 6007;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

RoomPlayerInfo PlayerAt(int16_t pos) {
    RoomPlayerInfo player;
    player.m_nRoleID = kSelf + pos;
    player.m_nRoomPos = pos;
    player.m_bHost = pos == 0;
    player.m_nRoleState = ERoomRoleState_Wait;
    return player;
}

class RoomClient : public Testing::ClientSystemsTest {
protected:
    // The role id has to be set before a room is entered, so that the room can tell which of its
    // players is the local one.
    RoomClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    static ClientRoomData& Room() { return Clients().CRoom().CurrRoomData(); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static void Enter(ERoomType type, const std::vector<int16_t>& positions) {
        // Seats 0, 1 and 3 are open and 2 is closed; position 4 lies past the end of the list.
        // Players may still be placed there, as the tests of leaving and of actions do.
        RoomInfo info{.m_nType = type, .m_listPosOpened = {true, true, false, true}};
        for (const int16_t pos : positions)
            info.m_listPlayers.push_back(std::make_shared<RoomPlayerInfo>(PlayerAt(pos)));
        Push<GameMsg_S2C_CreateRoomSuc>(info);
    }

    static std::vector<int> Positions() {
        std::vector<int> positions;
        for (const auto& player : Room().AllPlayer()) positions.push_back(player->m_nRoomPos);
        return positions;
    }

    // Notes a name for each event of this type, in order of arrival. Entering a room may raise
    // events of its own, so tests that expect an exact list mostly subscribe after Enter.
    template <class Args>
    void Hear(const std::string& name) {
        Events().Subscribe<Args>(Unowned([this, name] { heard.push_back(name); }));
    }

    std::vector<std::string> heard;
};

TEST_F(RoomClient, WithoutARoomNothingChanges) {
    Push<GameMsg_S2C_NotifyEnterPlayer>(PlayerAt(0));
    Push<GameMsg_S2C_ChangeRoomInfoSuc>("name", "", true);
    // Called on the data directly, so the data itself has to refuse an action when there is no
    // room, not just the handler of the push.
    Room().SetAcionInfo({1, 2, kWaltz});
    EXPECT_FALSE(Room().IsInRoom() || Room().SelfInfo() || Room().HasPwd() || Room().IsOpenPos(0));
    EXPECT_THAT(Room().ActionList(), IsEmpty());
    EXPECT_TRUE(Clients().CRoom().IsInTargetRoom(SceneType::None));
}

TEST_F(RoomClient, LeavingRenumbersOnlyWhereThereAreNoSeats) {
    const std::pair<ERoomType, std::vector<int>> cases[] = {
        {ERoomType_Pet, {0, 1, 2}}, {ERoomType_Common, {0, 1, 4}}, {ERoomType_Party, {0, 1, 4}}};
    for (const auto& [type, expected] : cases) {
        Enter(type, {0, 1, 3, 4});
        Push<GameMsg_S2C_NotifyExecuteAction>(ExecuteActionInfo{kSelf + 1, kSelf + 3, kWaltz});
        Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType_Active, int16_t{3}, ERoomRoleState_Ready, int16_t{0}, "");
        EXPECT_EQ(Positions(), expected);
        // The partner at position 3 has gone, so the waltz is over for the one who stays as well.
        EXPECT_FALSE(Room().IsInAction(kSelf + 1));
    }
}

TEST_F(RoomClient, ALeavingHostIsReplacedOnlyInACommonRoom) {
    Hear<ChangeRoomHostResEventArgs>("host");
    Hear<ScenePlayerChangeEventArgs>("left");
    for (const ERoomType type : {ERoomType_Party, ERoomType_Common}) {
        Enter(type, {0, 1});
        Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType_Active, int16_t{0}, ERoomRoleState_Ready, int16_t{1}, "pw");
    }
    // The party gives the first "left" and the common room the other two. There the new host is
    // announced before the departure, so listeners to "left" already find a host in place.
    EXPECT_THAT(heard, ElementsAre("left", "host", "left"));
    EXPECT_TRUE(Room().GetPlayerByPos(1)->m_bHost && Room().IsAllReady());
    EXPECT_EQ(Room().RoomPwd(), "pw");
}

TEST_F(RoomClient, SeatsAndThePartyStage) {
    Enter(ERoomType_Party, {1});
    int16_t free = -1;
    // One position below the range, one closed seat and one past the end of the list; each must
    // answer false instead of reading outside the list.
    EXPECT_FALSE(Room().IsOpenPos(-1) || Room().IsOpenPos(2) || Room().IsOpenPos(4));
    EXPECT_TRUE(Room().GetOneShowAvatarPos(free));
    // Seat 0 is open and empty too, yet it is not offered. Once seat 3 closes nothing is left, and
    // the position is set to 0, so a caller has to go by the returned bool and not by the number.
    EXPECT_EQ(free, 3);
    Push<GameMsg_S2C_SyncChangeRoomPosState>(int16_t{3}, false);
    EXPECT_FALSE(Room().GetOneShowAvatarPos(free));
    EXPECT_EQ(free, 0);

    std::vector<bool> onStage;
    Events().Subscribe<ScenePlayerChangeEventArgs>(
        Unowned([&](const ScenePlayerChangeEventArgs& event) { onStage.push_back(event.IsEnter); }));
    // The stage ends at position 7: going from 1 to 8 counts as leaving it, and from 8 to 7 as
    // entering again.
    for (const int16_t pos : {8, 7}) Push<GameMsg_S2C_SyncChangePlayerPos>(kSelf + 1, pos);
    EXPECT_THAT(onStage, ElementsAre(false, true));
}

TEST_F(RoomClient, ANewActionEndsThoseOfBothPlayersAndCarriesThePartnerAlong) {
    Enter(ERoomType_MainScene, {1, 2, 3, 4});
    // Its two players come from different pairs, 1 with 2 and 3 with 4, so starting it has to end
    // both earlier waltzes. The wave of player 1 afterwards touches neither of its players and
    // leaves it alone.
    const ExecuteActionInfo last{kSelf + 2, kSelf + 3, kWaltz};
    for (const ExecuteActionInfo& action :
         {{kSelf + 1, kSelf + 2, kWaltz}, {kSelf + 3, kSelf + 4, kWaltz}, last, {kSelf + 1, 0, kWave}}) {
        Push<GameMsg_S2C_NotifyExecuteAction>(action);
    }
    EXPECT_THAT(Room().ActionList(), ElementsAre(last));

    // The push names player 2 alone, but player 3 is the waltz partner and must end up at the same
    // place and angle.
    Push<GameMsg_S2C_NotifyPlayerMoveTo>(PlayerPositions{{kSelf + 2, {1, 0, 2, 45}}});
    EXPECT_EQ(Room().GetPlayerByPos(3)->m_position, (PlayerPosition{1, 0, 2, 45}));
    Push<GameMsg_S2C_NotifyEndAction>(last);
    EXPECT_THAT(Room().ActionList(), IsEmpty());
}

TEST_F(RoomClient, BadPushesAreLoggedAndChangeNothing) {
    Enter(ERoomType_Common, {0, 1});
    Hear<SyncRoomRoleInfoEventArgs>("info");
    Hear<ScenePlayerChangeEventArgs>("left");
    Hear<ChangeRoomHostResEventArgs>("host");
    Hear<SyncExecuteActionEventArgs>("action");
    Hear<UpdateShowLoveInfoEventArgs>("marker");

    Push<GameMsg_S2C_UpdateRoomRoleName>(999u, "Nobody");
    EXPECT_TRUE(log.TakeWarning("player 999"));
    Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType_Active, int16_t{5}, ERoomRoleState_Ready, int16_t{1}, "");
    // The new host's position is empty, so the change is refused as a whole. Taking the mark from
    // position 0 first would leave the room without a host.
    Push<GameMsg_S2C_ChangeRoomHostSuc>(int16_t{0}, ERoomRoleState_Wait, int16_t{5}, ERoomRoleState_Ready, "pw");
    EXPECT_TRUE(log.TakeWarning("position 5"));
    Push<GameMsg_S2C_SyncChangeRoomPosState>(int16_t{-1}, true);
    EXPECT_TRUE(log.TakeWarning("seat -1"));
    Push<GameMsg_S2C_NotifyExecuteAction>(ExecuteActionInfo{kSelf, 0, 1});
    EXPECT_TRUE(log.TakeWarning("action 1"));
    // One bad component is enough to refuse the whole position: the three good ones are not stored
    // either, and the player stays at the default place.
    Push<GameMsg_S2C_NotifyPlayerMoveTo>(PlayerPositions{{kSelf + 1, {1, 1, 1, kNan}}});
    Push<GameMsg_S2C_UpdateShowLoveInfo>(ShowLoveInfo{kNan});
    EXPECT_TRUE(log.TakeWarning("not finite"));

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Positions(), ElementsAre(0, 1));
    EXPECT_TRUE(Room().SelfInfo()->m_bHost);
    EXPECT_EQ(Room().GetPlayerByPos(1)->m_position, PlayerPosition());
}

// An invitation or a friend's room may ask for a password as well as a room of the lobby.
TEST_F(RoomClient, ThePasswordPromptAsksForTheRoomOfTheLastEnterRequest) {
    // Sending the request already stores the type and id for the prompt, before any answer comes.
    // The second request replaces both, even though it brings a password along.
    Clients().CRoom().SendMsgEnterRoom(ERoomType_Party, 42, "");
    EXPECT_EQ(UI::UI_EnterRoomPwd::RoomID(), 42u);
    EXPECT_EQ(UI::UI_EnterRoomPwd::RoomType(), ERoomType_Party);
    Clients().CRoom().SendMsgEnterRoom(ERoomType_Common, 7, "1234");
    EXPECT_EQ(UI::UI_EnterRoomPwd::RoomID(), 7u);
    EXPECT_EQ(UI::UI_EnterRoomPwd::RoomType(), ERoomType_Common);
}

TEST_F(RoomClient, APlayerWhoEntersTwiceLeavesNoGhost) {
    Enter(ERoomType_Common, {0, 1});
    RoomPlayerInfo again = PlayerAt(1);
    again.m_nRoomPos = 3;
    // The same role id arrives in another seat. The entry at seat 1 has to go, because the later
    // departure names seat 3 and would leave the old entry behind for good.
    Push<GameMsg_S2C_NotifyEnterPlayer>(again);
    EXPECT_TRUE(log.TakeWarning("twice"));
    Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType_Active, int16_t{3}, ERoomRoleState_Ready, int16_t{0}, "");
    EXPECT_THAT(Positions(), ElementsAre(0));
}

TEST_F(RoomClient, NoChangeOfAPetIsLost) {
    Enter(ERoomType_MainScene, {0});
    Hear<UpdateRoomPetCarriedEventArgs>("pet");
    Hear<UpdateRoomPetNameEventArgs>("name");
    Hear<UpdateRoomPetSkillEventArgs>("skill");
    Hear<UpdateRoomPetStarEventArgs>("star");
    const auto self = Room().SelfInfo();

    // The first pet raises "pet" alone, though its star and name are new too. Further pushes for
    // the same pet id raise one event for each value that differs.
    Push<GameMsg_S2C_UpdateCarriedSprite>(kSelf, uint8_t{1}, uint8_t{1}, "Bun");
    Push<GameMsg_S2C_UpdateSpriteState>(kSelf, uint8_t{2}, PetClothSkillType::Mount);
    EXPECT_EQ(self->m_nSpriteStarLv, 2);
    // The first round changes the name and the star, from 2 to 3; the second changes nothing and
    // must stay silent.
    for (int repeat = 0; repeat < 2; ++repeat)
        Push<GameMsg_S2C_UpdateCarriedSprite>(kSelf, uint8_t{1}, uint8_t{3}, "Bunny");
    EXPECT_EQ(self->m_nSpriteStarLv, 3);
    EXPECT_THAT(heard, ElementsAre("pet", "skill", "star", "name", "star"));

    // Another pet id means another pet, so the Mount skill of the previous one must not carry
    // over.
    Push<GameMsg_S2C_UpdateCarriedSprite>(kSelf, uint8_t{2}, uint8_t{3}, "Kit");
    EXPECT_EQ(self->m_nSpriteClothSkill, PetClothSkillType::None);
}

TEST_F(RoomClient, TheOldestMarkerMakesWay) {
    Enter(ERoomType_MainScene, {0});
    Clients().CRoom().ShowLoveMaxCount = 2;
    Hear<UpdateShowLoveInfoEventArgs>("added");
    Hear<RemoveShowLoveInfoEventArgs>("removed");
    for (const float x : {1.f, 2.f, 3.f}) Push<GameMsg_S2C_UpdateShowLoveInfo>(ShowLoveInfo{x});
    // The third marker is announced before the first is removed, so listeners may briefly hold one
    // more than the limit of two.
    EXPECT_THAT(heard, ElementsAre("added", "added", "added", "removed"));
    EXPECT_THAT(Room().AllShowLoveInfo(), ElementsAre(ShowLoveInfo{2}, ShowLoveInfo{3}));
}

TEST_F(RoomClient, ChestsStayUntilAClubRoomAndEggsUntilAnyRoom) {
    ClientRoom& rooms = Clients().CRoom();
    Hear<SyncToolChestRefreshPointEventArgs>("chests");
    Hear<RemoveEggPointEventArgs>("egg gone");
    Push<GameMsg_S2C_SyncToolChestRefreshPoint>(PickUpPoints{{4, 1}, {5, 1}});
    // Point 4 is known already, so this push raises no event and the chest there keeps id 1
    // instead of 2.
    Push<GameMsg_S2C_SyncToolChestRefreshPoint>(PickUpPoints{{4, 2}});
    Push<GameMsg_S2C_SyncSpriteEggRefreshPoint>(PickUpPoints{{1, 1}, {2, 1}});
    // Point 1 has an egg and raises the event; point 9 has none and passes silently.
    for (const uint16_t point : {1, 9}) Push<GameMsg_S2C_NotifyRemoveSpriteEggPoint>(point);
    // Picking up the chest at point 5 removes it, which is why one chest is left below. FireNow
    // runs the handlers before it returns.
    Events().FireNow(nullptr, PickYachtToolChestResEventArgs::Create(rooms.GetToolChestDataByPoint(5)));
    EXPECT_THAT(heard, ElementsAre("chests", "egg gone"));

    Enter(ERoomType_MainScene, {0});
    EXPECT_TRUE(rooms.AllEggPoint().empty());
    ASSERT_EQ(rooms.YachtRefreshPoint().size(), 1u);
    EXPECT_EQ(rooms.GetToolChestDataByPoint(4)->toolChestId, 1);
    // Entering the main scene cleared the eggs but left the chest; this type of room clears the
    // chests as well.
    Enter(ERoomType_DanceTroupe, {0});
    EXPECT_TRUE(rooms.YachtRefreshPoint().empty());
}

}  // namespace
}  // namespace Modules::Client
