/// The desktop messaging and voice services against the sandbox's stand-in, over loopback.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "platform/Files.h"
#include "platform/messaging/Messaging.h"
#include "platform/messaging/ServiceLink.h"
#include "platform/voice/VoiceChat.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "tests/sandbox/GrantedMembership.h"
#include "tests/support/Folders.h"
#include "tests/support/ToneCapture.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorldTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Sandbox::MessagingCredentials kCredentials{.appKey = "GLMRYKEY", .appSecret = "c2VjcmV0", .password = "pw"};
// Must stay below kCredentials: it copies from it, and objects at namespace scope in one source
// file are initialised in the order they are written.
const MessagingSetup kSetup{.appKey = kCredentials.appKey, .appSecret = kCredentials.appSecret, .zone = "china"};
constexpr const char* kWorld = "Glimmerly_Dev_5_0_World";
using Testing::GrantedMembership;

/// What one client has been told.
struct Heard {
    // Codes in the order they came; 0 is a login that was accepted.
    std::vector<int32_t> logins;
    std::vector<MessagingSendStatus> statuses;
    std::vector<MessagingMessage> messages;
    std::vector<MessagingVoiceUpload> uploads;
    std::vector<MessagingDownload> downloads;
    std::vector<MessagingHistory> histories;
    // The code and the room it is about, since one client may ask for several rooms.
    std::vector<std::pair<int32_t, std::string>> joins;
    // Paths of the files that finished playing. The code that comes with each is dropped.
    std::vector<std::string> played;
};

class MessagingTest : public Testing::WorldTest {
protected:
    // Each of these players is known to the game and admitted to the world room. The refusal test
    // depends on what is left out here: 5_999 is no player, and nobody is admitted to a guild
    // room.
    MessagingTest() {
        for (const char* user : {"5_812", "5_813", "5_814", "5_815", "5_900", "5_901"}) {
            membership.AddPlayer(user);
            membership.Admit(user, kWorld);
        }
    }

    // Lives on the heap behind a unique_ptr, because the callbacks hold a reference to heard:
    // handing the pointer from Connect to LogIn to the test leaves the object where it is.
    struct Client : Engine::Object {
        std::shared_ptr<IMessaging> service;
        Heard heard;
    };

    // Subscribes to everything before Start, so that no answer can come before there is somebody
    // to note it. It steps no frames and does not log in, which lets a test begin from a bare
    // connection.
    std::unique_ptr<Client> Connect(const MessagingSetup& setup = kSetup) {
        auto client = std::make_unique<Client>();
        client->service = MakeDesktopMessaging(Address(), (folder / "records").string());
        Heard& heard = client->heard;
        IMessaging& service = *client->service;
        service.onLogin.Add(Engine::Bind(client.get(), [&heard](int32_t code) { heard.logins.push_back(code); }));
        service.onSendStatus.Add(Engine::Bind(client.get(), [&heard](const auto& s) { heard.statuses.push_back(s); }));
        service.onMessage.Add(Engine::Bind(client.get(), [&heard](const auto& m) { heard.messages.push_back(m); }));
        service.onVoiceUpload.Add(Engine::Bind(client.get(), [&heard](const auto& u) { heard.uploads.push_back(u); }));
        service.onDownload.Add(Engine::Bind(client.get(), [&heard](const auto& d) { heard.downloads.push_back(d); }));
        service.onHistory.Add(Engine::Bind(client.get(), [&heard](const auto& h) { heard.histories.push_back(h); }));
        service.onJoinChatRoom.Add(Engine::Bind(
            client.get(), [&heard](int32_t code, const std::string& room) { heard.joins.emplace_back(code, room); }));
        service.onPlayComplete.Add(
            Engine::Bind(client.get(), [&heard](int32_t, const std::string& path) { heard.played.push_back(path); }));
        // Success here means that the start was taken up, not that the service accepted the keys:
        // a setup with a wrong secret gets it too, and learns of the refusal through onLogin.
        EXPECT_EQ(service.Start(setup), MessagingResult::Success);
        return client;
    }

    // Returns once the answer is in, so the caller may send at once. The checks are EXPECT and not
    // ASSERT because a fatal assertion returns without a value, which a function that returns a
    // client cannot do.
    std::unique_ptr<Client> LogIn(const std::string& user) {
        auto client = Connect();
        EXPECT_EQ(client->service->Login(user, kCredentials.password, GrantedMembership::ProofOf(user)),
                  MessagingResult::Success);
        EXPECT_TRUE(StepUntil([&] { return !client->heard.logins.empty(); }));
        // Exactly one answer, and that one 0: a second login code or a refusal fails here and not
        // later in the test.
        EXPECT_THAT(client->heard.logins, ElementsAre(0));
        return client;
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port.Port()); }

    /// Steps frames, and the stand-in between them, until the condition holds; false after 10 s of real time in a plain
    /// build.
    template <class Condition>
    bool StepUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + Testing::Patience(std::chrono::seconds(10));
        // The condition is tried before the deadline, so one that already holds returns true
        // without a poll or a frame. It is tried again after each frame, and may therefore have no
        // side effects that add up.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            port.Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Step();
        }
        return true;
    }

    // Declared first, so it is destroyed last of these members, after the port.
    Testing::TemporaryFolder folder;
    GrantedMembership membership;
    /// The server's clock, in seconds since 1970.
    double clock = 1'800'000'000.0;
    // Declared last because it is built from membership and reads clock; members are constructed
    // in this order and destroyed in the reverse. The lambda reads clock at each call, so a test
    // that adds to clock moves the server's time without waiting.
    Sandbox::MessagingPort port{kCredentials, membership, [this] { return clock; }};
};

TEST_F(MessagingTest, ATextReachesTheRoomButNotItsSenderWhoGetsTheStatus) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    for (Client* client : {stella.get(), orion.get()}) {
        // Success says that the request went out. The room counts the player only once the answer
        // is in, hence the wait for both joins below: a text sent earlier could miss Orion.
        ASSERT_EQ(client->service->JoinChatRoom(kWorld), MessagingResult::Success);
    }
    ASSERT_TRUE(StepUntil([&] { return orion->heard.joins.size() == 1 && stella->heard.joins.size() == 1; }));

    uint64_t requestId = 0;
    ASSERT_EQ(stella->service->SendTextMessage(kWorld, MessagingChatType::Room, "hello", "{\"a\":1}", requestId),
              MessagingResult::Success);
    // The text and the status travel on two sockets and may arrive in either order, so both are
    // waited for.
    ASSERT_TRUE(StepUntil([&] { return !orion->heard.messages.empty() && !stella->heard.statuses.empty(); }));
    // Ids pass 2^53, and must come through whole.
    EXPECT_GT(requestId, uint64_t{1} << 53);
    // The id that SendTextMessage wrote into requestId is what ties the later status to this text,
    // and it is the same id that the receiver sees.
    EXPECT_EQ(stella->heard.statuses[0].requestId, requestId);
    EXPECT_EQ(stella->heard.statuses[0].code, 0);
    const MessagingMessage& message = orion->heard.messages[0];
    EXPECT_EQ(message.senderId, "5_812");
    EXPECT_EQ(message.content, "hello");
    // The attachment comes back character for character, as a string and not as parsed JSON.
    EXPECT_EQ(message.attachment, "{\"a\":1}");
    EXPECT_EQ(message.requestId, requestId);
    EXPECT_THAT(stella->heard.messages, IsEmpty());
}

TEST_F(MessagingTest, AConnectionThatHasNotLoggedInAMinuteAfterItOpenedIsClosed) {
    auto idle = Connect();
    auto stella = LogIn("5_812");
    // Both connections must be taken in before the clock moves. One accepted later would count its
    // minute from the later time, and would still be open at the end.
    ASSERT_TRUE(StepUntil([&] { return port.ConnectionCount() == 2; }));
    clock += 59.9;
    // A fixed number of rounds, because nothing is meant to happen: StepUntil can wait for an
    // event but not for its absence.
    for (int frame = 0; frame < 20; ++frame) {
        port.Poll();
        Step();
    }
    EXPECT_EQ(port.ConnectionCount(), 2u);
    // This brings the clock to 60 s after the connections opened: 59.9 + 0.1, which the rounding
    // of a double of this size leaves at exactly 60. The limit itself therefore counts as over,
    // while 59.9 did not.
    clock += 0.1;
    EXPECT_TRUE(StepUntil([&] { return port.ConnectionCount() == 1; }));

    // The one that stayed still hears, and the other logs in again on a connection of its own.
    ASSERT_EQ(idle->service->Login("5_813", kCredentials.password, GrantedMembership::ProofOf("5_813")),
              MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !idle->heard.logins.empty(); }));
    EXPECT_EQ(idle->heard.logins.back(), 0);
    uint64_t requestId = 0;
    // A private text is addressed by the user's id, so neither side needs to have joined a room.
    ASSERT_EQ(idle->service->SendTextMessage("5_812", MessagingChatType::Private, "still here?", "", requestId),
              MessagingResult::Success);
    EXPECT_TRUE(StepUntil([&] { return !stella->heard.messages.empty(); }));
}

TEST_F(MessagingTest, TheServiceRefusesWhatAClientMayNotDo) {
    // A wrong secret ends the connection before any login.
    auto stranger = Connect({.appKey = kCredentials.appKey, .appSecret = "wrong", .zone = "china"});
    // The call succeeds even here, since it reports that the login was asked for. The refusal
    // arrives later as a code other than 0.
    ASSERT_EQ(stranger->service->Login("5_900", kCredentials.password, ""), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stranger->heard.logins.empty(); }));
    EXPECT_NE(stranger->heard.logins[0], 0);

    auto stella = LogIn("5_812");
    // The application's password is not enough: a login is the player's only with the proof that the game's login
    // gave, and one refused leaves the player where they were.
    const struct {
        const char* user;
        std::string password;
        std::string proof;
    } kRefused[] = {
        {"5_901", "guess", GrantedMembership::ProofOf("5_901")},
        {"5_812", kCredentials.password, ""},
        {"5_812", kCredentials.password, GrantedMembership::ProofOf("5_813")},
        {"5_999", kCredentials.password, GrantedMembership::ProofOf("5_999")},
    };
    // Each case spoils one thing: the password, the proof left empty, the proof of another player,
    // and last a player whom the game does not know, though his proof is made in the same way.
    for (const auto& login : kRefused) {
        // The parentheses are needed: they join a literal to a std::string first, whereas user + "
        // " would add two pointers and not compile.
        SCOPED_TRACE(login.user + (" " + login.proof));
        auto impostor = Connect();
        ASSERT_EQ(impostor->service->Login(login.user, login.password, login.proof), MessagingResult::Success);
        ASSERT_TRUE(StepUntil([&] { return !impostor->heard.logins.empty(); }));
        EXPECT_EQ(impostor->heard.logins[0], int32_t(MessagingResult::Refused));
    }
    // Two of the refused logins named 5_812 herself, so this shows that a failed attempt in her
    // name does not put her out.
    EXPECT_TRUE(port.Messaging().IsLoggedIn("5_812"));

    uint64_t requestId = 0;
    // A room that the sender has not joined takes nothing from it.
    ASSERT_EQ(stella->service->SendTextMessage(kWorld, MessagingChatType::Room, "hi", "", requestId),
              MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.statuses.empty(); }));
    // As with a login, the refusal is not in the result of the call but in the status that follows
    // it.
    EXPECT_NE(stella->heard.statuses[0].code, 0);
    // Nor does a room that the game does not let her into.
    ASSERT_EQ(stella->service->JoinChatRoom("Glimmerly_Dev_5_Guild_1001"), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.joins.empty(); }));
    EXPECT_EQ(stella->heard.joins[0],
              std::pair(int32_t(MessagingResult::Refused), std::string("Glimmerly_Dev_5_Guild_1001")));
    EXPECT_THAT(port.Messaging().MembersOf("Glimmerly_Dev_5_Guild_1001"), IsEmpty());
    // An empty room name, and a join before any login, are turned down by the call itself, with no
    // frame stepped.
    EXPECT_EQ(stella->service->JoinChatRoom(""), MessagingResult::InvalidParam);
    // The client is a temporary that lives to the end of the whole expression, long enough for the
    // call.
    EXPECT_EQ(Connect()->service->JoinChatRoom("room"), MessagingResult::NotLoggedIn);
}

TEST_F(MessagingTest, PrivateLinesAreDeliveredAndKeptInTheHistoryOfBoth) {
    auto stella = LogIn("5_812");
    uint64_t first = 0;
    uint64_t second = 0;
    // Orion is not there yet: the line waits in the history.
    ASSERT_EQ(stella->service->SendTextMessage("5_813", MessagingChatType::Private, "one", "", first),
              MessagingResult::Success);
    auto orion = LogIn("5_813");
    ASSERT_EQ(stella->service->SendTextMessage("5_813", MessagingChatType::Private, "two", "", second),
              MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return orion->heard.messages.size() == 1; }));
    // The first message he hears is the second line: logging in does not push to him what was sent
    // before.
    EXPECT_EQ(orion->heard.messages[0].content, "two");

    // Each side names a conversation by the other's id. Orion asks for 5_812 and gets the lines
    // that she addressed to 5_813, including the one sent while he was away.
    ASSERT_EQ(orion->service->QueryHistory("5_812", MessagingChatType::Private, 0, 100, 0), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !orion->heard.histories.empty(); }));
    const MessagingHistory& history = orion->heard.histories[0];
    EXPECT_EQ(history.targetId, "5_812");
    ASSERT_EQ(history.records.size(), 2u);
    // The older record comes first, and each keeps the id that its sender was given.
    EXPECT_EQ(history.records[0].content, "one");
    EXPECT_EQ(history.records[0].requestId, first);
    EXPECT_EQ(history.records[1].requestId, second);
}

TEST_F(MessagingTest, ARecordedToneIsUploadedFetchedByItsIdAndPlaysAtItsPitch) {
    const Testing::FakeMicrophone microphone({.frequency = 440});
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    auto stranger = LogIn("5_814");

    uint64_t requestId = 0;
    ASSERT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId),
              MessagingResult::Success);
    // A second start is refused and leaves the first recording going. It is handed the same
    // requestId, which must still be the first one's id afterwards, because the downloads below
    // fetch by it.
    EXPECT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId), MessagingResult::Busy);
    // Two stepped seconds are what make the recording 2 s long; the durations below count whole
    // seconds.
    StepSeconds(2);
    ASSERT_EQ(stella->service->StopRecordAndSend("{\"voice\":1}"), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.uploads.empty() && !orion->heard.messages.empty(); }));
    EXPECT_EQ(stella->heard.uploads[0].code, 0);
    EXPECT_EQ(stella->heard.uploads[0].duration, 2u);
    EXPECT_TRUE(FileExists(stella->heard.uploads[0].localPath));
    const MessagingMessage& message = orion->heard.messages[0];
    EXPECT_EQ(message.bodyKind, MessagingBodyKind::Voice);
    EXPECT_EQ(message.duration, 2u);
    EXPECT_EQ(message.attachment, "{\"voice\":1}");

    // Only the two of the conversation may fetch it.
    const std::string strangersCopy = (folder / "stranger").string();
    // The stranger is logged in and asks with the right id, so what turns him down is that he is
    // not in the conversation.
    ASSERT_EQ(stranger->service->DownloadFile(requestId, strangersCopy), MessagingResult::Success);
    const std::string path = (folder / "fetched").string();
    ASSERT_EQ(orion->service->DownloadFile(requestId, path), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !orion->heard.downloads.empty() && !stranger->heard.downloads.empty(); }));
    EXPECT_NE(stranger->heard.downloads[0].code, 0);
    // A refused download must leave no file behind, not even an empty one.
    EXPECT_FALSE(FileExists(strangersCopy));
    ASSERT_EQ(orion->heard.downloads[0].code, 0);
    EXPECT_EQ(orion->heard.downloads[0].message.requestId, requestId);

    const std::vector<int16_t> samples = VoiceFile::Decode(ReadBytes(path).value());
    // Samples divided by the rate give seconds, so a length from 1.95 to 2.05 s passes.
    EXPECT_NEAR(static_cast<double>(samples.size()) / kVoiceSampleRate, 2.0, 0.05);
    // The pitch is compared and not the samples themselves: anything from 435 to 445 Hz is taken
    // as the recorded tone.
    EXPECT_NEAR(Testing::PitchOf(samples, kVoiceSampleRate), 440, 5);

    ASSERT_EQ(orion->service->StartPlayAudio(path), MessagingResult::Success);
    // True at once, before any frame is stepped; the end of playing is reported through
    // onPlayComplete.
    EXPECT_TRUE(orion->service->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !orion->heard.played.empty(); }));
    EXPECT_THAT(orion->heard.played, ElementsAre(path));
    EXPECT_EQ(orion->service->StartPlayAudio((folder / "missing").string()), MessagingResult::NotFound);
}

/// A client of the service that says what it is told and reads nothing, through a small receive buffer.
class DeafClient {
public:
    // The port need not be polled for this to return: the kernel completes a connection to a
    // listening socket before the program accepts it.
    explicit DeafClient(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Set before connecting, because the receive window is negotiated then. A small buffer
        // makes unread answers pile up on the service's side instead of in this socket.
        const int buffer = 4096;
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
        // Fields not named are zero. The port and the address must be in network byte order.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    ~DeafClient() { ::close(m_socket); }

    /// False once the service has hung up.
    bool Say(const Engine::Json& head) {
        // A frame of a JSON head with an empty body, built with the service's own framing so that
        // the bytes are what a real client would send.
        const Bytes frame = ServiceFraming::Encode({head, {}});
        // MSG_NOSIGNAL turns writing to a closed connection into an error; without it SIGPIPE
        // would end the whole test process. The socket blocks, so a full send buffer makes this
        // wait.
        return ::send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }

private:
    int m_socket;
};

// A client that asks for a voice file again and again and reads none of the answers is dropped once it is some 16 MB
// behind, and the one that reads goes on being served.
TEST_F(MessagingTest, AClientThatStopsReadingIsDroppedWhileOneThatReadsIsServed) {
    const Testing::FakeMicrophone microphone({.frequency = 440});
    auto stella = LogIn("5_812");
    uint64_t requestId = 0;
    // Addressed to 5_813, which is what gives the deaf client, logged in under that name, the
    // right to download the file.
    ASSERT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId),
              MessagingResult::Success);
    StepSeconds(2);
    ASSERT_EQ(stella->service->StopRecordAndSend(""), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.uploads.empty(); }));

    DeafClient orion(port.Port());
    // Start and then login, as a desktop client would send them. True means that the bytes were
    // handed over; the answers are not read, so this client does not learn whether it was
    // accepted.
    ASSERT_TRUE(orion.Say({{"op", "start"}, {"appKey", kCredentials.appKey}, {"appSecret", kCredentials.appSecret}}));
    ASSERT_TRUE(orion.Say({{"op", "login"},
                           {"user", "5_813"},
                           {"password", kCredentials.password},
                           {"token", GrantedMembership::ProofOf("5_813")}}));
    ASSERT_TRUE(StepUntil([&] { return port.ConnectionCount() == 2; }));
    size_t asked = 0;
    // Of the two connections, the one left is Stella's.
    const auto dropped = [&] { return port.ConnectionCount() == 1; };
    // The bound keeps a service that drops nobody from looping here for ever. To fall 16 MB behind
    // within 20,000 requests, each answer needs to be about 800 bytes or more.
    for (; asked < 20'000 && !dropped(); ++asked) {
        // A failed send means that the service has already hung up, which is what the wait below
        // confirms.
        if (!orion.Say({{"op", "download"}, {"requestId", requestId}})) break;
        // The port runs on this same thread. If it were not polled now and then, the requests
        // would fill the buffers, send would block, and nothing would be left to empty them. The
        // first poll comes with request 0, the next with request 20.
        if (asked % 20 == 0) port.Poll();
    }
    EXPECT_TRUE(StepUntil(dropped)) << "after " << asked << " requests";
    EXPECT_TRUE(log.TakeWarning("read too little"));

    const std::string path = (folder / "fetched").string();
    // The same file that the other was dropped over, fetched by the one who sent it.
    ASSERT_EQ(stella->service->DownloadFile(requestId, path), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.downloads.empty(); }));
    EXPECT_EQ(stella->heard.downloads[0].code, 0);
}

TEST_F(MessagingTest, AMicrophoneOnAThreadOfItsOwnRecordsWhatItHears) {
    const Testing::FakeMicrophone microphone({.frequency = 440}, Testing::Delivery::RealTime);
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    uint64_t requestId = 0;
    ASSERT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId),
              MessagingResult::Success);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() > end; }));
    ASSERT_EQ(stella->service->StopRecordAndSend(""), MessagingResult::Success);
    ASSERT_TRUE(StepUntil([&] { return !stella->heard.uploads.empty() && !orion->heard.messages.empty(); }));
    ASSERT_EQ(stella->heard.uploads[0].code, 0);
    // Reads the sender's own copy, named in the upload report, and not one fetched from the
    // service.
    const std::vector<int16_t> samples = VoiceFile::Decode(ReadBytes(stella->heard.uploads[0].localPath).value());
    // Of the 1.2 s at least 1.0 must be there. There is no upper bound, and the slack allows for
    // the thread's start and uneven timing.
    EXPECT_GE(static_cast<double>(samples.size()) / kVoiceSampleRate, 1.0);
    EXPECT_NEAR(Testing::PitchOf(samples, kVoiceSampleRate), 440, 5);
}

TEST_F(MessagingTest, ATapTooShortOrCancelledSendsNothing) {
    const Testing::FakeMicrophone microphone({.frequency = 300});
    auto stella = LogIn("5_812");
    uint64_t requestId = 0;
    ASSERT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId),
              MessagingResult::Success);
    Step(3);
    // Three frames are too little to send. The refusal also ends the recording: the next start
    // returns Success and not Busy.
    EXPECT_EQ(stella->service->StopRecordAndSend(""), MessagingResult::TooShort);
    ASSERT_EQ(stella->service->StartRecordVoice("5_813", MessagingChatType::Private, requestId),
              MessagingResult::Success);
    StepSeconds(1);
    EXPECT_EQ(stella->service->CancelRecording(), MessagingResult::Success);
    EXPECT_FALSE(stella->service->IsRecording());
    // Once cancelled there is nothing to stop, and that is InvalidParam, not TooShort.
    EXPECT_EQ(stella->service->StopRecordAndSend(""), MessagingResult::InvalidParam);
    StepSeconds(0.2);
    port.Poll();
    EXPECT_THAT(port.Messaging().Accepted(), IsEmpty());
}

// Voice goes through the same port and the same membership. Here users carry the prefix "Dev_"
// before the id that the game knows.
class VoiceChatTest : public MessagingTest {
protected:
    // Keeps the notes as the raw comma-separated strings that the service sends, and tests match
    // them by their beginning.
    struct Talker : Engine::Object {
        std::shared_ptr<IVoiceChat> service;
        std::vector<std::string> notes;

        // Looks through all notes so far, so one heard earlier still counts; clear notes before
        // waiting for the same kind again. The commas keep the numbers apart: "2,0" does not match
        // a note that begins "20,0".
        bool Heard(std::string_view prefix) const {
            return std::ranges::any_of(notes, [&](const std::string& note) { return note.starts_with(prefix); });
        }
    };

    /// Started, and in no channel yet.
    std::unique_ptr<Talker> Start() {
        auto talker = std::make_unique<Talker>();
        // Every talker of a test is given the same mixer.
        talker->service = MakeDesktopVoiceChat(Address(), mixer);
        talker->service->onNotify.Add(
            Engine::Bind(talker.get(), [notes = &talker->notes](const std::string& note) { notes->push_back(note); }));
        talker->service->Init(kCredentials.appKey, kCredentials.appSecret, "china", "");
        EXPECT_TRUE(StepUntil([&] { return talker->Heard("0,0"); }));
        return talker;
    }

    std::unique_ptr<Talker> Join(const std::string& user, VoiceChatRole role) {
        auto talker = Start();
        // The grant must come before the join, which is checked against it. Refusals for want of
        // one are tried in AJoinOrARoleIsOnlyWhatTheGameGrants.
        membership.Grant(user, kChannel, int32_t(role));
        // substr(4) takes off "Dev_": "Dev_5_812" gives "5_812", the name that the proof is made
        // for. A name shorter than four characters would throw.
        talker->service->JoinChannelSingleMode(user, kChannel, role, false, GrantedMembership::ProofOf(user.substr(4)));
        EXPECT_TRUE(StepUntil([&] { return talker->Heard("2,0,Party_Dev_5_812_37," + user); }));
        // With this on, the channel is told when the microphone goes on or off; a listener decodes
        // nobody whom the channel has not named.
        talker->service->SetAutoSendStatus(true);
        talker->service->SetVadCallbackOn(true);
        return talker;
    }

    static constexpr const char* kChannel = "Party_Dev_5_812_37";
    std::shared_ptr<Engine::Mixer> mixer = std::make_shared<Engine::Mixer>();
};

TEST_F(VoiceChatTest, OneSpeaksTheOtherHearsAndIsToldUntilTheMicrophoneIsMuted) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto stella = Join("Dev_5_812", VoiceChatRole::Host);
    auto orion = Join("Dev_5_813", VoiceChatRole::Free);

    stella->service->SetMicrophoneMute(false);
    // The stand-in tells the speaker before the others, but each hears it on a socket of its own.
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("16,0,Party_Dev_5_812_37,Dev_5_812"); }));
    EXPECT_TRUE(StepUntil([&] { return stella->Heard("29,0"); }));
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("20,0,Party_Dev_5_812_37,Dev_5_812"); }));
    // More than half a second of sound, so that a stray packet is not enough.
    ASSERT_TRUE(StepUntil([&] { return orion->service->HeardSamples() > kVoiceSampleRate / 2; }));

    stella->service->SetMicrophoneMute(true);
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("21,0") && orion->Heard("17,0"); }));
    // Lets packets already under way arrive before the count is taken. After that, another half
    // second must add nothing.
    StepSeconds(0.1);
    port.Poll();
    const int64_t heard = orion->service->HeardSamples();
    StepSeconds(0.5);
    port.Poll();
    EXPECT_EQ(orion->service->HeardSamples(), heard);
}

TEST_F(VoiceChatTest, WhoJoinsWhileAnotherSpeaksIsToldThatSheSpeaks) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto stella = Join("Dev_5_812", VoiceChatRole::Host);
    stella->service->SetMicrophoneMute(false);
    ASSERT_TRUE(StepUntil([&] { return stella->Heard("29,0"); }));
    // Long enough for her speaking to reach the service.
    StepSeconds(0.5);
    port.Poll();

    // He joins after the others were told, so he can know that she speaks only if the service
    // repeats it to a newcomer.
    auto orion = Join("Dev_5_813", VoiceChatRole::Free);
    EXPECT_TRUE(StepUntil([&] { return orion->Heard("16,0,Party_Dev_5_812_37,Dev_5_812"); }));
    EXPECT_TRUE(StepUntil([&] { return orion->Heard("20,0,Party_Dev_5_812_37,Dev_5_812"); }));
}

TEST_F(VoiceChatTest, AListenerIsNotHeardAndAnUnheardPlayerIsLeftOut) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto stella = Join("Dev_5_812", VoiceChatRole::Listener);
    auto orion = Join("Dev_5_813", VoiceChatRole::Free);
    stella->service->SetMicrophoneMute(false);
    StepSeconds(0.5);
    port.Poll();
    EXPECT_EQ(orion->service->HeardSamples(), 0);

    // Done before her role changes, so that when she may speak he has already shut her out.
    orion->service->SetListenOtherVoice("Dev_5_812", false);
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("27,0,Party_Dev_5_812_37,Dev_5_812"); }));
    membership.Grant("Dev_5_812", kChannel, int32_t(VoiceChatRole::Free));
    stella->service->SetUserRole(VoiceChatRole::Free);
    StepSeconds(0.5);
    port.Poll();
    EXPECT_EQ(orion->service->HeardSamples(), 0);
    // Orion's count alone would not show where her voice was stopped. None relayed means that it
    // did not leave the service, either while she was a listener or after he shut her out.
    EXPECT_EQ(port.Voice().RelayedPackets(), 0u);

    stella->service->LeaveChannelAll();
    ASSERT_TRUE(StepUntil([&] { return stella->Heard("5,0"); }));
    EXPECT_THAT(port.Voice().MembersOf("Party_Dev_5_812_37"), ElementsAre("Dev_5_813"));
}

// A listener decodes only those whom the channel named as having their microphone on, and no more of them than the
// seats: each voice costs a decoder and a stream until it goes.
TEST_F(VoiceChatTest, OnlyNamedSpeakersUpToTheSeatsAreDecoded) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto orion = Join("Dev_5_813", VoiceChatRole::Listener);
    // Two seats for three speakers, so that one must be left over.
    orion->service->SetSeatCount(2);
    std::vector<std::unique_ptr<Talker>> speakers;
    for (const char* user : {"Dev_5_812", "Dev_5_814", "Dev_5_815"}) {
        speakers.push_back(Join(user, VoiceChatRole::Free));
        speakers.back()->service->SetMicrophoneMute(false);
        // Each speaker is named to the listener before the next one joins, which settles who gets
        // the seats: 5_812 and 5_814, and not 5_815.
        ASSERT_TRUE(StepUntil([&] { return orion->Heard(fmt::format("16,0,Party_Dev_5_812_37,{}", user)); }));
    }
    ASSERT_TRUE(StepUntil([&] { return orion->service->HeardSamples() > kVoiceSampleRate / 2; }));
    EXPECT_EQ(orion->service->HeardVoices(), 2) << "the third speaker finds no free seat";

    speakers.front()->service->SetMicrophoneMute(true);
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("17,0,Party_Dev_5_812_37,Dev_5_812"); }));
    // Two less the muted one; the decoder is already gone when the note is in.
    EXPECT_EQ(orion->service->HeardVoices(), 1) << "a muted speaker's decoder goes";
    orion->service->LeaveChannelAll();
    ASSERT_TRUE(StepUntil([&] { return orion->Heard("5,0"); }));
    EXPECT_EQ(orion->service->HeardVoices(), 0);
}

TEST_F(VoiceChatTest, AudioOfAUserTheChannelNeverNamedIsDroppedUnread) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto orion = Join("Dev_5_813", VoiceChatRole::Listener);
    auto stella = Join("Dev_5_812", VoiceChatRole::Free);
    // Her microphone goes on without the channel being told, but the relay passes on what she says.
    stella->service->SetAutoSendStatus(false);
    stella->service->SetMicrophoneMute(false);
    // Shows that her packets do pass the relay. The zeros below are then the listener's own doing
    // and not a silent microphone.
    ASSERT_TRUE(StepUntil([&] { return port.Voice().RelayedPackets() > 10; }));
    StepSeconds(0.2);
    port.Poll();
    EXPECT_FALSE(orion->Heard("16,"));
    EXPECT_EQ(orion->service->HeardVoices(), 0);
    EXPECT_EQ(orion->service->HeardSamples(), 0);
}

TEST_F(VoiceChatTest, AJoinOrARoleIsOnlyWhatTheGameGrants) {
    const Testing::FakeMicrophone microphone({.frequency = 220});
    auto orion = Join("Dev_5_813", VoiceChatRole::Free);
    auto stella = Start();
    membership.Grant("Dev_5_812", kChannel, int32_t(VoiceChatRole::Listener));

    // Without the proof of her login, or as the host that she is not, she stays out.
    const struct {
        VoiceChatRole role;
        std::string proof;
        const char* note;
    } kRefused[] = {
        {VoiceChatRole::Listener, "", "3,1001,"},
        {VoiceChatRole::Listener, GrantedMembership::ProofOf("5_813"), "3,1001,"},
        {VoiceChatRole::Host, GrantedMembership::ProofOf("5_812"), "3,2002,"},
    };
    for (const auto& join : kRefused) {
        // The first two cases wait for the same beginning, "3,1001,". With the old note still
        // there, the second would pass before it was answered.
        stella->notes.clear();
        stella->service->JoinChannelSingleMode("Dev_5_812", kChannel, join.role, false, join.proof);
        ASSERT_TRUE(StepUntil([&] { return stella->Heard(join.note); })) << join.note;
        // A refused join leaves the channel as it was, with Orion alone in it.
        EXPECT_THAT(port.Voice().MembersOf(kChannel), ElementsAre("Dev_5_813"));
    }

    // A listener who makes herself a talker is not heard, until the room gives her a seat to talk from.
    stella->service->JoinChannelSingleMode("Dev_5_812", kChannel, VoiceChatRole::Listener, false,
                                           GrantedMembership::ProofOf("5_812"));
    ASSERT_TRUE(StepUntil([&] { return stella->Heard("2,0"); }));
    stella->service->SetAutoSendStatus(true);
    // Her grant is still that of a listener, so asking for the other role changes nothing, as the
    // count of relayed packets shows.
    stella->service->SetUserRole(VoiceChatRole::Free);
    stella->service->SetMicrophoneMute(false);
    StepSeconds(0.5);
    port.Poll();
    EXPECT_EQ(port.Voice().RelayedPackets(), 0u);

    membership.Grant("Dev_5_812", kChannel, int32_t(VoiceChatRole::Free));
    stella->service->SetUserRole(VoiceChatRole::Free);
    ASSERT_TRUE(StepUntil([&] { return orion->service->HeardSamples() > kVoiceSampleRate / 4; }));

    // Her seat closed, she is not heard any more, whatever her client sends; nor is anybody heard by one who has left
    // the room without leaving its channel.
    const auto relayedWhile = [&](const auto& change) {
        change();
        StepSeconds(0.1);
        port.Poll();
        const uint64_t relayed = port.Voice().RelayedPackets();
        StepSeconds(0.5);
        port.Poll();
        return port.Voice().RelayedPackets() - relayed;
    };
    // Stella's client goes on sending through all three steps and asks for no role again, so the
    // relay must go by the grants as they stand at the moment. In the last step she may speak, but
    // the one other member has lost his grant, and so nothing is relayed.
    EXPECT_EQ(relayedWhile([&] { membership.Revoke("Dev_5_812", kChannel, int32_t(VoiceChatRole::Free)); }), 0u);
    EXPECT_GT(relayedWhile([&] { membership.Grant("Dev_5_812", kChannel, int32_t(VoiceChatRole::Free)); }), 0u);
    EXPECT_EQ(relayedWhile([&] { membership.Revoke("Dev_5_813", kChannel, int32_t(VoiceChatRole::Free)); }), 0u);
}

TEST_F(VoiceChatTest, AMicrophoneOnAThreadOfItsOwnIsHeardWhileItsSettingsChange) {
    const Testing::FakeMicrophone microphone({.frequency = 220}, Testing::Delivery::RealTime);
    auto stella = Join("Dev_5_812", VoiceChatRole::Host);
    auto orion = Join("Dev_5_813", VoiceChatRole::Free);
    // Asks for the reports of the microphone's level that are checked as "22," after the loop.
    stella->service->SetMicLevelCallback(100);
    stella->service->SetMicrophoneMute(false);
    ASSERT_TRUE(StepUntil([&] { return orion->service->HeardSamples() > kVoiceSampleRate / 4; }));

    // The frame thread changes what the capture's thread reads, while it captures.
    for (const int32_t volume : {50, 150, 100}) {
        stella->service->SetMicrophoneVolume(volume);
        // Counted after the volume is set, so the further tenth of a second shows that sound still
        // flows after each change.
        const int64_t heard = orion->service->HeardSamples();
        ASSERT_TRUE(StepUntil([&] { return orion->service->HeardSamples() > heard + kVoiceSampleRate / 10; }));
    }
    EXPECT_TRUE(stella->Heard("22,"));
    // Off, on and out of the channel with no frame between, while the capture's thread may be at
    // work: the leave must still be answered.
    stella->service->SetMicrophoneMute(true);
    stella->service->SetMicrophoneMute(false);
    stella->service->LeaveChannelAll();
    ASSERT_TRUE(StepUntil([&] { return stella->Heard("5,0"); }));
}

}  // namespace
}  // namespace Platform
