// The sandbox's fishing: where and with what one may start, a point that another member holds, the claim of a fish
// caught by hand, and automatic fishing that ends by itself when the bait has run out.
#include <gmock/gmock.h>

#include "features/fishing/FishingMessages.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Room.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;

// The tests grant this item and then count it, to tell a start that used bait from one that was
// refused.
constexpr uint32_t kBait = 1104;

/// The fishing replies and the base's fishing news that reach a session, each with its first four bytes.
class Heard : public Engine::Object {
public:
    // The handler captures this, so the object must not move after Listen. Messages sent before
    // the call are not recorded.
    void Listen(Session& session) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const auto id = GameMsgType(message.MsgId());
            // The test is on the range of ids from the first fishing message to the last, so the
            // replies need not be listed one by one. It relies on those ids standing together in
            // the enum.
            const bool isFishing =
                id >= GameMsgType::MSG_S2C_Fishing_StartRes && id <= GameMsgType::MSG_S2C_Fishing_SyncAtuoReward;
            // The status news is a room broadcast and not one of the fishing replies, so it is let
            // through by name.
            if (!isFishing && id != GameMsgType::MSG_S2C_UpdateFishingStatus) return;
            // The message is turned into its wire frame, so one piece of code can read the leading
            // field of any type without a cast to each.
            const Platform::Bytes frame = Testing::FrameOf(message);
            uint32_t head = 0;
            // The four bytes after the frame header are joined with the lowest first: 1C 9B 24 00
            // gives 0x249B1C, which is 2399004. A body shorter than four bytes ends the loop early
            // and leaves the upper bytes zero.
            for (size_t i = 0; i < 4 && kFrameHeaderSize + i < frame.size(); ++i)
                head |= uint32_t(frame[kFrameHeaderSize + i]) << (8 * i);
            heard.push_back({id, head});
        }));
    }
    // The number beside the type depends on it: a result code for the replies checked below, the
    // role id for MSG_S2C_UpdateFishingStatus.
    std::vector<std::pair<GameMsgType, uint32_t>> heard;
};

class FishingState : public StoreTest {
protected:
    // Role and session are references to what the game handed out, so a Fisher is of use only
    // within the Run that made it.
    struct Fisher {
        Role& role;
        Session& session;
        Heard heard;
    };

    /// In the club's base, with that much bait.
    static Fisher& InTheBase(Game& game, std::vector<std::unique_ptr<Fisher>>& fishers, const std::string& name,
                             uint32_t bait) {
        Role& role = game.CreateRole(name);
        Session& session = game.OpenSession();
        // The vector holds pointers, so adding a second fisher may move the pointers but not the
        // Fishers. Both the references the tests keep and the address captured by Listen depend on
        // that.
        auto& fisher = fishers.emplace_back(new Fisher{role, session, {}});
        session.Enter(role);
        Clubs& clubs = game.GetStore().Section<Clubs>();
        // The first fisher founds the club and later ones join it, so Stella and Orion share one
        // base and hear each other's news.
        if (clubs.list.empty())
            FoundClub(game, role, "Afterglow", "");
        else
            AddToClub(game, clubs.list.front(), role);
        if (bait) Grant(game, role, {{kBait, bait, 0}});
        Rooms& rooms = game.State<Rooms>();
        // The base is looked up for this session and the result dereferenced at once, so the club
        // must be settled before this line.
        rooms.Move(session, *Rooms::KeeperOf(ERoomType::ERoomType_DanceTroupe)(session, rooms));
        // Listening begins last, after entering and moving, so each record starts with the first
        // fishing request.
        fisher->heard.Listen(session);
        return *fisher;
    }
};

// Each refusal is set up so that one condition alone is missing, and the bait is counted to show
// that refused starts cost nothing.
TEST_F(FishingState, StartsAreRefusedOutsideTheBaseWithoutBaitAtAnUnknownOrTakenPoint) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Fisher>> fishers;
        Fisher& stella = InTheBase(game, fishers, "Stella", 1);
        Fisher& orion = InTheBase(game, fishers, "Orion", 0);

        // Point 1 is free and Orion is in the base, so lack of bait is the reason for 2399004.
        orion.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(1)));
        // Points 0 and 5 both get 2399002, while 2 is accepted. Stella's only bait must survive
        // both refusals, or the third start would fail.
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(0)));
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(5)));
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(2)));
        EXPECT_EQ(CountOf(stella.role, kBait), 0u);
        // Orion gets bait before he tries the point Stella holds, so the answer is 2399003 for the
        // taken point and not 2399004 again.
        Grant(game, orion.role, {{kBait, 1, 0}});
        orion.session.Request(GameMsg_C2S_Fishing_Start::Of(true, uint16_t(2)));
        // Stella stops, which the others hear of and she does not; then the point is Orion's.
        stella.session.Request(GameMsg_C2S_Fishing_Cancel::Of());
        // She is no longer fishing, so the second stop is refused with 2399006 and sends no news
        // to the others.
        stella.session.Request(GameMsg_C2S_Fishing_Cancel::Of());
        orion.session.Request(GameMsg_C2S_Fishing_Start::Of(true, uint16_t(2)));
        // One bait was granted and two starts were tried; had the refused one taken it, the second
        // could not have succeeded.
        EXPECT_EQ(CountOf(orion.role, kBait), 0u);

        using enum GameMsgType;
        // Orion's own replies are mixed with Stella's news: her start, then her stop, each under
        // her role id. The point itself lies beyond the four recorded bytes.
        EXPECT_THAT(orion.heard.heard, ElementsAre(std::pair{MSG_S2C_Fishing_StartRes, 2399004u},
                                                    std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id},
                                                    std::pair{MSG_S2C_Fishing_StartRes, 2399003u},
                                                    std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id},
                                                    std::pair{MSG_S2C_Fishing_StartRes, 0u},
                                                    std::pair{MSG_S2C_UpdateFishingStatus, orion.role.id}));
        // A successful start brings the fisher the reply first and then the same broadcast as the
        // rest of the room.
        EXPECT_THAT(stella.heard.heard, ElementsAre(std::pair{MSG_S2C_Fishing_StartRes, 2399002u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 2399002u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 0u},
                                                     std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id},
                                                     std::pair{MSG_S2C_Fishing_CancelRes, 0u},
                                                     std::pair{MSG_S2C_Fishing_CancelRes, 2399006u},
                                                     std::pair{MSG_S2C_UpdateFishingStatus, orion.role.id}));
        // The room's entry for Orion holds the number of his point, which the broadcast alone
        // would not give to someone entering afterwards.
        EXPECT_EQ(RoomOf(orion.session).Find(orion.role.id)->info.m_nExtendValue, 2u) << "for those who come later";

        Rooms& rooms = game.State<Rooms>();
        rooms.Move(stella.session, rooms.Capital());
        // With bait in the bag and a free point asked for, being in the capital is the only ground
        // left for 2399001.
        Grant(game, stella.role, {{kBait, 1, 0}});
        stella.heard.heard.clear();
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(1)));
        EXPECT_THAT(stella.heard.heard, ElementsAre(std::pair{MSG_S2C_Fishing_StartRes, 2399001u}));
    });
}

// Four claims are made at different stages, and each gets its own answer; two baits are granted
// for the two starts that should succeed.
TEST_F(FishingState, AFishByHandIsClaimedOnceAfterTheFightAndFishingGoesOnAtThePoint) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Fisher>> fishers;
        Fisher& stella = InTheBase(game, fishers, "Stella", 2);
        const auto claim = [&] { stella.session.Request(GameMsg_C2S_Fishing_GetManualReward::Of()); };
        // Nothing has been started, so this claim gets 2399006, the code a stop gets when nobody
        // is fishing.
        claim();
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(3)));
        // A claim made at once is too early and gets 2399008, but it does not lose the fish: the
        // same claim succeeds ten seconds later.
        claim();
        game.Advance(10);
        claim();
        // The fish is already taken, so the answer is 2399007 and not 2399006, as Stella still
        // holds the point.
        claim();
        // Going on at the same point hooks another fish; another point, or automatic fishing, needs a stop first.
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(true, uint16_t(3)));
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(4)));
        // This start passes without a stop in between, so the two refused changes before it left
        // her fishing at point 3.
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(false, uint16_t(3)));
        // Two starts succeeded and two were refused: 2 - 1 - 1 = 0.
        EXPECT_EQ(CountOf(stella.role, kBait), 0u);

        using enum GameMsgType;
        // Eight requests give eight replies, and each of the two successful starts adds its
        // broadcast, ten entries in all.
        EXPECT_THAT(stella.heard.heard, ElementsAre(std::pair{MSG_S2C_Fishing_GetManualRewardRes, 2399006u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 0u},
                                                     std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id},
                                                     std::pair{MSG_S2C_Fishing_GetManualRewardRes, 2399008u},
                                                     std::pair{MSG_S2C_Fishing_GetManualRewardRes, 0u},
                                                     std::pair{MSG_S2C_Fishing_GetManualRewardRes, 2399007u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 2399005u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 2399005u},
                                                     std::pair{MSG_S2C_Fishing_StartRes, 0u},
                                                     std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id}));
    });
}

// After the start no request is sent until fishing has ended, so everything recorded in between is
// the server's own doing.
TEST_F(FishingState, AutomaticFishingTakesABaitACatchAndEndsWhenItRunsOut) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Fisher>> fishers;
        Fisher& stella = InTheBase(game, fishers, "Stella", 2);
        Fisher& orion = InTheBase(game, fishers, "Orion", 0);
        stella.session.Request(GameMsg_C2S_Fishing_Start::Of(true, uint16_t(1)));
        // The start itself takes the first bait, which leaves one for the second catch.
        EXPECT_EQ(CountOf(stella.role, kBait), 1u);
        // Both records are emptied after the start, so its reply and broadcast do not count among
        // the messages checked below.
        stella.heard.heard.clear();
        orion.heard.heard.clear();
        // Time moves in thirty steps of one second instead of one jump, so the catches and the end
        // come about over successive advances.
        for (int second = 0; second < 30; ++second) game.Advance(1);
        using enum GameMsgType;
        // Two catches for two baits, then the news of the own point 0, which is how the fisher learns of the end.
        ASSERT_EQ(stella.heard.heard.size(), 3u);
        // Only the type is compared for the catches; the leading bytes of the reward are left
        // open.
        EXPECT_EQ(stella.heard.heard[0].first, MSG_S2C_Fishing_SyncAtuoReward);
        EXPECT_EQ(stella.heard.heard[1].first, MSG_S2C_Fishing_SyncAtuoReward);
        EXPECT_EQ(stella.heard.heard[2], (std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id}));
        // Orion hears one message, the end. The catches go to the fisher alone.
        EXPECT_THAT(orion.heard.heard, ElementsAre(std::pair{MSG_S2C_UpdateFishingStatus, stella.role.id}));
        // Point 0 in the room's entry means not fishing, so someone who enters now does not see
        // her at point 1.
        EXPECT_EQ(RoomOf(stella.session).Find(stella.role.id)->info.m_nExtendValue, 0u);
        // Fishing has already ended by itself, so a stop is refused as it would be for someone who
        // never began.
        stella.session.Request(GameMsg_C2S_Fishing_Cancel::Of());
        EXPECT_EQ(stella.heard.heard.back(), (std::pair{MSG_S2C_Fishing_CancelRes, 2399006u}));
    });
}

}  // namespace
}  // namespace Sandbox
