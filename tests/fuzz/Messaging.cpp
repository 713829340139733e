// The messaging stand-in and what the client reads of it: frames cut from a stream as the socket hands them over,
// requests whatever their fields hold, the attachments that players write, and voice files.

#include "tests/fuzz/Messaging.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "commons/player/ClientPlayer.h"
#include "core/event/EventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientModule.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSet.h"
#include "engine/base/Error.h"
#include "engine/base/JsonFields.h"
#include "engine/base/Service.h"
#include "engine/scene/World.h"
#include "features/chat/ChatAttachment.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatServiceLink.h"
#include "features/chat/ChatServiceMessage.h"
#include "features/chat/ClientChat.h"
#include "features/login/ClientLogin.h"
#include "net/NetworkModule.h"
#include "platform/messaging/ServiceLink.h"
#include "platform/messaging/ServiceRecords.h"
#include "platform/voice/VoiceChat.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "tests/sandbox/GrantedMembership.h"
#include "tests/support/Folders.h"
#include "tests/support/TestEnvironment.h"

namespace Fuzz {
namespace {

using Engine::Json;
using Platform::Bytes;
using Platform::ServiceFrame;
namespace ServiceFraming = Platform::ServiceFraming;

void Require(bool holds, std::string_view what) {
    if (!holds) Engine::Fail("{}", what);
}

std::string AsString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// ---- The stand-in

constexpr double kNow = 1'800'000'000;
const Sandbox::MessagingCredentials kCredentials{"APPKEY", "SECRET", "PASSWORD"};
const char* const kUsers[] = {"1_100", "1_200"};
constexpr const char* kRoom = "world";
constexpr const char* kChannel = "room";

/// Both players are of the game, in the room, and may have every role in the channel; whoever else the fuzzer
/// makes up is not.
const Testing::GrantedMembership& Membership() {
    static const Testing::GrantedMembership membership = [] {
        Testing::GrantedMembership granted;
        for (const char* user : kUsers) {
            granted.AddPlayer(user);
            granted.Admit(user, kRoom);
            for (const auto role :
                 {Platform::VoiceChatRole::Free, Platform::VoiceChatRole::Listener, Platform::VoiceChatRole::Host})
                granted.Grant(std::string("Dev_") + user, kChannel, int32_t(role));
        }
        return granted;
    }();
    return membership;
}

bool SameMessage(const Platform::MessagingMessage& one, const Platform::MessagingMessage& other) {
    return one.chatType == other.chatType && one.senderId == other.senderId && one.receiverId == other.receiverId &&
           one.requestId == other.requestId && one.bodyKind == other.bodyKind && one.createTime == other.createTime &&
           one.content == other.content && one.attachment == other.attachment && one.duration == other.duration;
}

/// What the client takes from a frame: a message, in a notice, a file's answer or a history's records. What it reads
/// writes a record that reads back the same.
void ReadAsTheClient(const ServiceFrame& frame) {
    std::vector<Json> records = {frame.head};
    if (const auto found = frame.head.find("records"); found != frame.head.end() && found->is_array())
        records.insert(records.end(), found->begin(), found->end());
    for (const Json& record : records) {
        const Platform::MessagingMessage message = Platform::MessageOf(record);
        Require(SameMessage(Platform::MessageOf(Platform::ToJson(message)), message),
                "a message of the service reads back as another");
    }
}

/// One connection, as the stand-in sees it. What it is sent goes through the framing, as over a socket.
class Connection final : public Sandbox::MessagingClient {
public:
    void Send(const ServiceFrame& frame) override {
        const Bytes bytes = ServiceFraming::Encode(frame);
        ServiceFraming::Reader reader;
        int frames = 0;
        reader.Feed(bytes, [&](ServiceFrame again) {
            ++frames;
            Require(again.head == frame.head && again.body == frame.body, "a service frame reads back as another");
            ReadAsTheClient(again);
        });
        Require(frames == 1, "a service frame does not read back whole");
    }
    void HangUp() override { hungUp = true; }

    bool hungUp = false;
    /// Set by its first request, as on the port.
    std::optional<bool> isVoice;
};

/// The first byte says how the stream is cut into pieces, as in the frame fuzzer; bit i of the second whether the
/// frames i, i + 8, ... come from the second connection. A connection that the stand-in hangs up on is replaced.
void Serve(Input input) {
    if (input.size() < 2) return;
    const size_t piece = 1 + input[0] % 64 * 37;
    const unsigned senders = input[1];
    input = input.subspan(2);

    double now = kNow;
    Sandbox::MessagingService messaging(kCredentials, Membership(), [&now] { return now; });
    Sandbox::VoiceRelay voice(kCredentials, Membership());
    std::array<std::unique_ptr<Connection>, 2> connections;
    for (auto& connection : connections) connection = std::make_unique<Connection>();

    ServiceFraming::Reader reader;
    size_t count = 0;
    const auto handle = [&](const ServiceFrame& frame) {
        // Whoever it reaches, the client or the stand-in, reads it.
        ReadAsTheClient(frame);
        auto& connection = connections[senders >> (count++ % 8) & 1];
        if (!connection->isVoice) connection->isVoice = Engine::FieldOr(frame.head, "op", "").starts_with("vc.");
        if (*connection->isVoice) {
            voice.OnFrame(*connection, frame);
        } else {
            messaging.OnFrame(*connection, frame);
        }
        now += 1;
        if (!connection->hungUp) return;
        *connection->isVoice ? voice.OnClosed(*connection) : messaging.OnClosed(*connection);
        connection = std::make_unique<Connection>();
    };
    while (!input.empty()) {
        const size_t size = std::min(piece, input.size());
        std::vector<ServiceFrame> frames;
        try {
            reader.Feed(input.first(size), [&](ServiceFrame frame) { frames.push_back(std::move(frame)); });
        } catch (const Engine::Error&) {
            input = {};  // no frame, on which both sides end the connection after what came before it
        }
        for (const ServiceFrame& frame : frames) handle(frame);
        input = input.subspan(std::min(size, input.size()));
    }
}

/// The two players' frames, the first byte cutting them into whole frames at most.
class Script {
public:
    Script& By(int player, Json head, Bytes body = {}) {
        m_senders |= player << (m_count++ % 8);
        const Bytes frame = ServiceFraming::Encode({std::move(head), std::move(body)});
        m_stream.append(frame.begin(), frame.end());
        return *this;
    }
    std::string Seed() const { return std::string{'\x3f', static_cast<char>(m_senders)} + m_stream; }

private:
    std::string m_stream;
    unsigned m_senders = 0;
    size_t m_count = 0;
};

Bytes VoiceFileOfOneSecond() {
    Platform::VoiceEncoder encoder;
    std::vector<Bytes> packets;
    std::vector<int16_t> frame(Platform::kVoiceFrameSamples);
    for (int i = 0; i < 50; ++i) {
        for (size_t sample = 0; sample < frame.size(); ++sample)
            frame[sample] = static_cast<int16_t>((sample * 37 + i * 11) % 4000 - 2000);
        packets.push_back(encoder.Encode(frame));
    }
    return Platform::VoiceFile::Pack(packets);
}

}  // namespace

void Messaging(Input input) {
    Serve(input);
}

std::vector<std::string> MessagingSeeds() {
    const char* const* users = kUsers;
    using Testing::GrantedMembership;
    const auto start = [](const char* op) {
        return Json{{"op", op}, {"appKey", kCredentials.appKey}, {"appSecret", kCredentials.appSecret}, {"zone", 0}};
    };
    const auto message = [&](int from, int chatType, const std::string& receiver, int bodyKind, uint64_t requestId) {
        return Json{{"op", "send"},         {"chatType", chatType},   {"sender", users[from]},
                    {"receiver", receiver}, {"requestId", requestId}, {"bodyKind", bodyKind},
                    {"createTime", 0},      {"content", "hello"},     {"attachment", R"({"data":[{},{}]})"},
                    {"duration", 1}};
    };
    Script talk;
    for (int player = 0; player < 2; ++player) talk.By(player, start("start"));
    for (int player = 0; player < 2; ++player)
        talk.By(player, {{"op", "login"},
                         {"user", users[player]},
                         {"password", kCredentials.password},
                         {"token", GrantedMembership::ProofOf(users[player])}});
    for (int player = 0; player < 2; ++player) talk.By(player, {{"op", "join"}, {"room", kRoom}});
    // Each login's ids follow its base: the clock's second, which moves a second a frame, and the count of logins.
    // The logins are the third and the fourth frames.
    const auto idOf = [](uint64_t login, uint64_t message) {
        return (static_cast<uint64_t>(kNow + 1 + login) << 32) | (login << 16) | message;
    };
    talk.By(0, message(0, 2, kRoom, 1, idOf(1, 1)))
        .By(1, message(1, 1, users[0], 1, idOf(2, 1)))
        .By(0, message(0, 1, users[1], 5, idOf(1, 2)), VoiceFileOfOneSecond())
        .By(1, {{"op", "download"}, {"requestId", idOf(1, 2)}})
        .By(1, {{"op", "history"}, {"target", users[0]}, {"count", 20}})
        .By(0, {{"op", "leave"}, {"room", kRoom}})
        .By(1, {{"op", "leaveAll"}})
        .By(0, {{"op", "logout"}});

    Script speak;
    for (int player = 0; player < 2; ++player) speak.By(player, start("vc.start"));
    for (int player = 0; player < 2; ++player)
        speak.By(player, {{"op", "vc.join"},
                          {"channel", kChannel},
                          {"user", std::string("Dev_") + users[player]},
                          {"role", 1},
                          {"token", GrantedMembership::ProofOf(users[player])}});
    const Bytes packet = Platform::VoiceFile::Unpack(VoiceFileOfOneSecond()).front();
    speak.By(0, {{"op", "vc.mic"}, {"mute", false}, {"tell", true}})
        .By(0, {{"op", "vc.speaking"}, {"on", true}})
        .By(0, {{"op", "vc.audio"}, {"seq", 1}, {"t", 0.02}}, packet)
        .By(1, {{"op", "vc.listen"}, {"user", std::string("Dev_") + users[0]}, {"on", false}})
        .By(1, {{"op", "vc.vad"}, {"on", true}})
        .By(1, {{"op", "vc.role"}, {"role", 3}})
        .By(0, {{"op", "vc.leaveAll"}});
    return {talk.Seed(), speak.Seed()};
}

// ---- Chat attachments

namespace {
/// The local player, and the one who writes to it.
constexpr uint32_t kSelf = 100;
constexpr uint32_t kSender = 7;

struct KeptClient {
    Modules::Event::EventModule events;
    Engine::World world;
    Modules::Network::NetworkModule network;
    Modules::Client::ClientModule client;

    KeptClient() {
        Modules::AppInterface::EventModule = events;
        Engine::Service<Common::TableSet>() = Common::TableSet::Load(Testing::ContentFolder() / "package");
        Modules::AppInterface::NetworkModule = network;
        network.Start();
        Modules::AppInterface::ClientModule = client;
        client.Start();
        Modules::Clients().CPlayer().SetRoleInfo({.RoleID = kSelf, .RoleName = "Me"});
        Modules::Clients().CLogin().set_IsLogined(true);
    }
    ~KeptClient() { client.Clear(); }
};

/// The data folder is removed when the process ends, or with the client. It ends before the platform's record of the
/// environment, which it puts back as it goes: that record is made first.
std::unique_ptr<Testing::TestEnvironment>& KeptEnvironment() {
    static std::unique_ptr<Testing::TestEnvironment> kept = (Platform::CurrentEnvironment(), nullptr);
    return kept;
}
/// The client is not ended with the process: a fuzzer ends it from anywhere.
KeptClient* keptClient = nullptr;

}  // namespace

Modules::Client::ClientSystemManager& ClientSystems() {
    if (!keptClient) {
        // Before the world, whose services save into the data folder as they end.
        if (!KeptEnvironment()) KeptEnvironment() = std::make_unique<Testing::TestEnvironment>();
        keptClient = new KeptClient;
    }
    return Modules::Clients();
}

void EndClientSystems() {
    delete std::exchange(keptClient, nullptr);
    KeptEnvironment().reset();
}

namespace {

using Modules::Client::ChatInfo;
using Modules::Client::EChatShowTag;
using Modules::Client::IMBodyKind;
using Modules::Client::IMChatType;
using Modules::Client::IMMessage;

bool SameLine(const ChatInfo& one, const ChatInfo& other) {
    const auto& a = *one.sender;
    const auto& b = *other.sender;
    return a.m_nRoleID == b.m_nRoleID && a.m_nSex == b.m_nSex && a.m_nVIPLevel == b.m_nVIPLevel &&
           a.m_nLevel == b.m_nLevel && a.m_nNameColor == b.m_nNameColor && a.m_nHeadPhoto == b.m_nHeadPhoto &&
           a.m_nHeadFrame == b.m_nHeadFrame && a.m_strRoleName == b.m_strRoleName && one.Channel == other.Channel &&
           one.Content == other.Content && one.BubbleID == other.BubbleID && one.ColorID == other.ColorID &&
           one.EmojiID == other.EmojiID && one.HideVip == other.HideVip && one.time == other.time &&
           one.IsVoice == other.IsVoice;
}

}  // namespace

/// The first byte says whether the line is private or came by the world channel, and whether it is a voice message;
/// the rest is the attachment. A line that is read writes an attachment that reads as the same line, and then goes
/// the whole way into the chat.
void ChatAttachment(Input input) {
    if (input.empty()) return;
    auto& clients = ClientSystems();
    auto& chat = clients.CChat();
    IMMessage message;
    message.chatType = input[0] & 1 ? IMChatType::Room : IMChatType::Private;
    message.bodyKind = input[0] & 2 ? IMBodyKind::Voice : IMBodyKind::Text;
    message.senderId = "1_" + std::to_string(kSender);
    message.receiverId = message.chatType == IMChatType::Private
                             ? "1_" + std::to_string(kSelf)
                             : Modules::Client::ChatServiceLink::GetChannelID(EChatShowTag::World);
    message.requestId = 5;
    message.duration = 3;
    message.content = "hello";
    message.attachment.assign(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1);

    // The chat reads attachments where they lie; it takes what a full JSON reader takes, and nothing else.
    static Modules::Client::ChatAttachmentReader reader;
    const nlohmann::json json = nlohmann::json::parse(message.attachment, nullptr, false);
    const bool isAttachment = json.is_object() && json.contains("data") && json["data"].is_array() &&
                              json["data"].size() >= 2 && json["data"][0].is_object() && json["data"][1].is_object();
    Require(reader.Read(message.attachment) == isAttachment, "the attachment's reader and a JSON reader disagree");

    const Modules::Client::ChatInfoPtr line = chat.OnGetPlayerInfo(message, false);
    if (line) {
        Require(line->sender.has_value(), "a line of the service has no sender");
        IMMessage again = message;
        again.attachment = Modules::Client::WriteChatAttachment(*line->sender, *line);
        const Modules::Client::ChatInfoPtr reread = chat.OnGetPlayerInfo(again, false);
        Require(reread && SameLine(*line, *reread), "a chat line writes an attachment that reads as another");
    }
    chat.Add(message);
}

std::vector<std::string> ChatAttachmentSeeds() {
    ClientSystems();
    std::vector<std::string> seeds;
    for (const char kind : {0, 1, 2, 3}) {
        ChatInfo line;
        line.Channel = kind & 1 ? EChatShowTag::World : EChatShowTag::Private;
        line.Content = "hello";
        line.BubbleID = 2;
        line.ColorID = 3;
        line.EmojiID = kind & 2 ? 0 : 4;
        line.IsVoice = kind & 2;
        line.time = 1'800'000'000;
        line.RequestID = 5;
        const Common::PlayerBaseInfo sender{.m_nRoleID = kSender, .m_nLevel = 12, .m_strRoleName = "Seven"};
        seeds.push_back(kind + Modules::Client::WriteChatAttachment(sender, line));
    }
    return seeds;
}

// ---- Voice files

/// A file that unpacks packs into the same bytes; one that does not is refused with an error, as is a packet that is
/// no voice.
void VoiceMessage(Input input) {
    std::vector<Bytes> packets;
    try {
        packets = Platform::VoiceFile::Unpack(input);
    } catch (const Engine::Error&) {
        return;
    }
    Require(AsString(Platform::VoiceFile::Pack(packets)) == std::string(input.begin(), input.end()),
            "a voice file packs into other bytes");
    try {
        Platform::VoiceFile::Decode(input);
    } catch (const Engine::Error&) {
    }
}

std::vector<std::string> VoiceMessageSeeds() {
    return {AsString(VoiceFileOfOneSecond())};
}

}  // namespace Fuzz
