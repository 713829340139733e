/*
 * Checks the rooms of the sandbox, who may enter, who becomes host and where players stand in the
 * capital, by playing several visitors against one game without a network. A `Visitor` sends a
 * request through its own session and keeps the last message of each kind that the session sends
 * back, so a check reads either the answer to its own request or a notice that another visitor's
 * request caused. The fixture loads the tables from the content folder and seeds the game's random
 * numbers, which makes a run repeatable.
 */
#include <gmock/gmock.h>

#include "data/TableSet.h"
#include "features/room/RoomMessages.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Refusals.h"
#include "sandbox/room/Room.h"
#include "tests/support/Folders.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace Sandbox {
namespace {

using enum ERoomType;

constexpr int32_t kLounge = 20001;
constexpr uint32_t kSit = 6101;

/// A real player without a socket, who remembers the last message of each kind.
class Visitor : public Object {
public:
    Visitor(Game& game, const std::string& name) : session(game.OpenSession()) {
        // Listens before entering, so that messages sent on entry are kept too. They are stored as
        // encoded frames, and `Last` decodes them from the bytes as a client has to.
        session->onSend.Add(
            Bind(this, [this](const GameMsgBase& message) { m_frames[message.MsgId()] = Testing::FrameOf(message); }));
        session->Enter(game.CreateRole(name));
    }

    template <class Msg, class... Values>
    Visitor& Ask(Values&&... values) {
        // Forgets only this visitor's messages: a later `Last` cannot mistake an old answer for a
        // new one, while the other visitors keep theirs.
        m_frames.clear();
        session->Request(Msg::Of(std::forward<Values>(values)...));
        return *this;
    }

    template <class Msg>
    Msg Last() const {
        // Throws `std::out_of_range` when no such message came since the last `Ask`, which fails
        // the test.
        const Platform::Bytes& frame = m_frames.at(Msg::kId);
        ReadBuffer body(Platform::Bytes(frame.begin() + kFrameHeaderSize, frame.end()));
        Msg message;
        message.decodeMessage(body);
        return message;
    }

    uint32_t Create(const std::string& password = "") {
        return Ask<GameMsg_C2S_CreateRoom>(ERoomType_Common, CreateRoomInfo{"Ours", password, kLounge})
            .Last<GameMsg_S2C_CreateRoomSuc>()
            .m_info.m_nID;
    }
    Visitor& Enter(uint32_t id, const std::string& password = "") {
        return Ask<GameMsg_C2S_EnterRoom>(ERoomType_Common, id, password);
    }
    uint32_t Refusal() const { return Last<GameMsg_S2C_EnterRoomFail>().m_nMsgCode; }

    Handle<Session> session;

private:
    std::map<uint16_t, Platform::Bytes> m_frames;
};

class SandboxRooms : public Testing::WorldTest {
protected:
    SandboxRooms() { game.State<Company>().isExpected = false; }

    // The order matters: the tables are in force before the game is built and until after it is
    // gone.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    Game game{{}, 1'800'000'000, Random(1)};
};

TEST_F(SandboxRooms, EntryIsRefusedForEachReason) {
    Visitor host(game, "Host");
    Visitor guest(game, "Guest");
    const uint32_t id = host.Create("pw");

    EXPECT_EQ(guest.Enter(id + 1).Refusal(), kNoSuchRoom);
    EXPECT_EQ(host.Enter(id).Refusal(), kAlreadyThere);
    EXPECT_TRUE(guest.Enter(id).Last<GameMsg_S2C_EnterRoomFail>().m_bNeedPassword);
    EXPECT_FALSE(guest.Enter(id, "no").Last<GameMsg_S2C_EnterRoomFail>().m_bNeedPassword);
    EXPECT_EQ(guest.Ask<GameMsg_C2S_QuickEnterRoom>(ERoomType_Common).Last<GameMsg_S2C_QuickEnterRoomFail>().m_nMsgCode,
              kNoRoomFree);
    RoomOf(*host.session).BeginDance();
    EXPECT_EQ(guest.Enter(id, "pw").Refusal(), kRoomDancing);
    RoomOf(*host.session).EndDance();
    // Seat 0 is the host's, so closing the others leaves none free. With seat 4 opened again
    // below, the guest can only land there.
    for (int16_t pos = 1; pos < kDancerSeats; ++pos) host.Ask<GameMsg_C2S_ChangeRoomPosState>(pos, false);
    EXPECT_EQ(guest.Enter(id, "pw").Refusal(), kRoomFull);

    host.Ask<GameMsg_C2S_ChangeRoomPosState>(int16_t{4}, true);
    EXPECT_EQ(guest.Enter(id, "pw").Last<GameMsg_S2C_CreateRoomSuc>().m_info.m_strPwd, "");
    // The host has asked nothing since the guest came in, so the notice is still among its
    // messages.
    EXPECT_EQ(host.Last<GameMsg_S2C_NotifyEnterPlayer>().m_playerInfo.m_nRoomPos, 4);
}

TEST_F(SandboxRooms, TheRoomPassesToTheNextPlayerAndClosesWithTheLast) {
    Visitor host(game, "Host");
    Visitor guest(game, "Guest");
    const uint32_t id = host.Create("pw");
    guest.Enter(id, "pw");

    host.session->Close();
    const auto notice = guest.Last<GameMsg_S2C_NotifyQuitePlayer>();
    EXPECT_EQ(std::tuple(notice.m_nPlayerPos, notice.m_nHostPos, notice.m_strPassword), std::tuple(0, 1, "pw"));
    EXPECT_TRUE(RoomOf(*guest.session).IsAllReady());

    EXPECT_EQ(guest.Ask<GameMsg_C2S_QuitRoom>().Last<GameMsg_S2C_CreateRoomSuc>().m_info.m_nType, ERoomType_MainScene);
    EXPECT_EQ(guest.Enter(id, "pw").Refusal(), kNoSuchRoom);
}

TEST_F(SandboxRooms, TheCapitalRenumbersAndFreesTheBenchOfWhoLeaves) {
    Visitor first(game, "First");
    Visitor second(game, "Second");
    const auto sit = [](Visitor& visitor, uint32_t bench) {
        return visitor.Ask<GameMsg_C2S_ExecuteAction>(kSit, bench).Last<GameMsg_S2C_ExecuteActionRes>().m_nMsgCode;
    };
    EXPECT_EQ(sit(first, 1), kGranted);
    EXPECT_EQ(sit(first, 2), kSelfBusy);
    EXPECT_EQ(sit(second, 1), kTargetBusy);
    // 257 has the same low byte as bench 1, yet it is refused as unknown and not as taken.
    EXPECT_EQ(sit(second, 257), kNoSuchAction);

    first.Ask<GameMsg_C2S_SwitchRoom>(2u);
    EXPECT_EQ(MemberOf(*second.session).info.m_nRoomPos, 0);
    EXPECT_EQ(sit(second, 1), kGranted);
}

TEST_F(SandboxRooms, ANewcomerToTheCapitalArrivesBesideWhoeverStayed) {
    Visitor first(game, "First");
    Visitor second(game, "Second");
    first.session->Close();
    Visitor third(game, "Third");
    ASSERT_EQ(&RoomOf(*second.session), &RoomOf(*third.session));
    const Vec3 stayed = MemberOf(*second.session).info.m_position.Point();
    EXPECT_GT(glm::distance(MemberOf(*third.session).info.m_position.Point(), stayed), 1.f);
}

}  // namespace
}  // namespace Sandbox
