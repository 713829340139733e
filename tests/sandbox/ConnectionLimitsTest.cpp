// What the sandbox's ports do with clients that would take more than their share: one that reads too slowly to keep
// up, one that never logs in, and more clients than the process has descriptors for.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

#include "net/MessageCodec.h"
#include "net/MessageQueue.h"
#include "net/MsgMap.h"
#include "net/TCPConnect.h"
#include "sandbox/server/ClientSocket.h"
#include "sandbox/server/LoopbackListener.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/Waiting.h"
#include "tests/support/WireBytes.h"

namespace Sandbox {
namespace {

/// "listen" makes its sender one of those who hear the others' lines; any other text is heard by them.
struct Line : Message<Line, GameMsgType{0x2720}, Listing::Unlisted> {
    std::string text;
    FIELDS(text)
};

struct Listeners : std::vector<Engine::Handle<Session>> {};

/// A client that connects and sends what it is told, and reads nothing unless told to.
class RawClient {
public:
    /// `receiveBuffer` in bytes, 0 for the system's.
    explicit RawClient(int port, int receiveBuffer = 0) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0) ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(m_socket); }

    bool IsConnected() const { return m_connected; }
    void Send(const GameMsgBase& message) {
        const Platform::Bytes frame = Testing::FrameOf(message);
        ASSERT_EQ(::send(m_socket, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
    }

private:
    int m_socket;
    bool m_connected = false;
};

using ConnectionLimits = StoreTest;

TEST_F(ConnectionLimits, AClientThatFallsFarBehindIsDroppedWhileOneThatReadsHearsEverything) {
    Server server(options);
    server.GetGame().Intercept<Line>([](Session& session, const Line& line) {
        Listeners& listeners = session.GetGame().State<Listeners>();
        if (line.text == "listen") {
            listeners.emplace_back(session);
            return;
        }
        for (const auto& listener : listeners) {
            if (listener) listener->Send(line);
        }
    });
    MsgMap msgMap;
    msgMap.AddMsgConstructer(Line::kId, &Line::CreateMsg);
    MessageQueue received;
    TCPConnect reader(msgMap, received);
    reader.Connect("127.0.0.1", server.Sockets().Port());
    RawClient stuck(server.Sockets().Port(), 4096);
    ASSERT_TRUE(stuck.IsConnected());
    stuck.Send(Line::Of("listen"));
    ASSERT_TRUE(ServeUntil(server, [&] { return reader.IsConnected() && server.Sockets().ConnectionCount() == 2; }));
    reader.SendMessage(std::make_unique<Line>(Line::Of("listen")));

    // Some 18 MB, one line at a time, each heard by the reader before the next is sent: far more than the system's
    // buffers and the stuck client's queue take.
    const Line loud = Line::Of(std::string(60'000, 'a'));
    size_t heard = 0;
    for (int line = 0; line < 300; ++line) {
        reader.SendMessage(std::make_unique<Line>(loud));
        ASSERT_TRUE(ServeUntil(server,
                               [&] {
                                   reader.TrySendMsg();
                                   while (auto message = received.Pop())
                                       heard += dynamic_cast<const Line*>(message->get()) != nullptr;
                                   return heard == static_cast<size_t>(line) + 1;
                               }))
            << "line " << line;
    }
    EXPECT_TRUE(reader.IsConnected());
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }))
        << "the client that reads nothing is still served";
    EXPECT_TRUE(log.TakeWarning("read too little"));
}

TEST_F(ConnectionLimits, AConnectionThatHasNotLoggedInAfterAMinuteIsClosed) {
    Server server(options);
    server.GetGame().Intercept<Line>(
        [](Session& session, const Line&) { session.account = &session.GetGame().GetStore().AddAccount("mira"); });
    RawClient idle(server.Sockets().Port());
    RawClient loggedIn(server.Sockets().Port());
    loggedIn.Send(Line::Of("login"));
    ASSERT_TRUE(ServeUntil(server, [&] {
        return server.Sockets().ConnectionCount() == 2 && server.GetGame().GetStore().FindAccount("mira");
    }));

    server.Advance(59);
    for (int poll = 0; poll < 20; ++poll) server.Poll(std::chrono::milliseconds(1));
    EXPECT_EQ(server.Sockets().ConnectionCount(), 2u);
    server.Advance(2);
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }));
}

TEST(ClientSocket, TakesWhatWaitsUpToItsLimitAndNothingOnceItWouldGoPast) {
    LoopbackListener listener(0, "test");
    std::vector<asio::ip::tcp::socket> accepted;
    listener.AcceptEach([&](asio::ip::tcp::socket socket) { accepted.push_back(std::move(socket)); });
    asio::ip::tcp::socket client(listener.context);
    client.connect(listener.acceptor.local_endpoint());
    ASSERT_TRUE(Testing::Eventually([&] {
        listener.context.poll();
        return !accepted.empty();
    }));

    // Nothing is written while the context does not run, so all that is queued waits.
    const auto out = std::make_shared<ClientSocket>(std::move(accepted.front()), 100);
    const Platform::Bytes sixty(60, 1), forty(40, 2), one(1, 3);
    EXPECT_TRUE(out->Write(sixty));
    EXPECT_TRUE(out->Write(forty)) << "exactly the limit";
    EXPECT_FALSE(out->HasFallenBehind());
    EXPECT_FALSE(out->Write(one)) << "one byte past it";
    EXPECT_TRUE(out->HasFallenBehind());
    EXPECT_FALSE(out->Write(one)) << "nothing more, once behind";
    EXPECT_LE(out->Waiting(), 100u);
}

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Takes every descriptor that the process may still open, under a limit just above those it has, and gives them
/// back and the limit with them as it goes.
class AllDescriptors {
public:
    AllDescriptors() {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        const int highest = ::dup(0);
        ::close(highest);
        rlimit lowered = m_limit;
        lowered.rlim_cur = static_cast<rlim_t>(highest) + 64;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int taken; (taken = ::dup(0)) >= 0;) m_taken.push_back(taken);
    }
    ~AllDescriptors() {
        Release(m_taken.size());
        setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    void Release(size_t count) {
        for (; count > 0 && !m_taken.empty(); --count) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }

private:
    rlimit m_limit{};
    std::vector<int> m_taken;
};

TEST(LoopbackListener, PausesWhileItCannotTakeAClientAndTakesItOnceItCan) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizer's runtime opens files of its own as it checks, and fails once none are left";
#endif
    LoopbackListener listener(0, "test");
    std::vector<asio::ip::tcp::socket> accepted;
    listener.AcceptEach([&](asio::ip::tcp::socket socket) { accepted.push_back(std::move(socket)); });
    std::optional<RawClient> client;
    {
        AllDescriptors taken;
        taken.Release(1);
        client.emplace(listener.acceptor.local_endpoint().port());
        ASSERT_TRUE(client->IsConnected()) << "it waits in the listener's backlog";

        const double before = ThreadSeconds();
        listener.context.run_for(std::chrono::milliseconds(300));
        EXPECT_LT(ThreadSeconds() - before, 0.05) << "it spins on the accept that fails";
        EXPECT_TRUE(accepted.empty());
    }
    listener.context.restart();
    EXPECT_TRUE(Testing::Eventually([&] {
        listener.context.run_for(std::chrono::milliseconds(10));
        return accepted.size() == 1;
    }));
}

}  // namespace
}  // namespace Sandbox
