// The game's word to the messaging and voice services: whose login a proof is, which chat rooms a player belongs in,
// and which voice roles a party room grants.
#include <gmock/gmock.h>

#include "engine/base/JsonFields.h"
#include "features/party/PartyMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/messaging/MessagingMembership.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;

// Each test runs a server, enters roles into the live game and asks the object from MembershipOf
// what it grants them. The questions take plain strings, namely user ids, room names and voice
// channels, so the tests build each string from role, room or club numbers and then vary one part
// to see it refused. Answers must follow the game's state at the moment of asking, which is why a
// test changes a room, a seat or a session and asks the same membership object again. The last
// test puts a MessagingService on top and checks that delivery of lines obeys those same answers.
constexpr int32_t kHall = 60001;
// Voice roles as MayTalkAs receives them. Below, the room's creator may take all three, a guest in
// a seat with open voice may talk as kFree, and a guest in the audience may only be kListener.
constexpr int32_t kFree = 1;
constexpr int32_t kListener = 3;
constexpr int32_t kHost = 5;

class MessagingMembershipTest : public StoreTest {
protected:
    // The proof is set on the session by hand and derived from the name, so roles of different
    // names have different proofs and one can be tried against the other's id.
    static Session& Enter(Game& game, const std::string& name) {
        game.State<Company>().isExpected = false;
        Role& role = game.CreateRole(name);
        Session& session = game.OpenSession();
        session.Enter(role);
        session.webSession = "proof of " + name;
        return session;
    }

    // For a role numbered 7 the chat id is "1_7" and the voice id below is "Dev_1_7". Both read
    // the role through the session, so they are for a session that is in the game.
    static std::string Id(Session& session) { return fmt::format("1_{}", session.GetRole().id); }
    static std::string VoiceId(Session& session) { return fmt::format("Dev_1_{}", session.GetRole().id); }
};

TEST_F(MessagingMembershipTest, AProofIsThatOfTheLoginOfTheRoleNamedAndOnlyWhileItPlays) {
    Server(options).Run([](Game& game) {
        Session& stella = Enter(game, "Stella");
        Session& orion = Enter(game, "Orion");
        const auto membership = MembershipOf(game);
        // Kept as a number because the checks after Leave build her id without going through the
        // session.
        const uint32_t id = stella.GetRole().id;
        EXPECT_TRUE(membership->Proves(Id(stella), "proof of Stella"));
        EXPECT_TRUE(membership->ProvesVoice(VoiceId(stella), "proof of Stella"));
        EXPECT_TRUE(membership->ProvesVoice(fmt::format("IN_1_{}", id), "proof of Stella"));
        // Each pair is a small step from an accepted one: the proof missing or swapped, then the
        // id with a trailing letter, a blank, an extra part, no first number, or a voice tag. A
        // lenient number parser would let "1_7x" or "1_ 7" pass as role 7.
        const std::pair<std::string, std::string> kRefused[] = {
            {Id(stella), ""},
            {Id(stella), "proof of Orion"},
            {Id(orion), "proof of Stella"},
            {fmt::format("1_{}x", id), "proof of Stella"},
            {fmt::format("1_ {}", id), "proof of Stella"},
            {fmt::format("1_{}_1", id), "proof of Stella"},
            {fmt::format("_{}", id), "proof of Stella"},
            {fmt::format("Dev_1_{}", id), "proof of Stella"},
        };
        for (const auto& [user, proof] : kRefused)
            EXPECT_FALSE(membership->Proves(user, proof)) << user << " " << proof;
        // Dev and IN are accepted as tags above, but an unknown tag is not, nor is a chat id with
        // no tag at all.
        EXPECT_FALSE(membership->ProvesVoice(fmt::format("Any_1_{}", id), "proof of Stella"));
        EXPECT_FALSE(membership->ProvesVoice(Id(stella), "proof of Stella"));

        // A simulated player's session was given no proof: an empty one is nobody's.
        Session& milo = game.OpenSession();
        milo.Enter(game.CreateRole("Milo", [](Role& role) { role.simulated = true; }));
        // The next two checks mean something only if the stored proof is empty too: a bare
        // comparison would find the two empty strings equal and accept them.
        ASSERT_TRUE(milo.webSession.empty());
        EXPECT_FALSE(membership->Proves(Id(milo), ""));
        EXPECT_FALSE(membership->ProvesVoice(VoiceId(milo), ""));

        // A role that has left the game has no proof, but is still a player whom a line may reach.
        stella.Leave();
        EXPECT_FALSE(membership->Proves(fmt::format("1_{}", id), "proof of Stella"));
        EXPECT_TRUE(membership->IsPlayer(fmt::format("1_{}", id)));
        EXPECT_FALSE(membership->IsPlayer("1_99999"));
    });
}

TEST_F(MessagingMembershipTest, ARoomIsTheWorldOfTheLineTheRoomThatOneIsInOrOnesClub) {
    Server(options).Run([](Game& game) {
        Session& stella = Enter(game, "Stella");
        Session& orion = Enter(game, "Orion");
        const uint32_t club = FoundClub(game, stella.GetRole(), "Glow", "");
        const auto membership = MembershipOf(game);
        // Dev and IN name the same world here, but the first number must be the 1 of the player's
        // id and the second must be 0. Names with anything after the expected end are refused, as
        // is a club number other than her own.
        const std::pair<std::string, bool> kRooms[] = {
            {"Glimmerly_Dev_1_0_World", true},
            {"Glimmerly_IN_1_0_World", true},
            {"Glimmerly_Dev_1_1_World", false},
            {"Glimmerly_Dev_2_0_World", false},
            {"Glimmerly_Dev_1_0_World_1", false},
            {"Other_1_0_World", false},
            {"Glimmerly_Dev_1_0_Current_ERoomType_MainScene", true},
            {"Glimmerly_Dev_1_0_Current_ERoomType_MainScene_1", false},
            {"Glimmerly_Dev_1_0_Current_ERoomType_Common_1", false},
            {fmt::format("Glimmerly_Dev_1_Guild_{}", club), true},
            {fmt::format("Glimmerly_Dev_1_Guild_{}", club + 1), false},
        };
        for (const auto& [room, belongs] : kRooms) EXPECT_EQ(membership->BelongsIn(Id(stella), room), belongs) << room;
        // The club exists, so this refusal rests on Orion not being in it.
        EXPECT_FALSE(membership->BelongsIn(Id(orion), fmt::format("Glimmerly_Dev_1_Guild_{}", club)));

        // In a party room, its own room is Current, and the capital is not.
        stella.Request(GameMsg_C2S_CreateParty::Of(
            CreatePartyInfo{.m_strName = "Glow", .m_strDeclaration = "0_1", .m_nRoomSkin = kHall}));
        // Read after the request, since creating the party is what puts Stella in the room.
        const uint32_t roomId = RoomOf(stella).id;
        EXPECT_TRUE(
            membership->BelongsIn(Id(stella), fmt::format("Glimmerly_Dev_1_0_Current_ERoomType_Party_{}", roomId)));
        EXPECT_FALSE(
            membership->BelongsIn(Id(orion), fmt::format("Glimmerly_Dev_1_0_Current_ERoomType_Party_{}", roomId)));
        EXPECT_FALSE(
            membership->BelongsIn(Id(stella), fmt::format("Glimmerly_Dev_1_0_Current_ERoomType_Party_{}", roomId + 1)))
            << "the next party room";
        // The number alone is not enough: the room type in the name has to match the room she is
        // in.
        EXPECT_FALSE(
            membership->BelongsIn(Id(stella), fmt::format("Glimmerly_Dev_1_0_Current_ERoomType_Common_{}", roomId)))
            << "a dance room of the same number";
        EXPECT_FALSE(membership->BelongsIn(Id(stella), "Glimmerly_Dev_1_0_Current_ERoomType_MainScene"));
    });
}

TEST_F(MessagingMembershipTest, APartysVoiceIsItsPeoplesAndItsSeatsTalk) {
    Server(options).Run([](Game& game) {
        Session& stella = Enter(game, "Stella");
        Session& orion = Enter(game, "Orion");
        Session& vega = Enter(game, "Vega");
        stella.Request(GameMsg_C2S_CreateParty::Of(
            CreatePartyInfo{.m_strName = "Glow", .m_strDeclaration = "0_1", .m_nRoomSkin = kHall}));
        Room& room = RoomOf(stella);
        orion.Request(GameMsg_C2S_EnterRoom::Of(ERoomType::ERoomType_Party, room.id, ""));
        const auto membership = MembershipOf(game);
        // With owner 7 and room 3 this is "Party_Dev_1_7_3".
        const std::string channel = fmt::format("Party_Dev_1_{}_{}", stella.GetRole().id, room.id);
        const auto may = [&](Session& session, int32_t role) {
            return membership->MayTalkAs(VoiceId(session), channel, role);
        };

        EXPECT_TRUE(may(stella, kHost) && may(stella, kFree) && may(stella, kListener));
        // In the audience, a guest listens.
        EXPECT_TRUE(may(orion, kListener));
        EXPECT_FALSE(may(orion, kFree) || may(orion, kHost) || may(orion, 2));
        EXPECT_FALSE(may(vega, kListener)) << "not in the room";

        // Position 3 is the same index whose voice flag is cleared below, so both steps concern
        // one seat.
        orion.Request(GameMsg_C2S_ChangePlayerPos::Of(orion.GetRole().id, int16_t{3}));
        EXPECT_TRUE(may(orion, kFree));
        EXPECT_FALSE(may(orion, kHost));
        // Written straight into the room's state, with no new membership made: the next answer
        // must come from the seat as it is now.
        game.State<PartyRooms>().Of(room)->voice[3] = false;
        EXPECT_FALSE(may(orion, kFree)) << "the seat's voice is closed";

        // The channel names the room's owner and number, and the package of the player's id.
        const std::string kOthers[] = {
            fmt::format("Party_Dev_1_{}_{}", orion.GetRole().id, room.id),
            fmt::format("Party_Dev_1_{}_{}", stella.GetRole().id, room.id + 1),
            fmt::format("Party_IN_1_{}_{}", stella.GetRole().id, room.id),
            fmt::format("Party_Dev_2_{}_{}", stella.GetRole().id, room.id),
        };
        // Asked as a listener, which Stella may be on the right channel, so each refusal is due to
        // the channel's name. Unlike chat rooms, IN does not stand in for Dev here: the tag must
        // be that of her voice id.
        for (const std::string& other : kOthers)
            EXPECT_FALSE(membership->MayTalkAs(VoiceId(stella), other, kListener)) << other;
    });
}

/// One login of the messaging stand-in, as a client that keeps to no rule would hold it.
struct Login : MessagingClient {
    // Keeps just the kind of each frame, in order of arrival. The answer to a login also brings
    // idBase, from which this client must number its messages.
    void Send(const Platform::ServiceFrame& frame) override {
        ops.push_back(Engine::FieldOr(frame.head, "op", ""));
        if (ops.back() == "login") idBase = Engine::FieldOr(frame.head, "idBase", uint64_t{0});
    }
    void HangUp() override {}
    size_t Heard() const { return std::ranges::count(ops, "message"); }

    std::vector<std::string> ops;
    uint64_t idBase = 0;
};

// A client that stays in the rooms it joined hears them only while the game has the player there, and its login
// lasts only as long as the player's game session.
TEST_F(MessagingMembershipTest, WhatALoginHearsFollowsTheGameAndEndsWithItsSession) {
    Server(options).Run([](Game& game) {
        Session& stella = Enter(game, "Stella");
        Session& orion = Enter(game, "Orion");
        const auto membership = MembershipOf(game);
        const MessagingCredentials credentials{.appKey = "key", .appSecret = "secret", .password = "pw"};
        // The service reads the game's clock, so advancing the game also moves the time by which
        // lines are spaced.
        MessagingService service(credentials, *membership, [&game] { return game.Now(); });
        const std::string world = "Glimmerly_Dev_1_0_World";
        const std::string capital = "Glimmerly_Dev_1_0_Current_ERoomType_MainScene";
        // Taken while he plays, for use after his session has left the game.
        const std::string orionsId = Id(orion);
        Login stellas, orions;
        // Each client starts with the app's key and secret, then logs in with its session's proof
        // as token, then joins. Neither ever sends a leave, so any later absence from a room is
        // the service's doing.
        for (auto [login, session] : {std::pair(&stellas, &stella), std::pair(&orions, &orion)}) {
            service.OnFrame(*login, {{{"op", "start"}, {"appKey", "key"}, {"appSecret", "secret"}}, {}});
            service.OnFrame(
                *login,
                {{{"op", "login"}, {"user", Id(*session)}, {"password", "pw"}, {"token", session->webSession}}, {}});
            for (const std::string& room : {world, capital})
                service.OnFrame(*login, {{{"op", "join"}, {"room", room}}, {}});
        }
        uint64_t sent = 0;
        // Ids run idBase + 1, idBase + 2 and so on, as each message needs a fresh one above the
        // base. The 3 seconds let a room's speaking interval pass; otherwise a line could be
        // refused for its pace, and Orion's silence would prove nothing.
        const auto say = [&](const std::string& to, int32_t chatType) {
            game.Advance(3);
            service.OnFrame(stellas, {{{"op", "send"},
                                       {"chatType", chatType},
                                       {"receiver", to},
                                       {"requestId", stellas.idBase + ++sent},
                                       {"bodyKind", 1},
                                       {"content", "hi"}},
                                      {}});
        };
        // Shows first that Orion does hear the capital, so that an unchanged count later means he
        // was left out.
        say(capital, 2);
        ASSERT_EQ(orions.Heard(), 1u);

        // Orion goes into a party room of his own: the capital's nearby lines are not his to hear.
        orion.Request(GameMsg_C2S_CreateParty::Of(
            CreatePartyInfo{.m_strName = "Glow", .m_strDeclaration = "0_1", .m_nRoomSkin = kHall}));
        say(capital, 2);
        EXPECT_EQ(orions.Heard(), 1u);
        // Sending the line also took him off the room's list, though his client never left it.
        EXPECT_THAT(service.MembersOf(capital), testing::ElementsAre(Id(stella)));
        // The world still reaches him, so it was only the capital he lost, not his login.
        say(world, 2);
        EXPECT_EQ(orions.Heard(), 2u);

        // He logs out of the game: neither the world's lines nor a private one reach the login, which is closed.
        orion.Leave();
        say(world, 2);
        say(orionsId, 1);
        EXPECT_EQ(orions.Heard(), 2u);
        EXPECT_FALSE(service.IsLoggedIn(orionsId));
        // Two lines were sent after he left, yet the login is told of its end just once.
        EXPECT_EQ(std::ranges::count(orions.ops, "kicked"), 1);
    });
}

}  // namespace
}  // namespace Sandbox
