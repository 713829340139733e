// Fishing's messages byte by byte, and what the fishing client system keeps and tells of the local player's fishing.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "features/fishing/ClientFishing.h"
#include "features/fishing/FishingEvents.h"
#include "features/fishing/FishingMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomEvents.h"
#include "features/room/RoomMessages.h"
#include "net/NetworkManager.h"
#include "scene/RoomPlayerInfo.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

// ExpectBody compares the body of a built message with the given hex, where the spaces only part
// the fields. Integers go out low byte first, a bool takes one byte and a list starts with a
// two-byte count. Most wide values here have unlike bytes, so a swapped order or a wrong width
// shows: 0x0102 must become 02 01.
TEST(FishingMessages, MatchTheirBytes) {
    ExpectBody(GameMsg_C2S_Fishing_Start::Of(true, uint16_t(0x0102)), "01 0201");
    ExpectBody(GameMsg_S2C_Fishing_StartRes::Of(0x0A0B0C0Du, false, uint8_t(3), uint16_t(0x0102)),
               "0d0c0b0a 00 03 0201");
    ExpectBody(GameMsg_C2S_Fishing_Cancel::Of(), "");
    ExpectBody(GameMsg_S2C_Fishing_CancelRes::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_Fishing_GetManualReward::Of(), "");
    // Two items give the count 0200, then three four-byte fields for each: 150 is 96000000, 1101
    // is 0x44D and so 4d040000, and -1 is ffffffff, which shows that the last field is signed.
    ExpectBody(GameMsg_S2C_Fishing_GetManualRewardRes::Of(0u, std::vector<ItemInfo>{{1, 150, 0}, {1101, 1, -1}}),
               "00000000 0200 01000000 96000000 00000000 4d040000 01000000 ffffffff");
    // An empty list still writes its count, so the body is two zero bytes and not empty as in the
    // requests without fields.
    ExpectBody(GameMsg_S2C_Fishing_SyncAtuoReward::Of(std::vector<ItemInfo>{}), "0000");
}

}  // namespace
}  // namespace Modules::Network

namespace Modules::Client {
namespace {

using namespace Network;
using namespace Event;
using testing::ElementsAre;
using testing::IsEmpty;

// The first two are members of the room that the fixture pushes; kStranger is in no record, which
// is what the last test relies on.
constexpr uint32_t kSelf = 100, kMate = 200, kStranger = 300;

// Puts the local player and one mate into a dance room and copies each fishing event into a
// vector, so that a test can compare the whole sequence afterwards, including events that should
// not have come.
class FishingClient : public Testing::ClientSystemsTest, public Object {
protected:
    FishingClient() {
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf});
        RoomInfo room{.m_nType = ERoomType::ERoomType_DanceTroupe};
        for (const uint32_t roleId : {kSelf, kMate}) {
            auto player = std::make_shared<RoomPlayerInfo>();
            player->m_nRoleID = roleId;
            room.m_listPlayers.push_back(player);
        }
        // The room arrives through the same message handling as the rest, so that the room data
        // exists before a fishing message looks for a player in it. OwnPoint() reads through
        // SelfInfo() without a null check and so needs kSelf in this list.
        Push<GameMsg_S2C_CreateRoomSuc>(room);
        Events().Subscribe<BeginFishingEventArgs>(
            Bind(this, [this](const BeginFishingEventArgs& e) { begun.push_back({e.Point, e.IsAuto, e.FishID}); }));
        Events().Subscribe<CancelFishingResEventArgs>(Bind(
            this, [this](const CancelFishingResEventArgs& e) { ended.push_back({e.IsServerSend, e.RewardsList}); }));
        Events().Subscribe<SyncAutoRewardEventArgs>(
            Bind(this, [this](const SyncAutoRewardEventArgs& e) { caught.push_back(e.rewardList); }));
        Events().Subscribe<UpdatePlayerFishingStatusEventArgs>(
            Bind(this, [this](const UpdatePlayerFishingStatusEventArgs& e) { others.push_back({e.RoleID, e.Point}); }));
    }

    // Hands a built message straight to the processor registered for its id, in place of a server.
    // No bytes are encoded or decoded on this way; the layouts are checked by the FishingMessages
    // test alone.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static ClientFishing& Fishing() { return Clients().CFishing(); }
    static uint32_t OwnPoint() { return Clients().CRoom().CurrRoomData().SelfInfo()->m_nExtendValue; }

    // Plays one whole exchange: the request, the server's reply with the same mode and point, then
    // a step before the caller looks at the results. A code other than 0 makes the reply a
    // refusal.
    void Start(bool isAuto, uint16_t point, uint8_t fish = 0, uint32_t code = 0) {
        Fishing().SendMsgFishingStart(isAuto, point);
        Push<GameMsg_S2C_Fishing_StartRes>(code, isAuto, fish, point);
        Step();
    }

    struct Begun {
        uint16_t point;
        bool isAuto;
        uint8_t fish;
        // Memberwise equality lets ElementsAre match whole events, so a wrong flag or fish fails
        // as surely as a missing event.
        bool operator==(const Begun&) const = default;
    };
    struct Ended {
        bool isServerSend;
        std::vector<ItemInfo> totals;
        bool operator==(const Ended&) const = default;
    };
    std::vector<Begun> begun;
    std::vector<Ended> ended;
    std::vector<std::vector<ItemInfo>> caught;
    std::vector<std::pair<uint32_t, uint16_t>> others;
};

TEST_F(FishingClient, AutomaticCatchesAreTotalledByItemAndTheEndCarriesThem) {
    Start(true, 3);
    EXPECT_THAT(begun, ElementsAre(Begun{3, true, 0}));
    EXPECT_EQ(OwnPoint(), 3u);
    // Item 1 comes twice within a single push, so the totals must merge inside one list as well as
    // across pushes.
    const std::vector<ItemInfo> first{{1, 150, 0}, {1, 50, 0}, {1101, 1, 3600}};
    Push<GameMsg_S2C_Fishing_SyncAtuoReward>(first);
    // A push without items is still an event for the listeners, yet adds nothing to the totals.
    Push<GameMsg_S2C_Fishing_SyncAtuoReward>(std::vector<ItemInfo>{});
    Push<GameMsg_S2C_Fishing_SyncAtuoReward>(std::vector<ItemInfo>{{1101, 2, 0}});
    EXPECT_THAT(caught, ElementsAre(first, IsEmpty(), ElementsAre(ItemInfo{1101, 2, 0})))
        << "each catch is passed on as it came";
    // Item 1 adds up to 150 + 50 = 200 and item 1101 to 1 + 2 = 3. The last field of 1101 stays
    // 3600 although the later catch carries 0.
    const std::vector<ItemInfo> totals{{1, 200, 0}, {1101, 3, 3600}};
    EXPECT_EQ(Fishing().TotalAutoRewards(), totals);

    // The bait is used up: the server's news of the own point 0 ends it; a non-zero own point changes nothing.
    Push<GameMsg_S2C_UpdateFishingStatus>(kSelf, uint16_t(4));
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(OwnPoint(), 3u);
    Push<GameMsg_S2C_UpdateFishingStatus>(kSelf, uint16_t(0));
    // The flag is true because the server ended the run unasked, and the event carries the totals
    // gathered since the start.
    EXPECT_THAT(ended, ElementsAre(Ended{true, totals}));
    EXPECT_EQ(OwnPoint(), 0u);
    // News of the own role is never told as another player's status, neither for point 4 nor for
    // point 0.
    EXPECT_TRUE(others.empty());

    // The next start forgets the last run's totals, so stopping a run by hand shows none.
    Start(false, 2, 1);
    EXPECT_THAT(Fishing().TotalAutoRewards(), IsEmpty());
    EXPECT_EQ(Fishing().TempFishingPoint(), 2);
    Fishing().SendMsgFishingCancel();
    Push<GameMsg_S2C_Fishing_CancelRes>(0u);
    // After a cancel that the player asked for, the flag is false. The list is empty because the
    // start at point 2 dropped the 200 and 3 of the run before.
    EXPECT_THAT(ended.back(), (Ended{false, {}}));
}

TEST_F(FishingClient, RefusalsChangeNothingAndTheCatchReplyAlwaysAnswers) {
    Start(false, 1, 2);
    // The second start is refused while the first run goes on. Its point 4 must not replace point
    // 1 in the room record or in TempFishingPoint(), and no second begin event may come.
    Start(true, 4, 0, 2399003);
    EXPECT_THAT(begun, ElementsAre(Begun{1, false, 2}));
    EXPECT_EQ(OwnPoint(), 1u);
    EXPECT_EQ(Fishing().TempFishingPoint(), 1);
    Fishing().SendMsgFishingCancel();
    // A refused cancel leaves the player fishing: no end event, and the own point stays 1.
    Push<GameMsg_S2C_Fishing_CancelRes>(2399006u);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(OwnPoint(), 1u);

    // The optional keeps a refusal (no value) apart from a successful reply with a list. The
    // subscriber writes to this local by reference, so no such reply may be pushed after the test
    // body has ended.
    std::vector<std::optional<std::vector<ItemInfo>>> replies;
    Events().Subscribe<GetManualRewardResEventArgs>(
        Bind(this, [&](const GetManualRewardResEventArgs& e) { replies.push_back(e.rewardList); }));
    Fishing().SendMsgFishingGetReward();
    // This refusal carries an item all the same; the event must leave it out, so that a listener
    // cannot show a fish that was not won.
    Push<GameMsg_S2C_Fishing_GetManualRewardRes>(2399008u, std::vector<ItemInfo>{{1, 1, 0}});
    Fishing().SendMsgFishingGetReward();
    Push<GameMsg_S2C_Fishing_GetManualRewardRes>(0u, std::vector<ItemInfo>{{1, 150, 0}});
    // Stops the test here if a reply is missing, since the next lines index both.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[0]) << "a refused catch is a lost fish";
    EXPECT_EQ(replies[1], (std::vector<ItemInfo>{{1, 150, 0}}));
}

TEST_F(FishingClient, OthersFishingIsKeptInTheirRecordsAndStrangersAreIgnored) {
    Push<GameMsg_S2C_UpdateFishingStatus>(kMate, uint16_t(2));
    // The stranger has no record in the room, so this push must raise no event either; the list of
    // others below holds the mate's two changes only.
    Push<GameMsg_S2C_UpdateFishingStatus>(kStranger, uint16_t(3));
    EXPECT_TRUE(Clients().CRoom().CurrRoomData().IsInFishing(kMate));
    // Point 0 means that the mate has stopped. It is told like any other change, but must not end
    // the local player's run, as the last check shows.
    Push<GameMsg_S2C_UpdateFishingStatus>(kMate, uint16_t(0));
    EXPECT_FALSE(Clients().CRoom().CurrRoomData().IsInFishing(kMate));
    EXPECT_THAT(others, ElementsAre(std::pair{kMate, uint16_t(2)}, std::pair{kMate, uint16_t(0)}));
    EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace Modules::Client
