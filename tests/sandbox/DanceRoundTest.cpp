/*
 * Plays dance rounds against the sandbox server in one process and checks the messages that each
 * player is sent back. The fixture builds a game at a fixed time and random seed, seats two
 * recording clients in one room and picks the dance, so that a test can begin at the start
 * request. From there control follows the protocol: start, loading progress, wait to start,
 * scores, wait to end. The check code sent at the start goes into the digest of each score report.
 * Clients pile up what they hear, so tests call Forget between phases to look at one phase alone.
 */
#include <gmock/gmock.h>

#include "dance/DanceMessages.h"
#include "data/TableSet.h"
#include "features/room/RoomMessages.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "tests/support/Folders.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace Sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kLounge = 20001;
constexpr int32_t kNeonStage = 30001;
constexpr uint32_t kPaperMoon = 20002;

/// A real dancer without a socket, who keeps what the server sent, in order.
class Dancer : public Object {
public:
    // Subscribes before entering, so that the messages sent during the entry are recorded too.
    Dancer(Game& game, const std::string& name) : session(game.OpenSession()) {
        // The callback gets a reference to the base type, so the message is kept as its encoded
        // frame, from which All later rebuilds the concrete type.
        session->onSend.Add(Bind(this, [this](const GameMsgBase& message) {
            ids.push_back(message.MsgId());
            m_frames.push_back(Testing::FrameOf(message));
        }));
        session->Enter(game.CreateRole(name));
    }

    // The request goes straight to the session, and its replies are already recorded when this
    // returns; StartDancing relies on that when it reads the check code on the next line.
    template <class Msg, class... Values>
    void Send(Values&&... values) {
        session->Request(Msg::Of(std::forward<Values>(values)...));
    }

    /// Every message of that kind since the last `Forget`.
    template <class Msg>
    std::vector<Msg> All() const {
        std::vector<Msg> messages;
        // The two lists run in parallel, so the id at i tells whether frame i is worth decoding.
        // The frame header is cut off first, as decodeMessage reads the body alone. The results
        // are fresh copies and outlive a later Forget.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != Msg::kId) continue;
            ReadBuffer body(Platform::Bytes(m_frames[i].begin() + kFrameHeaderSize, m_frames[i].end()));
            messages.emplace_back().decodeMessage(body);
        }
        return messages;
    }

    /// Of the round's own messages.
    std::vector<uint16_t> DanceIds() const {
        std::vector<uint16_t> dance;
        // Both ends count, and order and repeats are kept. An empty result therefore means that no
        // message in this range came, not that nothing was sent.
        std::ranges::copy_if(ids, std::back_inserter(dance), [](uint16_t id) { return id >= 5167 && id <= 5182; });
        return dance;
    }

    // Both lists must be emptied together, or ids and frames would no longer match by index.
    void Forget() {
        ids.clear();
        m_frames.clear();
    }

    // Needs a session that has entered with a role, which the constructor sees to.
    uint32_t Id() const { return session->GetRole().id; }

    Handle<Session> session;
    std::vector<uint16_t> ids;

private:
    // Whole frames with their headers; element i belongs to ids[i].
    std::vector<Platform::Bytes> m_frames;
};

class SandboxDance : public Testing::WorldTest {
protected:
    // The members below are built before this body runs, so both dancers are already in the game
    // here.
    SandboxDance() {
        game.State<Company>().isExpected = false;
        host.Send<GameMsg_C2S_CreateRoom>(ERoomType::ERoomType_Common, CreateRoomInfo{"Ours", "", kLounge});
        // The room's id is known only from the reply to its creation, so the guest can enter only
        // after this.
        const uint32_t room = host.All<GameMsg_S2C_CreateRoomSuc>().back().m_info.m_nID;
        guest.Send<GameMsg_C2S_EnterRoom>(ERoomType::ERoomType_Common, room, "");
        guest.Send<GameMsg_C2S_ChangeRoomRoleState>(ERoomRoleState::ERoomRoleState_Ready);
        host.Send<GameMsg_C2S_ChangeDanceInfo>(
            DanceInfo{kNeonStage, DanceDifficultyLevel::Easy, DanceModeType::Audition, kPaperMoon, 0});
        // Drops the replies to the setup, so that a test's first look finds only what it caused
        // itself.
        host.Forget();
        guest.Forget();
    }

    /// Starts and loads, and gives the round's check code.
    std::string StartDancing() {
        host.Send<GameMsg_C2S_RequestToStart>();
        // Reads the first such message since the last Forget, and at throws if the start was
        // refused. A test that starts a second round with this must forget the first, or it gets
        // the old check code.
        const std::string checkCode = host.All<GameMsg_S2C_Preparing>().at(0).m_strCheckCode;
        for (Dancer* dancer : {&host, &guest}) {
            dancer->Send<GameMsg_C2S_PreparingProgress>(uint8_t{100});
            dancer->Send<GameMsg_C2S_WaitToStart>();
        }
        return checkCode;
    }

    // Builds a report with a single rank entry. The digest is taken last, over the filled message,
    // so a test that changes a field afterwards has to compute it again.
    static GameMsg_C2S_SyncRoundScore Score(uint16_t round, int32_t score, const std::string& checkCode) {
        GameMsg_C2S_SyncRoundScore message;
        message.m_nRound = round;
        message.m_nScore = score;
        message.m_vectRanks = {{.m_nNodeType = 1, .m_nRank = 5, .m_nNoteLevel = 1}};
        // As it comes off the wire.
        message.receivedDigest = message.Digest(checkCode);
        return message;
    }

    // The order of these members matters: the scope refers to the tables, and the dancers are
    // built from the game. Destruction runs the other way round, so the dancers go first and the
    // tables last.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    Game game{{}, 1'800'000'000, Random(1)};
    Dancer host{game, "Host"};
    Dancer guest{game, "Guest"};
};

TEST_F(SandboxDance, ARoundGoesFromTheStartToTheResultsForEveryone) {
    const std::string checkCode = StartDancing();
    EXPECT_FALSE(checkCode.empty());
    for (const Dancer* dancer : {&host, &guest}) {
        // The host sends its wait to start before the guest reports any progress, yet both 5171
        // come before 5173: one dancer's wait does not begin the dance.
        EXPECT_THAT(dancer->DanceIds(), ElementsAre(5169, 5171, 5171, 5173, 5174)) << "each hears both progresses";
        EXPECT_EQ(dancer->All<GameMsg_S2C_Preparing>().at(0).m_info.m_nMusicID, kPaperMoon);
    }
    host.Forget();
    guest.Forget();

    // The host's reports add up to 900 + 300 = 1200, while the guest's 50 stays a total of its
    // own.
    host.session->Request(Score(1, 900, checkCode));
    host.session->Request(Score(2, 300, checkCode));
    guest.session->Request(Score(1, 50, checkCode));
    const auto totals = guest.All<GameMsg_S2C_SyncRoundScore>();
    ASSERT_EQ(totals.size(), 3u) << "everybody hears every score";
    EXPECT_EQ(totals[1].m_nRoleID, host.Id());
    EXPECT_EQ(totals[1].m_nRound, 2);
    EXPECT_EQ(totals[1].m_nScore, 1200) << "the running total";
    EXPECT_EQ(totals[2].m_nScore, 50);

    host.Forget();
    guest.Forget();
    host.Send<GameMsg_C2S_WaitToEnd>();
    EXPECT_THAT(host.DanceIds(), IsEmpty()) << "the results wait for everyone";
    guest.Send<GameMsg_C2S_WaitToEnd>();
    EXPECT_THAT(host.DanceIds(), ElementsAre(5179, 5178));
    EXPECT_THAT(guest.DanceIds(), ElementsAre(5179, 5178));
    const auto results = host.All<GameMsg_S2C_EndDancing>().at(0).m_listResult;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].m_nRoleID, host.Id());
    EXPECT_EQ(results[0].m_nScore, 1200);
    EXPECT_EQ(results[0].m_nPlace, 1);
    EXPECT_EQ(results[1].m_nPlace, 2);
}

TEST_F(SandboxDance, ASimulatedDancerLoadsAtOnceAndScoresAsTheFirstRealOneReports) {
    auto& rooms = game.State<Rooms>();
    SimulatedPlayer& rival = game.State<Company>().AddStroller("Mika", SexType::Girl);
    // The rival is put in the room directly, as it has no client to send an enter request.
    rooms.Move(rival.GetSession(), RoomOf(*host.session));
    const uint32_t rivalId = rival.GetSession().GetRole().id;
    // A simulated player takes a moment to get ready.
    game.Advance(10);
    host.Forget();
    const std::string checkCode = StartDancing();
    const auto progress = host.All<GameMsg_S2C_PreparingProgress>();
    EXPECT_TRUE(std::ranges::any_of(progress, [&](const auto& rate) { return rate.m_nRoleID == rivalId; }));
    host.Forget();

    GameMsg_C2S_SyncRoundScore report = Score(1, 900, checkCode);
    report.m_vectRanks.assign(20, report.m_vectRanks[0]);
    // The ranks have changed since Score took the digest, and the old one would no longer fit.
    report.receivedDigest = report.Digest(checkCode);
    host.session->Request(report);
    const auto totals = host.All<GameMsg_S2C_SyncRoundScore>();
    // One report gives two totals: the host's own first, then the rival's, which nobody sent.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[1].m_nRoleID, rivalId);
    EXPECT_EQ(totals[1].m_nRound, 1) << "in step with the player";
    EXPECT_GT(totals[1].m_nScore, 0);

    host.Send<GameMsg_C2S_WaitToEnd>();
    guest.Send<GameMsg_C2S_WaitToEnd>();
    const auto results = host.All<GameMsg_S2C_EndDancing>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_THAT(results[0].m_listResult, testing::SizeIs(3)) << "the rival has its line, and needs not report its end";
}

TEST_F(SandboxDance, TotalsStopAtTheLargestScoreHoweverLongTheReportsGoOn) {
    SimulatedPlayer& rival = game.State<Company>().AddStroller("Mika", SexType::Girl);
    game.State<Rooms>().Move(rival.GetSession(), RoomOf(*host.session));
    const uint32_t rivalId = rival.GetSession().GetRole().id;
    game.Advance(10);
    const std::string checkCode = StartDancing();
    host.Forget();

    // The top level's arrows in show time, as many as a frame holds, which a simulated dancer plays along.
    GameMsg_C2S_SyncRoundScore report = Score(1, std::numeric_limits<int32_t>::max(), checkCode);
    report.m_vectRanks.assign(10'000, {.m_nNodeType = 1, .m_nRank = 5, .m_bShowTime = true, .m_nNoteLevel = 11});
    report.receivedDigest = report.Digest(checkCode);
    // Forty reports of 10,000 arrows make 400,000, so the rival needs some 5,369 points an arrow
    // on average to reach 2,147,483,647. The host's own total is at that limit after its first
    // report, and the other 39 come on top.
    for (int i = 0; i < 40; ++i) host.session->Request(report);
    int32_t last = 0;
    for (const auto& total : host.All<GameMsg_S2C_SyncRoundScore>()) {
        if (total.m_nRoleID != rivalId) continue;
        // A sum that wrapped round would turn negative and show here as a drop.
        EXPECT_GE(total.m_nScore, last);
        last = total.m_nScore;
    }
    EXPECT_EQ(last, std::numeric_limits<int32_t>::max());
    // The rival still answers the last report, even with its total at the limit.
    EXPECT_EQ(host.All<GameMsg_S2C_SyncRoundScore>().back().m_nRoleID, rivalId);
}

TEST_F(SandboxDance, AScoreWithAWrongDigestIsRefusedAndOneOutsideARoundIsDropped) {
    host.session->Request(Score(1, 100, "anything"));
    EXPECT_THAT(host.DanceIds(), IsEmpty()) << "as from the tutorial";

    const std::string checkCode = StartDancing();
    host.Forget();
    host.session->Request(Score(1, 100, checkCode + "x"));
    // A wrong digest leaves an error in the log, and the room hears nothing of the score.
    EXPECT_TRUE(log.TakeError("wrong digest"));
    EXPECT_THAT(host.DanceIds(), IsEmpty());
}

TEST_F(SandboxDance, ALeaverIsAnnouncedAndTheOthersDanceOnToTheResults) {
    StartDancing();
    host.Forget();
    guest.Send<GameMsg_C2S_QuitHalfway>();
    ASSERT_EQ(host.All<GameMsg_S2C_QuitHalfway>().size(), 1u);
    EXPECT_EQ(host.All<GameMsg_S2C_QuitHalfway>()[0].m_nRoleID, guest.Id());

    // The host's word alone brings the results now, whereas with the guest still dancing it would
    // have to wait.
    host.Send<GameMsg_C2S_WaitToEnd>();
    const auto results = host.All<GameMsg_S2C_EndDancing>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_THAT(results[0].m_listResult, testing::SizeIs(1)) << "the leaver has no line";
}

TEST_F(SandboxDance, ASimulatedHostStartsOnceAllAreReadyAndLetsThoseWhoGetReadyRest) {
    auto& rooms = game.State<Rooms>();
    Room& room = rooms.Open(ERoomType::ERoomType_Common, kLounge);
    room.dance = {.mode = DanceModeType::Audition,
                  .difficulty = DanceDifficultyLevel::Easy,
                  .musicId = kPaperMoon,
                  .stage = kNeonStage};
    // The stroller goes in before the newcomer and so is the room's host.
    rooms.Move(game.State<Company>().AddStroller("Mika", SexType::Girl).GetSession(), room);
    Dancer newcomer{game, "Nova"};
    newcomer.Send<GameMsg_C2S_EnterRoom>(ERoomType::ERoomType_Common, room.id, "");
    // A newcomer ready on arrival has the same fifteen seconds to look round the room first.
    newcomer.Send<GameMsg_C2S_ChangeRoomRoleState>(ERoomRoleState::ERoomRoleState_Ready);
    game.Advance(14.9);
    EXPECT_EQ(newcomer.All<GameMsg_S2C_Preparing>().size(), 0u);
    // 14.9 + 2.2 = 17.1 seconds since the ready mark: the fifteen are over, with two more for the
    // host to act in.
    game.Advance(2.2);
    ASSERT_EQ(newcomer.All<GameMsg_S2C_Preparing>().size(), 1u) << "the host starts once everybody is ready";
    newcomer.Send<GameMsg_C2S_PreparingProgress>(uint8_t{100});
    newcomer.Send<GameMsg_C2S_WaitToStart>();
    game.Advance(60);
    newcomer.Send<GameMsg_C2S_WaitToEnd>();
    ASSERT_EQ(newcomer.All<GameMsg_S2C_EndDancing>().size(), 1u);

    // Back from a long look at the results, and ready as the room loads: fifteen seconds of rest come first, counted
    // from the ready mark again after a change of mind, and then the round, at the host's next thought.
    game.Advance(40);
    newcomer.Send<GameMsg_C2S_ChangeRoomRoleState>(ERoomRoleState::ERoomRoleState_Ready);
    game.Advance(14.9);
    newcomer.Send<GameMsg_C2S_ChangeRoomRoleState>(ERoomRoleState::ERoomRoleState_Wait);
    game.Advance(30);
    EXPECT_EQ(newcomer.All<GameMsg_S2C_Preparing>().size(), 1u) << "nobody starts a round for one who is not ready";
    newcomer.Send<GameMsg_C2S_ChangeRoomRoleState>(ERoomRoleState::ERoomRoleState_Ready);
    // Counted from the first ready mark, 14.9 + 30 seconds would already have passed and the round
    // would start in this stretch. The count of 1 is the first round's message, as the newcomer
    // never forgets.
    game.Advance(14.9);
    EXPECT_EQ(newcomer.All<GameMsg_S2C_Preparing>().size(), 1u);
    game.Advance(2.2);
    EXPECT_EQ(newcomer.All<GameMsg_S2C_Preparing>().size(), 2u);
}

TEST_F(SandboxDance, WhoDoesNotLoadInAMinuteIsKicked) {
    host.Send<GameMsg_C2S_RequestToStart>();
    // The guest sends nothing at all, so it alone is still loading when the minute ends.
    host.Send<GameMsg_C2S_WaitToStart>();
    host.Forget();
    game.Advance(61);
    const auto kicks = host.All<GameMsg_S2C_NotifyDancingKick>();
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_THAT(kicks[0].m_listPlayers, ElementsAre(guest.Id()));
    // The kick is announced first, and the start that was held up by the guest follows at once.
    EXPECT_THAT(host.DanceIds(), ElementsAre(5182, 5173, 5174)) << "and the rest dance";
}

}  // namespace
}  // namespace Sandbox
