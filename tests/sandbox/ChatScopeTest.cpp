// Who hears a line that the game server carries: nearby lines reach the room or scene that the speaker is in, club
// lines the club's members, world lines everybody, and nobody hears more than one line of a speaker in a channel in
// its speaking interval, nor more than three private lines of one in 3 seconds.
#include <gmock/gmock.h>

#include "features/chat/ChatMessages.h"
#include "features/chat/ChatTypes.h"
#include "features/room/RoomMessages.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Company.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Modules::Client::EChatChannel;
using Modules::Client::EChatShowTag;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kLounge = 20001;

/// A player who notes the lines that reach them, as "channel:text".
class Listener : public Engine::Object {
public:
    Listener(Game& game, const std::string& name) : role(game.CreateRole(name)), session(game.OpenSession()) {
        session.onSend.Add(Engine::Bind(this, [this](const GameMsgBase& message) {
            if (const auto* line = dynamic_cast<const GameMsg_S2C_ChatRes*>(&message))
                heard.push_back(fmt::format("{}:{}", line->m_nChannel, line->m_strText));
            if (const auto* copy = dynamic_cast<const GameMsg_S2C_Chat_Private2Self*>(&message))
                copies.push_back(copy->m_strText);
        }));
        session.Enter(role);
    }

    void Say(EChatShowTag channel, const std::string& text) {
        session.Request(
            GameMsg_C2S_Chat::Of(role.id, 0u, static_cast<uint8_t>(channel), false, uint8_t(0), uint8_t(0), text));
    }

    void Whisper(const Listener& to, const std::string& text) {
        session.Request(GameMsg_C2S_Chat::Of(role.id, to.role.id, static_cast<uint8_t>(EChatShowTag::Private), false,
                                             uint8_t(0), uint8_t(0), text));
    }

    Role& role;
    Session& session;
    std::vector<std::string> heard;
    /// The sender's own copies of the private lines that went.
    std::vector<std::string> copies;
};

std::string Line(EChatChannel channel, const std::string& text) {
    return fmt::format("{}:{}", static_cast<int>(channel), text);
}

using ChatScope = StoreTest;

TEST_F(ChatScope, NearbyLinesStayInTheirRoomAndClubLinesInTheirClub) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Listener stella(game, "Stella"), vega(game, "Vega"), nova(game, "Nova"), mira(game, "Mira");
        // Stella and Vega walk the capital; Nova waits in a room of her own. Stella and Nova are in one club.
        nova.session.Request(GameMsg_C2S_CreateRoom::Of(Common::ERoomType::ERoomType_Common,
                                                        Common::CreateRoomInfo{"Ours", "", kLounge}));
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        AddToClub(game, *game.GetStore().Section<Clubs>().Find(clubId), nova.role);

        stella.Say(EChatShowTag::Current, "hello");
        EXPECT_THAT(vega.heard, ElementsAre(Line(EChatChannel::Current, "hello")));
        EXPECT_THAT(nova.heard, IsEmpty()) << "a nearby line left the capital";
        nova.Say(EChatShowTag::Current, "anyone?");
        EXPECT_THAT(nova.heard, ElementsAre(Line(EChatChannel::Current, "anyone?")));
        EXPECT_THAT(vega.heard, ElementsAre(Line(EChatChannel::Current, "hello")));

        stella.Say(EChatShowTag::Guild, "club");
        EXPECT_THAT(nova.heard.back(), Line(EChatChannel::DanceGroup, "club"));
        EXPECT_THAT(vega.heard, ElementsAre(Line(EChatChannel::Current, "hello"))) << "a club line reached a stranger";
        vega.Say(EChatShowTag::Guild, "nobody's");
        EXPECT_EQ(stella.heard.size(), 2u) << "a line of one in no club reached somebody";

        mira.Say(EChatShowTag::World, "all");
        for (const Listener* player : {&stella, &vega, &nova})
            EXPECT_EQ(player->heard.back(), Line(EChatChannel::Current, "all"));
    });
}

TEST_F(ChatScope, ALineInsideTheSpeakingIntervalOfItsChannelIsDropped) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Listener stella(game, "Stella"), vega(game, "Vega");
        const uint32_t clubId = FoundClub(game, stella.role, "Starlight", "");
        AddToClub(game, *game.GetStore().Section<Clubs>().Find(clubId), vega.role);

        stella.Say(EChatShowTag::Current, "one");
        stella.Say(EChatShowTag::Current, "flood");
        stella.Say(EChatShowTag::Guild, "club");  // another channel, another interval
        // Three seconds less the half second that the way to the server may take from one line to the next.
        game.Advance(2.5);
        stella.Say(EChatShowTag::Current, "too soon");
        game.Advance(0.01);
        stella.Say(EChatShowTag::Current, "two");
        EXPECT_THAT(vega.heard, ElementsAre(Line(EChatChannel::Current, "one"), Line(EChatChannel::DanceGroup, "club"),
                                            Line(EChatChannel::Current, "two")));
    });
}

// The client spaces no private lines: a player who answers in a few short lines is never held, a client that floods is.
TEST_F(ChatScope, NoMoreThanThreePrivateLinesInThreeSecondsGo) {
    Server(options).Run([](Game& game) {
        game.State<Company>().isExpected = false;
        Listener stella(game, "Stella"), vega(game, "Vega"), nova(game, "Nova");
        stella.Whisper(vega, "one");
        stella.Whisper(nova, "two");
        stella.Whisper(vega, "three");
        stella.Whisper(vega, "four");
        game.Advance(2.5);
        stella.Whisper(vega, "too soon");
        game.Advance(0.5);
        stella.Whisper(vega, "five");
        const std::string kPrivate = std::to_string(static_cast<int>(EChatChannel::Private));
        EXPECT_THAT(vega.heard, ElementsAre(kPrivate + ":one", kPrivate + ":three", kPrivate + ":five"));
        EXPECT_THAT(nova.heard, ElementsAre(kPrivate + ":two"));
        EXPECT_THAT(stella.copies, ElementsAre("one", "two", "three", "five"));
        // Vega's answer is hers to pace.
        vega.Whisper(stella, "hi");
        EXPECT_THAT(stella.heard, ElementsAre(kPrivate + ":hi"));
    });
}

}  // namespace
}  // namespace Sandbox
