// What the sandbox's ports do with clients that would take more than their share: one that reads too slowly to keep
// up, one that never logs in, one that sends a request slowly or holds too much of one, a flood of what cannot be
// handled, and more clients than the process has descriptors for.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <future>

#include "net/MessageCodec.h"
#include "net/MessageQueue.h"
#include "net/MsgMap.h"
#include "net/TCPConnect.h"
#include "platform/messaging/ServiceLink.h"
#include "sandbox/messaging/MessagingPort.h"
#include "sandbox/server/AsideWork.h"
#include "sandbox/server/ClientSocket.h"
#include "sandbox/server/LoopbackListener.h"
#include "tests/sandbox/GrantedMembership.h"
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

// Kept as the game's state, so the handler finds the same list on every request. Handles are
// stored and not references, because a session may close while it is listed; its handle then tests
// false and is skipped.
struct Listeners : std::vector<Engine::Handle<Session>> {};

/// A client that connects and sends what it is told, and reads nothing unless told to.
class RawClient {
public:
    /// `receiveBuffer` in bytes, 0 for the system's.
    explicit RawClient(int port, int receiveBuffer = 0) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Set before connecting, since TCP settles the scale of its window in the handshake; a
        // small buffer set later would not hold the sender back as firmly.
        if (receiveBuffer > 0) ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The call returns once the kernel has queued the connection in the listener's backlog,
        // before the server accepts it. So a test can connect on the same thread that polls the
        // server afterwards.
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(m_socket); }

    bool IsConnected() const { return m_connected; }
    void Send(const GameMsgBase& message) { Send(Testing::FrameOf(message)); }
    // Expects the system to take all the bytes in one call. MSG_NOSIGNAL turns a write to a closed
    // connection into an error; otherwise the signal SIGPIPE would end the whole test process.
    void Send(Platform::ByteView bytes) {
        ASSERT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void Send(std::string_view text) { Send(Platform::AsBytes(text)); }
    /// Whether the system took all of `text`, as it may not once the server has closed.
    bool Offer(std::string_view text) {
        // Reports a partial or failed send to the caller without failing the test, for clients
        // that expect to be cut off in the middle.
        return ::send(m_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// What comes within `patience`, up to the server's close.
    std::string Receive(std::chrono::milliseconds patience) {
        std::string received;
        // The end is fixed once and the time left is worked out anew on each turn, so many small
        // pieces cannot stretch the wait: with 300 ms of patience, a piece after 120 ms leaves
        // 180.
        const auto end = std::chrono::steady_clock::now() + patience;
        for (auto left = patience; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            pollfd polled{.fd = m_socket, .events = POLLIN, .revents = 0};
            // Running out of time, or a failing poll, ends the wait with what has come so far and
            // leaves m_closed as it was.
            if (::poll(&polled, 1, static_cast<int>(left.count())) <= 0) break;
            std::array<char, 4096> chunk{};
            const ssize_t got = ::recv(m_socket, chunk.data(), chunk.size(), 0);
            // 0 is the server's orderly close and a negative result an error such as a reset; both
            // count as closed.
            if (got <= 0) {
                m_closed = true;
                break;
            }
            received.append(chunk.data(), static_cast<size_t>(got));
        }
        return received;
    }
    /// Whether the server had closed the connection by the last `Receive`.
    bool WasClosed() const { return m_closed; }

private:
    int m_socket;
    bool m_connected = false;
    // Changed by Receive alone and not set back, so a close goes unnoticed until the client next
    // reads.
    bool m_closed = false;
};

using ConnectionLimits = StoreTest;

TEST_F(ConnectionLimits, AClientThatFallsFarBehindIsDroppedWhileOneThatReadsHearsEverything) {
    Server server(options);
    // A listening request is answered with nothing, so the reader's count below holds loud lines
    // only. Any other line goes to all who listen, its sender included if it is one of them.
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
    // The reader is the game's own connection class, which builds messages through this map; the
    // test's message has to be entered or it could not be built. The map and the queue are
    // declared ahead of the reader, so they outlive it.
    MsgMap msgMap;
    msgMap.AddMsgConstructer(Line::kId, &Line::CreateMsg);
    MessageQueue received;
    TCPConnect reader(msgMap, received);
    reader.Connect("127.0.0.1", server.Sockets().Port());
    // With 4096 bytes to receive into, the client's kernel soon takes no more, and what is meant
    // for it piles up on the server's side.
    RawClient stuck(server.Sockets().Port(), 4096);
    ASSERT_TRUE(stuck.IsConnected());
    stuck.Send(Line::Of("listen"));
    // Both connections must stand before lines are sent; otherwise a final count of 1 could mean a
    // client that had not arrived yet.
    ASSERT_TRUE(ServeUntil(server, [&] { return reader.IsConnected() && server.Sockets().ConnectionCount() == 2; }));
    // Only queued here; TrySendMsg in the loop sends it. It goes ahead of the first loud line on
    // the same connection, so the reader is listed before that line is passed on.
    reader.SendMessage(std::make_unique<Line>(Line::Of("listen")));

    // Some 18 MB, one line at a time, each heard by the reader before the next is sent: far more than the system's
    // buffers and the stuck client's queue take.
    const Line loud = Line::Of(std::string(60'000, 'a'));
    size_t heard = 0;
    // 300 lines of 60,000 letters are 18 million bytes. Waiting for each one keeps at most one
    // line on its way to the reader, so only the client that does not read can fall behind.
    for (int line = 0; line < 300; ++line) {
        reader.SendMessage(std::make_unique<Line>(loud));
        ASSERT_TRUE(ServeUntil(server,
                               [&] {
                                   // The reader has no loop of its own here: each turn has to push
                                   // out what it wants to send and empty what it has received.
                                   reader.TrySendMsg();
                                   while (auto message = received.Pop())
                                       heard += dynamic_cast<const Line*>(message->get()) != nullptr;
                                   return heard == static_cast<size_t>(line) + 1;
                               }))
            << "line " << line;
    }
    EXPECT_TRUE(reader.IsConnected());
    // One connection is left and the reader is still connected, so the one dropped is the stuck
    // client.
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }))
        << "the client that reads nothing is still served";
    EXPECT_TRUE(log.TakeWarning("read too little"));
}

TEST_F(ConnectionLimits, AConnectionThatHasNotLoggedInAfterAMinuteIsClosed) {
    Server server(options);
    // Setting the session's account is what counts as logged in here; any line does it, so no real
    // login is needed.
    server.GetGame().Intercept<Line>(
        [](Session& session, const Line&) { session.account = &session.GetGame().GetStore().AddAccount("mira"); });
    RawClient idle(server.Sockets().Port());
    RawClient loggedIn(server.Sockets().Port());
    loggedIn.Send(Line::Of("login"));
    // The clock stays put until both are connected and the account exists, so both connections'
    // minutes begin at the same reading.
    ASSERT_TRUE(ServeUntil(server, [&] {
        return server.Sockets().ConnectionCount() == 2 && server.GetGame().GetStore().FindAccount("mira");
    }));

    // One second short of the minute. The polls give the server its chance to close too early,
    // which waiting for a condition that already holds would not.
    server.Advance(59);
    for (int poll = 0; poll < 20; ++poll) server.Poll(std::chrono::milliseconds(1));
    EXPECT_EQ(server.Sockets().ConnectionCount(), 2u);
    // 59 + 2 = 61 seconds, past the minute. One connection goes and the one with an account stays.
    server.Advance(2);
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }));
}

/// Polls the server a while without moving its clock.
void PollAWhile(Server& server) {
    // For showing that something does not happen: ServeUntil would return at once on a count that
    // is already right, while these twenty turns let a wrong close take place first.
    for (int poll = 0; poll < 20; ++poll) server.Poll(std::chrono::milliseconds(1));
}

/// A login's proof is checked aside, so the account comes a while after the login's request was read; the client then
/// says nothing more, as while its player makes a role, and keeps its connection past the minute.
TEST_F(ConnectionLimits, AConnectionThatLoggedInAfterItsLastRequestWasReadIsKeptPastTheMinute) {
    Server server(options);
    // Tells that the request has been read. Only then may the clock move, as the account's delay
    // of 30 seconds is counted from that moment.
    bool asked = false;
    server.GetGame().Intercept<Line>([&asked](Session& session, const Line&) {
        asked = true;
        // Stands in for the proof that is checked aside. It is bound to the session, which the
        // callback uses.
        session.GetGame().After(30, Engine::Bind(&session, [&session] {
                                    session.account = &session.GetGame().GetStore().AddAccount("mira");
                                }));
    });
    RawClient idle(server.Sockets().Port());
    RawClient loggingIn(server.Sockets().Port());
    loggingIn.Send(Line::Of("login"));
    ASSERT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 2 && asked; }));

    // At 31 seconds the account is there, with the client having sent nothing since; 30 more make
    // 61, past the minute for both connections.
    server.Advance(31);
    PollAWhile(server);
    ASSERT_TRUE(server.GetGame().GetStore().FindAccount("mira"));
    server.Advance(30);
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }));
    // Polled further after the first close, so a second one that came a few turns later would
    // still be noticed.
    PollAWhile(server);
    EXPECT_EQ(server.Sockets().ConnectionCount(), 1u) << "the connection that logged in was closed as well";
    EXPECT_TRUE(log.TakeWarning("did not log in in time"));
}

TEST_F(ConnectionLimits, AGameFrameBegunIsFinishedWithinTenSecondsOrItsConnectionIsClosed) {
    Server server(options);
    server.GetGame().Intercept<Line>([](Session&, const Line&) {});
    const Platform::Bytes frame = Testing::FrameOf(Line::Of("a line of some length"));
    // Cut in the middle, so the server has a frame begun whose end it must wait for.
    const Platform::ByteView half = Platform::ByteView(frame).first(frame.size() / 2);
    RawClient finishing(server.Sockets().Port()), slow(server.Sockets().Port());
    finishing.Send(half);
    slow.Send(half);
    // Both halves have to be read before the clock moves, because a frame's ten seconds run from
    // its beginning as the server sees it.
    ASSERT_TRUE(ServeUntil(server, [&] { return server.Sockets().TotalTraffic().received == 2 * half.size(); }));

    server.Advance(9.99);
    PollAWhile(server);
    EXPECT_EQ(server.Sockets().ConnectionCount(), 2u) << "within the ten seconds";
    // The rest of the frame and half of the next, which has its own ten seconds.
    Platform::Bytes rest(frame.begin() + static_cast<ptrdiff_t>(half.size()), frame.end());
    // Sent as one piece at 9.99: it ends the first frame and begins a second, whose time must
    // count from 9.99 and not from 0.
    rest.insert(rest.end(), half.begin(), half.end());
    finishing.Send(rest);
    ASSERT_TRUE(
        ServeUntil(server, [&] { return server.Sockets().TotalTraffic().received == frame.size() + 2 * half.size(); }));
    // 9.99 + 0.01 is 10 seconds for the slow client's half, and reaching the limit exactly is
    // enough to be closed.
    server.Advance(0.01);
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 1; }));
    EXPECT_TRUE(log.TakeWarning("took too long to send a request"));
    // The total has lost the slow client's half, so it counts only connections still open; a whole
    // frame and a half belong to the one that finished.
    EXPECT_EQ(server.Sockets().TotalTraffic().received, frame.size() + half.size()) << "the one that finished stays";

    // The clock is at 19.98, or 9.99 into the second frame, so the client stays. The next
    // hundredth completes its ten seconds. All this lies well inside the minute for logging in, so
    // that limit plays no part.
    server.Advance(9.98);
    PollAWhile(server);
    EXPECT_EQ(server.Sockets().ConnectionCount(), 1u);
    server.Advance(0.01);
    EXPECT_TRUE(ServeUntil(server, [&] { return server.Sockets().ConnectionCount() == 0; }));
    EXPECT_TRUE(log.TakeWarning("took too long to send a request"));
}

TEST_F(ConnectionLimits, AMessagingOrVoiceConnectionHoldsLittleBeforeItsLoginAndIsClosedWithoutOne) {
    using namespace Platform::ServiceFraming;
    Server server(options);
    MessagingPort& port = server.Messaging();
    // A frame that has begun and not ended, of which the port holds `held` bytes: its prefix, its head and some body.
    const auto unfinished = [](size_t held) {
        // A frame with a body of `held` bytes is longer than `held` by its prefix and head, so
        // cutting it to `held` leaves exactly that many bytes and an end still owed.
        Platform::Bytes bytes = Encode({{{"op", "login"}}, Platform::Bytes(held, 1)});
        bytes.resize(held);
        return bytes;
    };
    // 65536 bytes: one client stops right on it and another goes a single byte past, to pin the
    // limit from both sides.
    constexpr size_t kMostBeforeLogin = 64 * 1024;
    RawClient voiceLooking(port.Port()), atTheCap(port.Port()), overIt(port.Port());
    // A whole frame, so the limit on unfinished frames does not touch this client; it has merely
    // not logged in.
    const Platform::Bytes voiceFrame = Encode({{{"op", "vc.audio"}}, Platform::Bytes(100, 0)});
    voiceLooking.Send(voiceFrame);
    atTheCap.Send(unfinished(kMostBeforeLogin));
    overIt.Send(unfinished(kMostBeforeLogin + 1));
    // The expected traffic leaves out the client over the cap, since a closed connection's bytes
    // no longer count. It also shows that the other two have been read in full before the clock
    // moves.
    ASSERT_TRUE(ServeUntil(server, [&] {
        return port.ConnectionCount() == 2 && port.TotalTraffic().received == voiceFrame.size() + kMostBeforeLogin;
    })) << "the one past the cap is closed at once, the others are served";
    EXPECT_TRUE(log.TakeWarning("sent more of a request than it may"));

    server.Advance(10);
    EXPECT_TRUE(ServeUntil(server, [&] { return port.ConnectionCount() == 1; })) << "its frame took ten seconds";
    // 10 + 49.99 = 59.99 seconds since connecting, still inside the minute; the last hundredth
    // completes it.
    server.Advance(49.99);
    PollAWhile(server);
    EXPECT_EQ(port.ConnectionCount(), 1u);
    server.Advance(0.01);
    EXPECT_TRUE(ServeUntil(server, [&] { return port.ConnectionCount() == 0; }))
        << "a client of voice chat that has not started it with the app's key is closed after its minute";
    EXPECT_TRUE(log.TakeWarning("did not log in in time"));
}

TEST(VoiceConnections, OneStartedWithTheAppsKeyStaysPastItsMinuteAndHoldsNoMoreOfAFrameThanALoginTakes) {
    using namespace Platform::ServiceFraming;
    Testing::LogWatch log;
    const MessagingCredentials credentials{.appKey = "key", .appSecret = "secret", .password = "pw"};
    Testing::GrantedMembership membership;
    double clock = 1'800'000'000.0;
    // The port runs here without a server around it and reads the time through this function, so
    // adding to `clock` moves its time with no waiting.
    MessagingPort port(credentials, membership, [&clock] { return clock; });
    // Nothing else drives the port, so each try has to poll it before looking at the condition.
    const auto serveUntil = [&](auto condition) {
        return Testing::Eventually([&] {
            port.Poll();
            return condition();
        });
    };
    const Platform::Bytes start =
        Encode({{{"op", "vc.start"}, {"appKey", credentials.appKey}, {"appSecret", credentials.appSecret}}, {}});
    // A started client's frame that has begun and not ended, of which the port holds `held` bytes.
    const auto startedWith = [&](size_t held) {
        // The cut is made before the start frame is put in front, so `held` counts only the
        // unfinished frame and the start arrives whole.
        Platform::Bytes bytes = Encode({{{"op", "vc.audio"}}, Platform::Bytes(held, 1)});
        bytes.resize(held);
        bytes.insert(bytes.begin(), start.begin(), start.end());
        return bytes;
    };
    constexpr size_t kMostOfAFrame = 64 * 1024;
    // Three clients start with the key: one holds exactly the cap, one goes a byte past it, and
    // one sends nothing more.
    RawClient atTheCap(port.Port()), overIt(port.Port()), idle(port.Port());
    atTheCap.Send(startedWith(kMostOfAFrame));
    overIt.Send(startedWith(kMostOfAFrame + 1));
    idle.Send(start);
    // Two connections remain, each with its start frame, plus the cap's bytes from one of them;
    // the third has been closed and its bytes left the total.
    ASSERT_TRUE(serveUntil([&] {
        return port.ConnectionCount() == 2 && port.TotalTraffic().received == 2 * start.size() + kMostOfAFrame;
    }));
    EXPECT_TRUE(log.TakeWarning("sent more of a request than it may"));

    // One step goes past both the ten seconds for a frame and the minute for a login. Only the
    // client with the unfinished frame may be closed, and the warning checked next names that
    // reason.
    clock += 61;
    EXPECT_TRUE(serveUntil([&] { return port.ConnectionCount() == 1; })) << "the unfinished frame took its ten seconds";
    EXPECT_TRUE(log.TakeWarning("took too long to send a request"));
    // Further polls show that the idle client is really left alone, not merely closed a little
    // later.
    for (int poll = 0; poll < 20; ++poll) port.Poll();
    EXPECT_EQ(port.ConnectionCount(), 1u) << "the started one waits to join a party's channel";
}

TEST_F(ConnectionLimits, AGameConnectionsBadFramesWriteALineAndThenACountAtMostOnceASecond) {
    Server server(options);
    std::atomic<int> lines = 0;
    // Counts only error lines that begin with the sandbox's prefix, so other output cannot disturb
    // the number.
    const Engine::Log::Listener counting([&](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error && text.starts_with("Sandbox")) ++lines;
    });
    server.GetGame().Intercept<Line>([](Session&, const Line&) {});
    // An unknown request, and a known one whose body is cut short: its text's length says more than follows.
    Platform::Bytes unknown = Testing::FrameOf(Line::Of("x"));
    // Changes the low byte of the id, 0x2720 to 0x2721, for which nothing is registered. The
    // frame's length is untouched, so the frames after it are still found.
    unknown[2] = 0x21;
    Platform::Bytes malformed = Testing::FrameOf(Line::Of("abc"));
    // The text's length goes from 3 to 9 while three letters follow, so reading the body runs out
    // six bytes early.
    malformed[4] = 9;
    Platform::Bytes flood;
    // 500 of each kind, alternating, make 1000 bad frames in a single send.
    for (int frame = 0; frame < 500; ++frame) {
        flood.insert(flood.end(), unknown.begin(), unknown.end());
        flood.insert(flood.end(), malformed.begin(), malformed.end());
    }
    RawClient client(server.Sockets().Port());
    client.Send(flood);
    // The bytes counted are the sign that the server has taken in the whole flood; only then is
    // one line more than luck.
    ASSERT_TRUE(ServeUntil(server, [&] { return server.Sockets().TotalTraffic().received == flood.size(); }));
    EXPECT_EQ(lines, 1);
    // Another bad frame 0.99 seconds later is still only counted: the 999 after the first line and
    // this one make 1000 held back.
    server.Advance(0.99);
    client.Send(unknown);
    ASSERT_TRUE(
        ServeUntil(server, [&] { return server.Sockets().TotalTraffic().received == flood.size() + unknown.size(); }));
    EXPECT_EQ(lines, 1) << "within the second";
    // A full second after the first line, the next bad frame brings the second. It counts itself
    // with those held back: 999 + 1 + 1 = 1001.
    server.Advance(0.01);
    client.Send(malformed);
    ASSERT_TRUE(ServeUntil(server, [&] { return lines == 2; }));
    EXPECT_TRUE(log.TakeError("1001 more such from the same client"));
    EXPECT_TRUE(log.TakeError("no handler for request"));
}

/// A request's first line and headers, for a form of `size` bytes.
std::string PostHead(std::string_view path, size_t size) {
    // The blank line at the end completes the headers, so the server may act on the announced
    // length before a single byte of the form arrives.
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: sandbox\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        path, size);
}

TEST_F(ConnectionLimits, AWebFormPastWhatItsPageTakesIsRefusedBeforeItIsRead) {
    Server server(options);
    // Three cases fix the limit: one byte too many is refused at the login page, the same size is
    // let through at the upload page, and exactly the limit is let through at the login page.
    const int port = server.Web().Port();
    // Past the photo's upload and within it.
    for (const auto& [path, size, refused] : {std::tuple{"/sdk/login", Handlers::kLargestForm + 1, true},
                                              std::tuple{"/photo/upload", Handlers::kLargestForm + 1, false},
                                              std::tuple{"/sdk/login", Handlers::kLargestForm, false}}) {
        RawClient client(port);
        // Only the head is sent, so a refusal can come from the announced length alone. When the
        // size is allowed the server goes on waiting for the form, and the answer need only not be
        // a 413.
        client.Send(PostHead(path, size));
        const std::string answer = client.Receive(std::chrono::milliseconds(300));
        EXPECT_EQ(answer.starts_with("HTTP/1.1 413"), refused) << path << " " << size << ": " << answer;
    }
}

TEST_F(ConnectionLimits, WebClientsThatSendTheirRequestsSlowlyLeaveTheOthersServed) {
    Server server(options);
    const int port = server.Web().Port();
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int client = 0; client < 40; ++client) {
        slow.push_back(std::make_unique<RawClient>(port));
        // The headers lack the blank line that ends them, so each of the forty requests stays
        // unfinished for as long as its client lives.
        slow.back()->Send("POST /sdk/login HTTP/1.1\r\nHost: sandbox\r\nContent-Length: 100\r\n");
    }
    // Run on another thread because Receive blocks, while this thread has to go on polling the
    // server.
    std::future<std::string> address = std::async(std::launch::async, [port] {
        RawClient client(port);
        client.Send("GET /ip HTTP/1.1\r\nHost: sandbox\r\n\r\n");
        return client.Receive(std::chrono::seconds(2));
    });
    ASSERT_TRUE(
        ServeUntil(server, [&] { return address.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    // The page gives the caller's address, so the body must end in the loopback address.
    EXPECT_THAT(address.get(), testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("127.0.0.1")));
}

TEST_F(ConnectionLimits, AWebFormSentSlowlyIsAnsweredJustInsideItsDeadlineAndClosedPastItWhileOthersAreServed) {
    // A second for the headers and form, as the shipped ten would make the test wait; each read waits half of that.
    ServerOptions shortDeadline = options;
    // Set on a copy of the fixture's options, so the shortened time applies to this server only.
    shortDeadline.webPolicy.requestPatience = 1;
    Server server(shortDeadline);
    const int port = server.Web().Port();
    using Seconds = std::chrono::duration<double>;
    struct Sent {
        std::string answer;
        bool closed = false;
        double seconds = 0;
    };
    // The form's bytes one every tenth of a second, each read well within its patience, until the server answers or
    // closes: seven of them end at 0.7 s, a hundred would at 10 s.
    const auto sendSlowly = [port](size_t formSize) {
        // The time is taken before connecting, so it covers the whole exchange as the client sees
        // it.
        const auto start = std::chrono::steady_clock::now();
        RawClient client(port);
        Sent sent;
        if (!client.Offer(PostHead("/ip", formSize))) return sent;
        for (size_t byte = 0; sent.answer.empty() && !client.WasClosed(); ++byte) {
            // This wait is also the pace: up to a tenth of a second passes before each byte, and
            // an answer or a close ends the loop at once.
            sent.answer += client.Receive(std::chrono::milliseconds(100));
            // After the last byte the loop goes on without sending, to wait for the answer. A
            // failed send means that the server has closed.
            if (byte < formSize && !client.Offer("a")) break;
            // Keeps a server that does nothing from holding the test for ever: a form of 7 bytes
            // gives up after the turn with byte 22, about 2.3 seconds in.
            if (byte > 3 * formSize) break;
        }
        // Gathers the rest of an answer that came in pieces and gives a close the chance to be
        // seen.
        sent.answer += client.Receive(std::chrono::milliseconds(300));
        // A reset can show up as a failed send without Receive having seen it, so a connection
        // that brought no answer counts as closed too.
        sent.closed = client.WasClosed() || sent.answer.empty();
        sent.seconds = Seconds(std::chrono::steady_clock::now() - start).count();
        return sent;
    };
    // All three clients run at once: 7 bytes take 0.7 of the second allowed, while 100 would need
    // ten.
    std::future<Sent> inside = std::async(std::launch::async, sendSlowly, 7);
    std::future<Sent> past = std::async(std::launch::async, sendSlowly, 100);
    std::future<std::string> address = std::async(std::launch::async, [port] {
        RawClient client(port);
        client.Send("GET /ip HTTP/1.1\r\nHost: sandbox\r\n\r\n");
        return client.Receive(std::chrono::milliseconds(500));
    });
    const auto ready = [](const auto& future) {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    ASSERT_TRUE(ServeUntil(server, [&] { return ready(address); }));
    // The quick client is done after its half second of patience, while the slow form's deadline
    // is a full second, so the slow one must still be under way.
    EXPECT_FALSE(ready(past)) << "another client was answered while the slow form was still coming";
    EXPECT_THAT(address.get(), testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("127.0.0.1")));

    ASSERT_TRUE(ServeUntil(server, [&] { return ready(inside) && ready(past); }));
    const Sent finished = inside.get();
    EXPECT_THAT(finished.answer, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("127.0.0.1")));
    const Sent unfinished = past.get();
    EXPECT_FALSE(unfinished.answer.starts_with("HTTP/1.1 200")) << unfinished.answer;
    EXPECT_TRUE(unfinished.closed);
    // Each read may wait half a second and a byte comes every tenth, so no single read runs out.
    // Only the deadline of one second for the whole request can end it.
    EXPECT_GE(unfinished.seconds, 0.95) << "closed before its deadline, as by one read's patience";
    // The margin above the second leaves room for the last read of up to 300 ms and for
    // scheduling.
    EXPECT_LT(unfinished.seconds, 1.6) << "kept past its deadline";
}

TEST(AsideWork, RefusesWorkAtOnceWhileAsMuchAsMayWaitWaits) {
    std::promise<void> release;
    // Shared, so that every blocked piece of work can wait for the same release.
    const std::shared_future<void> released = release.get_future().share();
    // One worker, and room for two pieces to wait behind the one that runs.
    AsideWork aside(1, 2);
    std::atomic<int> started = 0;
    const auto blocked = [&] {
        ++started;
        released.wait();
    };
    ASSERT_TRUE(aside.Post(1, blocked));
    // The first piece must have left the queue and be running before more is posted; if it still
    // waited, it would take one of the two places and the third post would be refused.
    ASSERT_TRUE(Testing::Eventually([&] { return started == 1; }));
    EXPECT_TRUE(aside.Post(2, blocked));
    EXPECT_TRUE(aside.Post(3, blocked)) << "as much as may wait";
    EXPECT_FALSE(aside.Post(4, blocked)) << "one more";
    // Lets all three go at once, since each waits for the same future.
    release.set_value();
    std::vector<uint64_t> finished;
    EXPECT_TRUE(Testing::Eventually([&] {
        // Each call hands over what has finished since the one before, so the numbers are gathered
        // over several tries.
        for (const uint64_t number : aside.TakeFinished()) finished.push_back(number);
        return finished.size() == 3;
    }));
    // In the order posted, as a single worker takes them one after another. The refused 4 is
    // missing, so it did not run later either.
    EXPECT_THAT(finished, testing::ElementsAre(1u, 2u, 3u));
    EXPECT_TRUE(aside.Post(5, [] {})) << "once there is room again";
}

TEST(ClientSocket, TakesWhatWaitsUpToItsLimitAndNothingOnceItWouldGoPast) {
    // Port 0 lets the system choose a free one, which the client reads back from the acceptor.
    LoopbackListener listener(0, "test");
    std::vector<asio::ip::tcp::socket> accepted;
    listener.AcceptEach([&](asio::ip::tcp::socket socket) { accepted.push_back(std::move(socket)); });
    asio::ip::tcp::socket client(listener.context);
    client.connect(listener.acceptor.local_endpoint());
    // Connecting has finished in the kernel already; the accept handler runs only when the context
    // is polled.
    ASSERT_TRUE(Testing::Eventually([&] {
        listener.context.poll();
        return !accepted.empty();
    }));

    // Nothing is written while the context does not run, so all that is queued waits.
    const auto out =
        std::make_shared<ClientSocket>(std::move(accepted.front()), ConnectionPolicy{.mostUnwritten = 100}, 0);
    // 60 + 40 is exactly the limit of 100, and one byte more makes 101.
    const Platform::Bytes sixty(60, 1), forty(40, 2), one(1, 3);
    EXPECT_TRUE(out->Write(sixty));
    EXPECT_TRUE(out->Write(forty)) << "exactly the limit";
    EXPECT_FALSE(out->HasFallenBehind());
    EXPECT_FALSE(out->Write(one)) << "one byte past it";
    EXPECT_TRUE(out->HasFallenBehind());
    // Being behind is lasting: the socket goes on refusing, so nothing can follow in the stream
    // after a message that was left out.
    EXPECT_FALSE(out->Write(one)) << "nothing more, once behind";
    // The refused byte was not queued, so what waits stays within the limit.
    EXPECT_LE(out->Waiting(), 100u);
}

double ThreadSeconds() {
    // Processor time of the calling thread alone: waiting adds almost nothing to it, while a loop
    // that spins adds as much as the time it runs.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Takes every descriptor that the process may still open, under a limit just above those it has, and gives them
/// back and the limit with them as it goes.
class AllDescriptors {
public:
    // Takes the lowest free number as a measure of what is open, then lowers the limit and copies
    // descriptor 0 until the system refuses. If 12 is the lowest free number, the limit becomes 76
    // and the copies take what is free below it.
    AllDescriptors() {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        const int highest = ::dup(0);
        ::close(highest);
        // Only the soft limit is lowered; a process may raise that again up to the hard one
        // without special rights. A high limit left in place could make the loop take a huge
        // number of descriptors.
        rlimit lowered = m_limit;
        lowered.rlim_cur = static_cast<rlim_t>(highest) + 64;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int taken; (taken = ::dup(0)) >= 0;) m_taken.push_back(taken);
    }
    // All that is still held is closed and the old limit put back, so later tests find the process
    // as it was, even after a failed assertion.
    ~AllDescriptors() {
        Release(m_taken.size());
        setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    void Release(size_t count) {
        // Stops when none are left, so a count above what is held does no harm.
        for (; count > 0 && !m_taken.empty(); --count) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }

private:
    rlimit m_limit{};
    // The descriptors still held, owned by this object; Release takes them from the end.
    std::vector<int> m_taken;
};

TEST(LoopbackListener, PausesWhileItCannotTakeAClientAndTakesItOnceItCan) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizer's runtime opens files of its own as it checks, and fails once none are left";
#endif
    // Set up before the descriptors are taken, since it needs some of its own.
    LoopbackListener listener(0, "test");
    std::vector<asio::ip::tcp::socket> accepted;
    listener.AcceptEach([&](asio::ip::tcp::socket socket) { accepted.push_back(std::move(socket)); });
    // Declared outside the block, so the client is still connected when the descriptors are given
    // back and the listener can take it at last.
    std::optional<RawClient> client;
    {
        AllDescriptors taken;
        // Frees exactly one, which the client's own socket then uses; nothing is left for the
        // listener's side of the connection.
        taken.Release(1);
        client.emplace(listener.acceptor.local_endpoint().port());
        ASSERT_TRUE(client->IsConnected()) << "it waits in the listener's backlog";

        const double before = ThreadSeconds();
        // The listener is run with a client waiting and no descriptor to accept it with. Retrying
        // without a pause would use most of these 300 ms of processor time, against the 50
        // allowed.
        listener.context.run_for(std::chrono::milliseconds(300));
        EXPECT_LT(ThreadSeconds() - before, 0.05) << "it spins on the accept that fails";
        EXPECT_TRUE(accepted.empty());
    }
    // An io_context that has stopped because it ran out of work returns at once from further runs
    // until it is restarted. The descriptors are back by now, as the block has ended.
    listener.context.restart();
    EXPECT_TRUE(Testing::Eventually([&] {
        // Run in short turns until the listener's pause is over and its next attempt succeeds,
        // with no new connection from the client.
        listener.context.run_for(std::chrono::milliseconds(10));
        return accepted.size() == 1;
    }));
}

}  // namespace
}  // namespace Sandbox
