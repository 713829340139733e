#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "net/ConnectionMessages.h"
#include "net/MessageCodec.h"
#include "net/NetworkModule.h"
#include "tests/journeys/harness/SandboxLink.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace Modules::Network {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Note : Message<Note, GameMsgType{0x02F0}, Listing::Unlisted> {
    std::string text;
    FIELDS(text)
};

/// Sends a note, which the sandbox answers with a heartbeat that carries the note's length; a note that says
/// "unanswered" it ignores.
constexpr Request<Note, GameMsg_HeartBeatRequest> SendNote;
/// The same note, answered by the heartbeat as a push that has its handler of its own.
constexpr Request<Note, AnsweredBy<GameMsg_HeartBeatRequest>> SendNoteAnsweredByPush;

/// Counts what requests do to the wait mask.
struct MaskCount {
    static inline int raised = 0;
    static inline int lowered = 0;
    static int Up() { return raised - lowered; }
};

class Network : protected Testing::TestEnvironment, public Testing::WorldTest {
protected:
    Network() {
        sandbox.Attach(world);
        sandbox.GetGame().Intercept<Note>([](Sandbox::Session& session, const Note& note) {
            if (note.text != "unanswered")
                session.Send<GameMsg_HeartBeatRequest>(static_cast<int32_t>(note.text.size()));
        });
        module.Start();
        world.On(Phase::Simulate).Add(Bind(&module, &NetworkModule::LateUpdate));
    }

    void StartConnecting(const std::string& host, int port) {
        module.Message().Connect(
            host, port,
            Bind(&module, [this](const GameMsg_Connect& msg) { heard.push_back(msg.m_bSucceed ? "up" : "failed"); }),
            Bind(&module, [this](const GameMsg_Disconnect&) { heard.push_back("lost"); }));
    }

    void Connect() {
        StartConnecting("127.0.0.1", sandbox.Sockets().Port());
        ASSERT_THAT(Heard(1), ElementsAre("up"));
    }

    Reply<GameMsg_HeartBeatRequest> Noting(const std::string& name, Object* owner = nullptr) {
        return Bind(owner ? owner : &module, [this, name](const GameMsg_HeartBeatRequest& msg) {
            heard.push_back(name + std::to_string(msg.m_nServerTime));
        });
    }

    /// What the callbacks hear in the next few frames, and, while fewer than `expected` have come, in the frames that
    /// follow.
    std::vector<std::string> Heard(size_t expected = 0) {
        Step(6);
        StepWhileFewerThan(expected);
        return std::exchange(heard, {});
    }

    /// Frame by frame, for up to two seconds of a plain build: the socket's thread may be slow to get its turn on a
    /// busy machine.
    void StepWhileFewerThan(size_t expected) {
        const auto deadline = std::chrono::steady_clock::now() + Testing::Patience(std::chrono::seconds(2));
        while (heard.size() < expected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    /// Frame by frame, for up to two seconds of a plain build, while the mask stays up.
    void StepWhileMasked() {
        const auto deadline = std::chrono::steady_clock::now() + Testing::Patience(std::chrono::seconds(2));
        while (MaskCount::Up() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    Testing::SandboxLink sandbox;
    NetworkModule module;
    std::vector<std::string> heard;
    MaskCount counting = (MaskCount::raised = MaskCount::lowered = 0, MaskCount{});
    const WaitMask uiMask = UseWaitMask({[] { ++MaskCount::raised; }, [] { ++MaskCount::lowered; }});
    const struct RestoreMask {
        WaitMask mask;
        ~RestoreMask() { UseWaitMask(mask); }
    } restoreMask{uiMask};
};

TEST_F(Network, EveryAttemptToConnectEndsInOneOutcome) {
    const int port = sandbox.Sockets().Port();
    for (const auto& [host, badPort] :
         {std::pair{"127.0.0.1", 1}, {"", port}, {"not a host", port}, {"127.0.0.1", 70000}}) {
        StartConnecting(host, badPort);
        EXPECT_THAT(Heard(1), ElementsAre("failed")) << host << ":" << badPort;
    }
    StartConnecting("localhost", port);
    EXPECT_THAT(Heard(1), ElementsAre("up"));
}

TEST_F(Network, TheCallbackStoredLastHearsEveryReplyWhileItsOwnerLives) {
    Connect();
    Object owner;
    SendNote("a", Noting("first"));
    SendNote(Note::Of("bb"), Noting("second", &owner));
    EXPECT_THAT(Heard(2), ElementsAre("second1", "second2"));

    const Platform::Bytes push = Testing::FrameOf(GameMsg_HeartBeatRequest::Of(9));
    sandbox.Sockets().SendRaw(push);
    EXPECT_THAT(Heard(1), ElementsAre("second9"));

    owner.Retire();
    sandbox.Sockets().SendRaw(push);
    EXPECT_THAT(Heard(), IsEmpty());

    module.Message().RegPushMsgLoginHeartBeatRequest(Noting("third"));
    module.Message().RemoveAllLoginRegisterMsg();
    sandbox.Sockets().SendRaw(push);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Network, RequestsKeepTheirOrderAndOnlyAnOversizedOneIsDropped) {
    SendNote("before connecting", nullptr);
    Connect();
    for (const size_t size : {70000, 40000, 40001, 70000, 1}) SendNote(std::string(size, 'x'), Noting(""));
    EXPECT_THAT(Heard(3), ElementsAre("40000", "40001", "1"));
    EXPECT_TRUE(log.TakeError("larger than a frame dropped, id : 752"));
}

TEST_F(Network, AFailingHandlerDelaysNothingAndARebuildEndsThePass) {
    Connect();
    const auto handler = Bind(&module, [this](const GameMsg_HeartBeatRequest& msg) {
        if (msg.m_nServerTime == 1) throw std::runtime_error("broken");
        heard.push_back("rebuilt");
        module.Message().Init();
        module.Message().RegPushMsgLoginHeartBeatRequest(Noting("stale"));
    });
    for (const char* text : {"a", "bb", "ccc"}) SendNote(text, handler);
    // Frame by frame: the pass that rebuilds ends there, so the third reply is heard in a later frame.
    StepWhileFewerThan(1);
    EXPECT_THAT(heard, ElementsAre("rebuilt"));
    EXPECT_THAT(Heard(1), ElementsAre("rebuilt"));
    EXPECT_TRUE(log.TakeError("message 517 failed : broken"));
    EXPECT_FALSE(module.Message().IsConnected());
}

TEST_F(Network, ALossIsReportedOnceAndLeavesNothingInTheNextStream) {
    Connect();
    module.Message().RegPushMsgLoginHeartBeatRequest(Noting(""));
    sandbox.Sockets().SendRaw(Testing::FromHex("0800 0502 07000000  0400 3300  0800 05"));
    sandbox.DropConnections();
    EXPECT_THAT(Heard(2), ElementsAre("7", "lost"));
    EXPECT_TRUE(log.TakeWarning("id : 51")) << "the server cannot forge a loss";

    Connect();
    SendNote("abc", Noting(""));
    EXPECT_THAT(Heard(1), ElementsAre("3"));

    module.Message().DisConnect();
    module.Message().DisConnect();
    EXPECT_THAT(Heard(1), ElementsAre("lost"));
}

// A request's wait ends once, in whichever way comes first; what comes after it lowers nothing more.
TEST_F(Network, AMaskedRequestLowersItsMaskOnceHoweverItsWaitEnds) {
    enum class End { Reply, AnsweringPush, Clear, Disconnect, Limit };
    const std::pair<End, const char*> cases[] = {
        {End::Reply, "reply"}, {End::AnsweringPush, "answering push"},
        {End::Clear, "clear"}, {End::Disconnect, "disconnect"},
        {End::Limit, "limit"},
    };
    for (const auto& [end, name] : cases) {
        SCOPED_TRACE(name);
        const bool answered = end == End::Reply || end == End::AnsweringPush;
        const char* note = answered ? "abc" : "unanswered";
        module.Message().Init();
        Connect();
        module.Message().RegPushMsgLoginHeartBeatRequest(Noting("push"));
        MaskCount::raised = MaskCount::lowered = 0;
        if (end == End::AnsweringPush) {
            SendNoteAnsweredByPush(Masked, note);
        } else {
            SendNote(Masked, note, Noting("reply"));
        }
        Step(6);
        EXPECT_EQ(MaskCount::raised, 1);
        if (!answered) {
            StepSeconds(Awaited::kLimitSeconds - 1);
            EXPECT_EQ(MaskCount::lowered, 0) << "lowered before its wait ended";
        }
        if (end == End::Clear) module.Message().Clear();
        if (end == End::Disconnect) sandbox.DropConnections();
        if (end == End::Limit) StepSeconds(1.1);
        StepWhileMasked();
        EXPECT_EQ(MaskCount::lowered, 1);
        if (answered) EXPECT_THAT(std::exchange(heard, {}), ElementsAre(end == End::Reply ? "reply3" : "push3"));
        // A late reply, a loss and the limit after the end.
        sandbox.Sockets().SendRaw(Testing::FrameOf(GameMsg_HeartBeatRequest::Of(9)));
        StepSeconds(Awaited::kLimitSeconds + 0.1);
        module.Message().DisConnect();
        Step(6);
        module.Message().Clear();
        EXPECT_EQ(MaskCount::lowered, 1);
        heard.clear();
    }
}

TEST_F(Network, AnOwnHandlerHearsOnlyItsAnswerWithTheContextOfItsRequest) {
    Connect();
    module.Message().RegPushMsgLoginHeartBeatRequest(Noting("slot"));
    const auto withContext = [this](const GameMsg_HeartBeatRequest& msg, const std::string& asked) {
        heard.push_back(asked + std::to_string(msg.m_nServerTime));
    };
    SendNote("ab", WithContext(Bind(&module, withContext), std::string("first")));
    SendNote(Masked, "abc", WithContext(Bind(&module, withContext), std::string("second")));
    EXPECT_THAT(Heard(2), ElementsAre("first2", "second3"));

    // Nobody asked for this one, so it reaches the push's handler; a reply never replaces that handler.
    sandbox.Sockets().SendRaw(Testing::FrameOf(GameMsg_HeartBeatRequest::Of(9)));
    EXPECT_THAT(Heard(1), ElementsAre("slot9"));

    // A handler whose owner has gone, as a window's does when it hides, hears nothing; the mask is lowered all the
    // same.
    MaskCount::raised = MaskCount::lowered = 0;
    Object window;
    SendNote(Masked, "abcd", WithContext(Bind(&window, withContext), std::string("hidden")));
    window.Retire();
    StepWhileMasked();
    EXPECT_EQ(MaskCount::lowered, 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Network, EachAnswerEndsTheOldestRequestThatItAnswers) {
    Connect();
    for (const char* asked : {"a", "bb", "ccc"}) {
        SendNote(Masked, asked,
                 WithContext(Bind(&module,
                                  [this](const GameMsg_HeartBeatRequest& msg, int order) {
                                      heard.push_back(std::to_string(order) + ":" + std::to_string(msg.m_nServerTime));
                                  }),
                             static_cast<int>(std::strlen(asked))));
    }
    EXPECT_THAT(Heard(3), ElementsAre("1:1", "2:2", "3:3"));
    EXPECT_EQ(MaskCount::raised, 3);
    EXPECT_EQ(MaskCount::lowered, 3);
}

}  // namespace
}  // namespace Modules::Network
