// The sandbox's party rooms: who sits where, what each may ask, gifts and their value, and the room that waits for its
// owner.
#include <gmock/gmock.h>

#include "features/party/PartyMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::ElementsAre;

// The skin that Settings gives a room; the host may use it, while 60002 draws 541005. In the gift
// test one rose is worth 10 to its receiver, since two bring 20.
constexpr int32_t kHall = 60001;
constexpr uint32_t kRose = 4001;

/// What reaches a session, by message id, and the first field of each message that has one.
class Heard : public Engine::Object {
public:
    void Listen(Session& session) {
        // The handler writes through this, so a Heard must stay at one address while its session
        // sends. Join keeps that by holding each Player on the heap.
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            const Platform::Bytes frame = Testing::FrameOf(message);
            uint32_t first = 0;
            // A body shorter than four bytes is recorded as 0, so a 0 in firsts can mean success,
            // a zero field or no field at all.
            if (frame.size() >= kFrameHeaderSize + 4) {
                const size_t at = kFrameHeaderSize;
                // The four bytes are read as one little-endian number: 4B 41 08 00 becomes 541003.
                // The top byte is widened to unsigned before its shift, so a set high bit never
                // lands in a signed int.
                first = frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 | uint32_t(frame[at + 3]) << 24;
            }
            ids.push_back(GameMsgType(message.MsgId()));
            firsts[GameMsgType(message.MsgId())].push_back(first);
        }));
    }
    // Not const, because indexing the map adds an empty list for an id that was never heard. A
    // test that expects codes then fails on the empty list instead of on a lookup.
    std::vector<uint32_t> Codes(GameMsgType id) { return firsts[id]; }
    size_t Count(GameMsgType id) const { return std::ranges::count(ids, id); }

    std::vector<GameMsgType> ids;
    std::map<GameMsgType, std::vector<uint32_t>> firsts;
};

class PartyRooms : public StoreTest {
protected:
    // The references point at what the game owns, so a Player is of use only inside the Run
    // callback that made it.
    struct Player {
        Role& role;
        Session& session;
        Heard heard;
    };

    // Seats nobody in a party; it only brings a new role online. The returned reference stays good
    // while more players join, because the vector moves its pointers and not the players they own.
    static Player& Join(Game& game, std::vector<std::unique_ptr<Player>>& players, const std::string& name) {
        game.State<Company>().isExpected = false;
        Role& role = game.CreateRole(name);
        Session& session = game.OpenSession();
        auto& player = players.emplace_back(new Player{role, session, {}});
        // Listening starts before Enter, so whatever the entry itself sends is recorded too.
        player->heard.Listen(session);
        session.Enter(role);
        return *player;
    }

    // Settings that pass once the name is acceptable. Tests copy them and change one field, so
    // that a refusal has a single cause. With m_bSendGift set, opening the room costs a permit.
    static CreatePartyInfo Settings(const std::string& name) {
        return {.m_strName = name, .m_strDeclaration = "0_1", .m_nRoomSkin = kHall, .m_bSendGift = true};
    }

    // Reads the seat from the server's own member record, not from a message. The role must have
    // an open session, as the result of SessionOf is dereferenced. Seat 0 is the host's, and the
    // audience begins at 8.
    static int16_t PosOf(Game& game, const Role& role) { return MemberOf(*game.SessionOf(role.id)).info.m_nRoomPos; }
};

TEST_F(PartyRooms, OpeningTakesAPermitAndOnlyOneRoomEach) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        using enum GameMsgType;
        // Counted before the requests, because the test relies on the stock a new role starts with
        // and does not set it.
        const uint32_t permits = CountOf(stella.role, 4000);
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("")));
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("A name far too long here")));
        // The name is a good one here, so the skin alone can be the reason for the refusal.
        CreatePartyInfo locked = Settings("Glow");
        locked.m_nRoomSkin = 60002;
        stella.session.Request(GameMsg_C2S_CreateParty::Of(locked));
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("Glow")));
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("Again")));
        // One code for each request, in order: the empty name, the 24-character name, the skin she
        // may not use, the room that opens, and a second room while she still has the first.
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_Party_CreatePartyRes), ElementsAre(541003, 541003, 541005, 0u, 541002));
        EXPECT_EQ(CountOf(stella.role, 4000), permits - 1) << "only the room that opened cost one";

        // The room's party comes before the room itself, with the host on the first seat.
        const auto& ids = stella.heard.ids;
        // The search for the room's success message starts from this point, so a success sent only
        // before the party's info would not be found. The assertion stops the test here if the
        // info never came.
        const auto enter = std::ranges::find(ids, MSG_S2C_Party_SyncEnterPartyRoomInfo);
        ASSERT_NE(enter, ids.end());
        EXPECT_NE(std::find(enter, ids.end(), MSG_S2C_CreateRoomSuc), ids.end());
        EXPECT_EQ(PosOf(game, stella.role), 0);
    });
}

TEST_F(PartyRooms, ARoomWithoutGiftsNeedsNoPermit) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        // Empties the stock of permits whatever its size, so the first request below must fail for
        // want of one.
        std::ignore = Take(game, stella.role, {{4000, CountOf(stella.role, 4000)}});
        CreatePartyInfo gifted = Settings("Glow");
        CreatePartyInfo plain = Settings("Glow");
        plain.m_bSendGift = false;
        using enum GameMsgType;
        // This must leave no room behind when it is refused, or the next request would be answered
        // with 541002 instead of 0.
        stella.session.Request(GameMsg_C2S_CreateParty::Of(gifted));
        stella.session.Request(GameMsg_C2S_CreateParty::Of(plain));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_Party_CreatePartyRes), ElementsAre(541007u, 0u));
        // Stops here if no party opened, so that DescribeParty is not run on some other kind of
        // room.
        ASSERT_TRUE(RoomOf(stella.session).IsParty());
        RoomBriefInfo brief;
        DescribeParty(game, RoomOf(stella.session), brief);
        EXPECT_FALSE(brief.m_bOpenGift);
    });
}

TEST_F(PartyRooms, GuestsComeInAsAudienceAndTakeAndLeaveSeats) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        Player& vega = Join(game, players, "Vega");
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("Glow")));
        const uint32_t roomId = RoomOf(stella.session).id;
        // The order matters: Orion enters first and gets audience place 8, then Vega gets 9.
        for (Player* guest : {&orion, &vega})
            guest->session.Request(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Party, roomId, ""));
        EXPECT_EQ(PosOf(game, orion.role), 8);
        EXPECT_EQ(PosOf(game, vega.role), 9);

        using enum GameMsgType;
        // Three requests, two refusals with the same code: seat 0 belongs to the host, seat 3 is
        // free for Orion, and by Vega's turn seat 3 is taken.
        orion.session.Request(GameMsg_C2S_ChangePlayerPos::Of(orion.role.id, int16_t{0}));
        orion.session.Request(GameMsg_C2S_ChangePlayerPos::Of(orion.role.id, int16_t{3}));
        vega.session.Request(GameMsg_C2S_ChangePlayerPos::Of(vega.role.id, int16_t{3}));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_ChangePlayerPosRes), ElementsAre(512013u, 0u))
            << "the host's seat is hers";
        EXPECT_THAT(vega.heard.Codes(MSG_S2C_ChangePlayerPosRes), ElementsAre(512013u));
        EXPECT_EQ(PosOf(game, orion.role), 3);

        // Down to the audience takes the first free place there, not the one asked for.
        orion.session.Request(GameMsg_C2S_ChangePlayerPos::Of(orion.role.id, int16_t{8}));
        // Orion's old place 8 fell empty with the move up to seat 3, and Vega still holds 9, so 8
        // is the first free one.
        EXPECT_EQ(PosOf(game, orion.role), 8);
        // The message names whom to move, not who asks. Here the sender is the host and the role
        // is Vega's, who goes from 9 to 1.
        stella.session.Request(GameMsg_C2S_ChangePlayerPos::Of(vega.role.id, int16_t{1}));
        EXPECT_EQ(PosOf(game, vega.role), 1) << "the host seats a guest";
    });
}

TEST_F(PartyRooms, NobodyGiftsThemselvesAndAGiftRaisesTheReceiversValues) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("Glow")));
        orion.session.Request(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Party, RoomOf(stella.session).id, ""));
        using enum GameMsgType;
        const uint32_t roses = CountOf(orion.role, kRose);
        // The three gifts fail on the receiver, fail on an unknown gift id, and then go through.
        // Only the last may touch the roses, which is why the count below falls by exactly two.
        orion.session.Request(GameMsg_C2S_SendRewardGift::Of(orion.role.id, kRose, uint16_t{1}));
        orion.session.Request(GameMsg_C2S_SendRewardGift::Of(stella.role.id, 9999u, uint16_t{1}));
        orion.session.Request(GameMsg_C2S_SendRewardGift::Of(stella.role.id, kRose, uint16_t{2}));
        EXPECT_THAT(orion.heard.Codes(MSG_S2C_Party_SendGiftRes), ElementsAre(541016u, 541015u, 0u));
        EXPECT_EQ(CountOf(orion.role, kRose), roses - 2);
        EXPECT_EQ(stella.role.Section<PartyRole>().currentGiftValue, 20u);
        using enum ERankingType;
        EXPECT_EQ(RankScoreOf(game, stella.role, ERankingType_GiftValue, ERankingDetailType::ERankingDetailType_Day),
                  20u)
            << "the charm board counts a party gift";
        // The same gift scores for the giver on another board, which rises by 2 for the two roses
        // and not by their value of 20.
        EXPECT_EQ(RankScoreOf(game, orion.role, ERankingType_GoldMaster, ERankingDetailType::ERankingDetailType_Day),
                  2u);
        // The counts of one also show that the two refused gifts sent no such messages.
        EXPECT_EQ(stella.heard.Count(MSG_S2C_Party_UpdateGiftValue), 1u);
        EXPECT_EQ(orion.heard.Count(MSG_S2C_Party_NotifySendGift), 1u);
        EXPECT_EQ(orion.heard.Count(MSG_S2C_Party_OnSendGiftAnnoun), 1u) << "the whole server hears of it";

        // Too little value to exchange, then enough.
        stella.session.Request(GameMsg_C2S_OnGiftValueExchangeGem::Of(3));
        // Written straight into the role, with no gifts sent. Of the seven gems asked for, 7 / 3
        // gives two whole steps at 100 each, so 700 falls to 500 and the odd gem costs nothing.
        stella.role.Section<PartyRole>().currentGiftValue = 700;
        stella.session.Request(GameMsg_C2S_OnGiftValueExchangeGem::Of(7));
        EXPECT_THAT(stella.heard.Codes(MSG_S2C_Party_OnGiftValueExchangeGemRes), ElementsAre(541019u, 0u));
        EXPECT_EQ(stella.role.Section<PartyRole>().currentGiftValue, 500u) << "seven gems are two steps of three";
    });
}

TEST_F(PartyRooms, TheRoomWaitsForItsOwnerAndThenCloses) {
    Server(options).Run([](Game& game) {
        std::vector<std::unique_ptr<Player>> players;
        Player& stella = Join(game, players, "Stella");
        Player& orion = Join(game, players, "Orion");
        stella.session.Request(GameMsg_C2S_CreateParty::Of(Settings("Glow")));
        // Taken while Stella is still inside, because after she quits her session no longer leads
        // to this room.
        const uint32_t roomId = RoomOf(stella.session).id;
        orion.session.Request(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Party, roomId, ""));
        stella.session.Request(GameMsg_C2S_QuitRoom());
        EXPECT_TRUE(game.State<Rooms>().Find(ERoomType::ERoomType_Party, roomId)) << "it waits";
        EXPECT_TRUE(RoomOf(orion.session).IsParty());

        // Back in time, the owner is host again; gone for good, the room closes.
        stella.session.Request(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Party, roomId, ""));
        // The owner gets the host's seat back, and not an audience place from 8 on as a guest
        // would.
        EXPECT_EQ(PosOf(game, stella.role), 0);
        // Longer than the 601 that closes the room further down, so a wait still running from her
        // first exit would have ended by now.
        game.Advance(700);
        EXPECT_TRUE(RoomOf(orion.session).IsParty()) << "her return stopped the clock";
        stella.session.Request(GameMsg_C2S_QuitRoom());
        // Counted from her second exit. The guest is then moved to the city, and the room can no
        // longer be found.
        game.Advance(601);
        EXPECT_FALSE(game.State<Rooms>().Find(ERoomType::ERoomType_Party, roomId));
        EXPECT_TRUE(RoomOf(orion.session).IsCity());
        // The last id she was sent is 0, meaning that she has no party room. Reading back() needs
        // at least one such message to have come.
        EXPECT_EQ(stella.heard.Codes(GameMsgType::MSG_S2C_Party_SyncMyPartyRoomID).back(), 0u);
    });
}

}  // namespace
}  // namespace Sandbox
