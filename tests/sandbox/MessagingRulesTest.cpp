/// The messaging stand-in's rules, spoken to as a client that writes its own requests would: whose ids a message may
/// take, what it keeps and for how long, and what it still has after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "tests/sandbox/GrantedMembership.h"
#include "tests/support/Folders.h"

namespace Sandbox {
namespace {

using Engine::Json;
using Platform::Bytes;
using Testing::GrantedMembership;

const MessagingCredentials kCredentials{.appKey = "GLMRYKEY", .appSecret = "c2VjcmV0", .password = "pw"};
constexpr const char* kWorld = "Glimmerly_Dev_5_0_World";
constexpr int32_t kPrivate = 1;
constexpr int32_t kRoom = 2;
constexpr int32_t kText = 1;
constexpr int32_t kVoice = 5;
constexpr double kDay = 24 * 3600;

/// What one connection was told.
struct RawClient : MessagingClient {
    void Send(const Platform::ServiceFrame& frame) override { frames.push_back(frame); }
    void HangUp() override {}

    /// The last frame of that kind.
    const Platform::ServiceFrame* Last(std::string_view op) const {
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            if (Engine::FieldOr(frame->head, "op", "") == op) return &*frame;
        }
        return nullptr;
    }
    int32_t LastCode(std::string_view op) const {
        const Platform::ServiceFrame* frame = Last(op);
        return frame ? Engine::FieldOr(frame->head, "code", -1) : -1;
    }

    std::vector<Platform::ServiceFrame> frames;
    uint64_t idBase = 0;
    uint64_t sent = 0;
};

/// The first byte of a packet of one 20 ms frame of wide-band speech, as the client's coder makes them.
constexpr uint8_t kTwentyMilliseconds = 0x48;

/// A packet of one 20 ms frame, of `size` bytes.
Bytes PacketOf(size_t size) {
    Bytes packet(size, 7);
    packet[0] = kTwentyMilliseconds;
    return packet;
}

/// A voice message of `packets` packets of `size` bytes each.
Bytes VoiceOf(size_t packets, size_t size = 30) {
    return Platform::VoiceFile::Pack(std::vector<Bytes>(packets, PacketOf(size)));
}

class MessagingRules : public testing::Test {
protected:
    MessagingRules() {
        for (const char* user : {"5_812", "5_813", "5_814"}) {
            membership.AddPlayer(user);
            membership.Admit(user, kWorld);
        }
    }

    std::unique_ptr<MessagingService> Open() {
        return std::make_unique<MessagingService>(kCredentials, membership, [this] { return now; }, folder / "kept");
    }

    std::unique_ptr<RawClient> LogIn(const std::string& user) {
        auto client = std::make_unique<RawClient>();
        service->OnFrame(
            *client, {{{"op", "start"}, {"appKey", kCredentials.appKey}, {"appSecret", kCredentials.appSecret}}, {}});
        service->OnFrame(*client, {{{"op", "login"},
                                    {"user", user},
                                    {"password", kCredentials.password},
                                    {"token", GrantedMembership::ProofOf(user)}},
                                   {}});
        EXPECT_EQ(client->LastCode("login"), 0);
        client->idBase = Engine::FieldOr(client->Last("login")->head, "idBase", uint64_t{0});
        return client;
    }

    void Join(RawClient& client, const std::string& room) {
        service->OnFrame(client, {{{"op", "join"}, {"room", room}}, {}});
        EXPECT_EQ(client.LastCode("join"), 0);
    }

    /// The code of the status that answers it. Each comes a channel's speaking interval, 3 seconds, after the last.
    int32_t Send(RawClient& client, const std::string& receiver, int32_t chatType, Bytes voice = {},
                 std::optional<uint64_t> requestId = {}, const std::string& content = "hello",
                 const std::string& attachment = "", int32_t claimedSeconds = 1) {
        const uint64_t id = requestId.value_or(client.idBase + ++client.sent);
        const Json head{{"op", "send"},
                        {"chatType", chatType},
                        {"receiver", receiver},
                        {"requestId", id},
                        {"bodyKind", voice.empty() ? kText : kVoice},
                        {"content", voice.empty() ? content : ""},
                        {"attachment", attachment},
                        {"duration", claimedSeconds}};
        now += spacing;
        service->OnFrame(client, {head, std::move(voice)});
        return client.LastCode("status");
    }

    /// The code of the answer, and the bytes that came with it.
    std::pair<int32_t, Bytes> Download(RawClient& client, uint64_t requestId) {
        service->OnFrame(client, {{{"op", "download"}, {"requestId", requestId}}, {}});
        const Platform::ServiceFrame* file = client.Last("file");
        return {Engine::FieldOr(file->head, "code", -1), file->body};
    }

    std::vector<std::string> History(RawClient& client, const std::string& partner) {
        service->OnFrame(client, {{{"op", "history"}, {"target", partner}}, {}});
        std::vector<std::string> lines;
        for (const Json& record : client.Last("history")->head["records"])
            lines.push_back(Engine::FieldOr(record, "content", ""));
        return lines;
    }

    static constexpr double kSpacing = 3;
    /// Seconds between two sends.
    double spacing = kSpacing;

    Testing::TemporaryFolder folder;
    GrantedMembership membership;
    double now = 1'800'000'000;
    std::unique_ptr<MessagingService> service = Open();
};

TEST_F(MessagingRules, AMessageTakesOnlyAnIdOfItsSendersLoginAndOnlyOnce) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    auto vega = LogIn("5_814");
    const Bytes said = VoiceOf(60);
    ASSERT_EQ(Send(*stella, "5_813", kPrivate, said), 0);
    const uint64_t stellasId = stella->idBase + stella->sent;

    // Vega cannot put her voice in the place of Stella's: the id is not of her login, nor would it be free.
    const uint64_t outside[] = {stellasId, vega->idBase, vega->idBase + (uint64_t{1} << MessagingService::kMessageBits),
                                0};
    for (const uint64_t id : outside) {
        EXPECT_EQ(Send(*vega, "5_813", kPrivate, VoiceOf(50, 20), id), int32_t(MessagingCode::InvalidParam)) << id;
        EXPECT_EQ(Send(*vega, "5_813", kPrivate, {}, id), int32_t(MessagingCode::InvalidParam)) << id;
    }
    EXPECT_EQ(Send(*stella, "5_813", kPrivate, VoiceOf(50, 20), stellasId), int32_t(MessagingCode::InvalidParam));
    EXPECT_EQ(Download(*orion, stellasId), std::pair(0, said));
    // The last id of a login is still its own.
    EXPECT_EQ(Send(*vega, "5_813", kPrivate, {}, vega->idBase + (uint64_t{1} << MessagingService::kMessageBits) - 1),
              0);
}

TEST_F(MessagingRules, AVoiceMessageIsAMinuteAtMostAndGoesOnlyToAPlayer) {
    auto stella = LogIn("5_812");
    Join(*stella, kWorld);
    // The largest that a file may be, in the fewest packets: 4 bytes of its mark, and each packet's length and bytes.
    constexpr size_t kLargest = MessagingService::kLongestVoiceBytes;
    constexpr size_t kWhole = (kLargest - 4) / (2 + 1275);
    const auto ofBytes = [](size_t total) {
        std::vector<Bytes> packets(kWhole, PacketOf(1275));
        packets.push_back(PacketOf(total - 4 - kWhole * (2 + 1275) - 2));
        return Platform::VoiceFile::Pack(packets);
    };
    ASSERT_EQ(ofBytes(kLargest).size(), kLargest);
    const struct {
        const char* what;
        Bytes voice;
        int32_t code;
    } kCases[] = {
        {"the most packets", VoiceOf(Platform::VoiceFile::kLongestFrames, 1), 0},
        {"a packet more", VoiceOf(Platform::VoiceFile::kLongestFrames + 1, 1), int32_t(MessagingCode::InvalidParam)},
        {"the most bytes", ofBytes(kLargest), 0},
        {"a byte more", ofBytes(kLargest + 1), int32_t(MessagingCode::InvalidParam)},
        {"no voice file", Bytes(100, 1), int32_t(MessagingCode::InvalidParam)},
    };
    for (const auto& voice : kCases) EXPECT_EQ(Send(*stella, kWorld, kRoom, voice.voice), voice.code) << voice.what;
    EXPECT_EQ(service->VoiceFileCount(), 2u);

    // A text and its attachment are held to their lengths too.
    const std::string content(MessagingService::kLongestContent, 'a');
    const std::string attachment(MessagingService::kLongestAttachment, 'a');
    EXPECT_EQ(Send(*stella, "5_813", kPrivate, {}, {}, content, attachment), 0);
    EXPECT_EQ(Send(*stella, "5_813", kPrivate, {}, {}, content + "a", attachment),
              int32_t(MessagingCode::InvalidParam));
    EXPECT_EQ(Send(*stella, "5_813", kPrivate, {}, {}, content, attachment + "a"),
              int32_t(MessagingCode::InvalidParam));
    EXPECT_EQ(service->HistoryLines(), 1u);

    // Nobody of that name plays the game: nothing is kept for them.
    EXPECT_EQ(Send(*stella, "5_99999", kPrivate, VoiceOf(50)), int32_t(MessagingCode::Refused));
    EXPECT_EQ(Send(*stella, "5_99999", kPrivate), int32_t(MessagingCode::Refused));
    EXPECT_EQ(service->VoiceFileCount(), 2u);
    EXPECT_EQ(service->HistoryLines(), 1u);
}

TEST_F(MessagingRules, VoiceFilesGoAfterAWeekBeyondATotalAndWithTheirRoom) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    Join(*stella, kWorld);
    Join(*orion, kWorld);

    ASSERT_EQ(Send(*stella, "5_813", kPrivate, VoiceOf(50)), 0);
    const uint64_t first = stella->idBase + stella->sent;
    now += 7 * kDay - 1;
    EXPECT_EQ(Download(*orion, first).first, 0);
    now += 1;
    EXPECT_EQ(Download(*orion, first).first, int32_t(MessagingCode::NotFound));
    EXPECT_EQ(service->VoiceBytes(), 0u);

    // As many of the largest as the total holds are kept; one more lets the oldest go.
    constexpr size_t kFit = MessagingService::kVoiceBytesKept / MessagingService::kLongestVoiceBytes;
    const Bytes largest = VoiceOf((MessagingService::kLongestVoiceBytes - 4) / 1277, 1275);
    ASSERT_GT(largest.size() * (kFit + 1), MessagingService::kVoiceBytesKept);
    for (size_t i = 0; i < kFit; ++i) ASSERT_EQ(Send(*stella, kWorld, kRoom, largest), 0);
    const uint64_t oldest = stella->idBase + stella->sent - kFit + 1;
    EXPECT_EQ(Download(*orion, oldest).first, 0);
    ASSERT_EQ(Send(*stella, kWorld, kRoom, largest), 0);
    EXPECT_EQ(service->VoiceFileCount(), kFit);
    EXPECT_EQ(Download(*orion, oldest).first, int32_t(MessagingCode::NotFound));
    EXPECT_EQ(Download(*orion, oldest + 1).first, 0);

    // A room's voice is for those in it: once the last has left, nobody may fetch it.
    ASSERT_EQ(Send(*stella, kWorld, kRoom, VoiceOf(50)), 0);
    const uint64_t toRoom = stella->idBase + stella->sent;
    service->OnFrame(*stella, {{{"op", "leave"}, {"room", kWorld}}, {}});
    EXPECT_EQ(Download(*orion, toRoom).first, 0);
    service->OnClosed(*orion);
    EXPECT_EQ(Download(*stella, toRoom).first, int32_t(MessagingCode::NotFound));
}

TEST_F(MessagingRules, PrivateLinesAndVoiceOutliveARestart) {
    auto stella = LogIn("5_812");
    const Bytes said = VoiceOf(80);
    ASSERT_EQ(Send(*stella, "5_813", kPrivate), 0);
    ASSERT_EQ(Send(*stella, "5_813", kPrivate, said), 0);
    const uint64_t voiceId = stella->idBase + stella->sent;
    Join(*stella, kWorld);
    ASSERT_EQ(Send(*stella, kWorld, kRoom), 0);

    // What was answered as sent is on the disk already: the service is gone without a word.
    service.reset();
    service = Open();
    auto orion = LogIn("5_813");
    EXPECT_THAT(History(*orion, "5_812"), testing::ElementsAre("hello", ""));
    EXPECT_EQ(Download(*orion, voiceId), std::pair(0, said));
    EXPECT_EQ(service->HistoryLines(), 2u);

    // A journal cut off as a line was written keeps the lines before it.
    service.reset();
    {
        std::ofstream journal(folder / "kept" / "history.jsonl", std::ios::app);
        journal << R"({"op":"message","chatType":1,"sen)";
    }
    service = Open();
    orion = LogIn("5_813");
    EXPECT_THAT(History(*orion, "5_812"), testing::ElementsAre("hello", ""));
}

TEST_F(MessagingRules, PrivateHistoryIsBoundedForEachPairAndInAll) {
    auto stella = LogIn("5_812");
    // Past twice what it keeps, the journal is written again.
    constexpr size_t kLines = 2 * MessagingService::kHistoryLimit + MessagingService::kHistoryPage + 2;
    for (size_t i = 0; i < kLines; ++i) ASSERT_EQ(Send(*stella, "5_813", kPrivate), 0);
    EXPECT_EQ(service->HistoryLines(), MessagingService::kHistoryLimit);
    const auto journalLines = [&] {
        std::ifstream journal(folder / "kept" / "history.jsonl");
        return static_cast<size_t>(std::count(std::istreambuf_iterator<char>(journal), {}, '\n'));
    };
    EXPECT_LE(journalLines(), 2 * service->HistoryLines() + MessagingService::kHistoryPage + 1);
    EXPECT_THAT(History(*LogIn("5_813"), "5_812"), testing::SizeIs(MessagingService::kHistoryPage));

    // In all, the oldest lines go, whoever's they are.
    service = std::make_unique<MessagingService>(kCredentials, membership, [this] { return now; });
    stella = LogIn("5_812");
    constexpr size_t kPartners = MessagingService::kHistoryLinesKept / MessagingService::kHistoryLimit;
    for (size_t partner = 0; partner <= kPartners; ++partner) {
        const std::string id = fmt::format("5_{}", 1000 + partner);
        membership.AddPlayer(id);
        for (size_t i = 0; i < MessagingService::kHistoryLimit; ++i) ASSERT_EQ(Send(*stella, id, kPrivate), 0);
    }
    EXPECT_EQ(service->HistoryLines(), MessagingService::kHistoryLinesKept);
    EXPECT_THAT(History(*stella, "5_1000"), testing::IsEmpty());
    EXPECT_THAT(History(*stella, "5_1001"), testing::SizeIs(MessagingService::kHistoryPage));
}

}  // namespace
}  // namespace Sandbox

namespace Sandbox {
namespace {

TEST_F(MessagingRules, ALineBeyondItsChannelsPaceIsRefusedAndHeardByNobody) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    Join(*stella, kWorld);
    Join(*orion, kWorld);
    spacing = 0;
    const auto heard = [&] {
        return std::ranges::count(orion->frames, "message",
                                  [](const auto& frame) { return Engine::FieldOr(frame.head, "op", ""); });
    };
    constexpr int32_t kBusy = int32_t(MessagingCode::Busy);

    // A room keeps the client's interval of its channel: a line in 3 seconds, less the half second of the way.
    EXPECT_EQ(Send(*stella, kWorld, kRoom), 0);
    EXPECT_EQ(Send(*stella, kWorld, kRoom), kBusy);
    now += 2.5;
    EXPECT_EQ(Send(*stella, kWorld, kRoom), kBusy);
    now += 0.5;
    EXPECT_EQ(Send(*stella, kWorld, kRoom), 0);
    EXPECT_EQ(heard(), 2);
    // Each room keeps an interval of its own: the club hears her at once after the world did.
    constexpr const char* kClub = "Glimmerly_Dev_5_Guild_7";
    membership.Admit("5_812", kClub);
    Join(*stella, kClub);
    EXPECT_EQ(Send(*stella, kClub, kRoom), 0);
    EXPECT_EQ(Send(*stella, kClub, kRoom), kBusy);

    // Private lines and voice messages, which the client does not space, are three in any 3 seconds together.
    now += 3;
    EXPECT_EQ(Send(*stella, "5_813", kPrivate), 0);
    EXPECT_EQ(Send(*stella, "5_813", kPrivate, VoiceOf(50)), 0);
    EXPECT_EQ(Send(*stella, kWorld, kRoom, VoiceOf(50)), 0);
    EXPECT_EQ(Send(*stella, "5_813", kPrivate), kBusy) << "the 4th line in 3 seconds";
    EXPECT_EQ(Send(*stella, kWorld, kRoom), 0) << "a room's own interval is apart";
    now += 3;
    EXPECT_EQ(Send(*stella, "5_813", kPrivate), 0);
    EXPECT_EQ(heard(), 7);
    EXPECT_EQ(service->HistoryLines(), 3u) << "a refused line is not kept";
    // Another sender has a pace of her own.
    EXPECT_EQ(Send(*orion, "5_812", kPrivate), 0);
}

TEST_F(MessagingRules, WhatAPlayerHearsFollowsTheGameAndALoginEndsWithItsSession) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    auto vega = LogIn("5_814");
    for (RawClient* client : {stella.get(), orion.get(), vega.get()}) Join(*client, kWorld);
    const auto heard = [](const RawClient& client) {
        return std::ranges::count(client.frames, "message",
                                  [](const auto& frame) { return Engine::FieldOr(frame.head, "op", ""); });
    };

    // Orion has gone where the world's lines do not reach: he hears none, and is out of the room at once.
    membership.Bar("5_813", kWorld);
    ASSERT_EQ(Send(*stella, kWorld, kRoom), 0);
    EXPECT_EQ(heard(*orion), 0);
    EXPECT_EQ(heard(*vega), 1);
    EXPECT_THAT(service->MembersOf(kWorld), testing::ElementsAre("5_812", "5_814"));

    // Vega leaves the game: a line to her is kept for later but not heard on this login, which is closed.
    membership.EndSession("5_814");
    ASSERT_EQ(Send(*stella, "5_814", kPrivate), 0);
    EXPECT_EQ(heard(*vega), 1);
    EXPECT_NE(vega->Last("kicked"), nullptr);
    EXPECT_FALSE(service->IsLoggedIn("5_814"));
    EXPECT_EQ(service->HistoryLines(), 1u);
    // Nor may her client go on speaking as her.
    EXPECT_EQ(Send(*vega, "5_812", kPrivate), -1);
    EXPECT_EQ(vega->LastCode("send"), int32_t(MessagingCode::NotLoggedIn));
    EXPECT_EQ(heard(*stella), 0);

    // With nobody speaking, the service follows the game by itself.
    constexpr const char* kParty = "Glimmerly_Dev_5_0_Current_ERoomType_Party_7";
    membership.Admit("5_813", kParty);
    Join(*orion, kParty);
    membership.Bar("5_813", kParty);
    membership.EndSession("5_812");
    now += MessagingService::kFollowInterval;
    service->FollowTheGame();
    EXPECT_THAT(service->Rooms(), testing::IsEmpty());
    EXPECT_FALSE(service->IsLoggedIn("5_812"));
    EXPECT_NE(stella->Last("kicked"), nullptr);
    EXPECT_TRUE(service->IsLoggedIn("5_813"));
}

}  // namespace
}  // namespace Sandbox

namespace Sandbox {
namespace {

TEST_F(MessagingRules, AVoiceMessageLastsWhatItsPacketsSayWhateverItsSenderClaims) {
    auto stella = LogIn("5_812");
    auto orion = LogIn("5_813");
    Platform::VoiceEncoder encoder;
    const std::vector<int16_t> quiet(Platform::kVoiceFrameSamples, 0);
    std::vector<Bytes> spoken;
    for (int frame = 0; frame < 75; ++frame) spoken.push_back(encoder.Encode(quiet));
    // A packet's first byte tells its frames' length, and the second how many when there are more than two.
    const Bytes sixty{0x58, 1, 2};
    const Bytes threeOfTwenty{0x4b, 0x03, 1, 2, 3};
    const Bytes twoOfSixty{0x5b, 0x02, 1, 2};
    const auto packed = [](size_t count, const Bytes& packet) {
        return Platform::VoiceFile::Pack(std::vector<Bytes>(count, packet));
    };
    const struct {
        const char* what;
        Bytes voice;
        int32_t claimed;
        int32_t code;
        uint32_t seconds;
    } kCases[] = {
        {"the coder's 1.5 s", Platform::VoiceFile::Pack(spoken), 999'999, 0, 2},
        {"a clip of 7 bytes", Platform::VoiceFile::Pack({PacketOf(1)}), -7, 0, 1},
        {"3 s in 60 ms packets", packed(50, sixty), 1, 0, 3},
        {"3 s in packets of three frames", packed(50, threeOfTwenty), 0, 0, 3},
        {"a minute in 120 ms packets", packed(500, twoOfSixty), 1, 0, 60},
        {"a minute and 60 ms", Platform::VoiceFile::Pack([&] {
             std::vector<Bytes> packets(500, twoOfSixty);
             packets.push_back(sixty);
             return packets;
         }()),
         60, int32_t(MessagingCode::InvalidParam), 0},
        {"a packet that tells no length", packed(10, Bytes{0x4b}), 1, int32_t(MessagingCode::InvalidParam), 0},
    };
    for (const auto& clip : kCases) {
        SCOPED_TRACE(clip.what);
        const size_t heard = orion->frames.size();
        ASSERT_EQ(Send(*stella, "5_813", kPrivate, clip.voice, {}, "", "", clip.claimed), clip.code);
        if (clip.code != 0) {
            EXPECT_EQ(orion->frames.size(), heard);
            continue;
        }
        EXPECT_EQ(Engine::FieldOr(stella->Last("status")->head, "duration", 0u), clip.seconds);
        EXPECT_EQ(Engine::FieldOr(orion->Last("message")->head, "duration", 0u), clip.seconds);
        service->OnFrame(*orion, {{{"op", "history"}, {"target", "5_812"}, {"count", 1}}, {}});
        EXPECT_EQ(Engine::FieldOr(orion->Last("history")->head["records"][0], "duration", 0u), clip.seconds);
    }
}

/// The voice relay, spoken to by one member who says whom she will not hear.
class VoiceRules : public testing::Test {
protected:
    static constexpr const char* kChannel = "Party_Dev_5_812_37";
    static constexpr int32_t kHost = 1;

    VoiceRules() {
        membership.AddPlayer("5_812");
        membership.Grant("Dev_5_812", kChannel, kHost);
        relay.OnFrame(
            stella, {{{"op", "vc.start"}, {"appKey", kCredentials.appKey}, {"appSecret", kCredentials.appSecret}}, {}});
        relay.OnFrame(stella, {{{"op", "vc.join"},
                                {"channel", kChannel},
                                {"user", "Dev_5_812"},
                                {"role", kHost},
                                {"token", GrantedMembership::ProofOf("5_812")}},
                               {}});
    }

    /// The note that answers: "27,error,channel,user".
    std::string Unhear(const std::string& user) {
        relay.OnFrame(stella, {{{"op", "vc.listen"}, {"user", user}, {"on", false}}, {}});
        return Engine::FieldOr(stella.frames.back().head, "text", "");
    }

    GrantedMembership membership;
    VoiceRelay relay{kCredentials, membership};
    RawClient stella;
};

TEST_F(VoiceRules, WhomAMemberWillNotHearIsAVoiceIdOfTheChannelsPeople) {
    // A voice id is at most the tag "Dev" and a server and a role of ten digits each; what is longer is nobody's, and
    // is not sent back.
    const std::string longest = "Dev_4294967295_4294967295";
    ASSERT_EQ(longest.size(), kLongestVoiceUserId);
    EXPECT_EQ(Unhear(longest), fmt::format("27,0,{},{}", kChannel, longest));
    EXPECT_EQ(Unhear(longest + "5"), fmt::format("27,2003,{},", kChannel));

    // The list holds as many as the channel's party room holds people, 48; those whom the game no longer places there
    // make room.
    const auto guest = [](size_t i) { return fmt::format("Dev_5_{}", 1000 + i); };
    for (size_t i = 0; i <= GrantedMembership::kChannelSize; ++i) membership.Grant(guest(i), kChannel, 3);
    for (size_t i = 0; i < GrantedMembership::kChannelSize; ++i)
        ASSERT_EQ(Unhear(guest(i)), fmt::format("27,0,{},{}", kChannel, guest(i))) << i;
    const std::string oneOver = guest(GrantedMembership::kChannelSize);
    EXPECT_EQ(Unhear(oneOver), fmt::format("27,2002,{},{}", kChannel, oneOver));
    EXPECT_EQ(Unhear(guest(0)), fmt::format("27,0,{},{}", kChannel, guest(0))) << "one already unheard";
    membership.Revoke(guest(7), kChannel, 3);
    EXPECT_EQ(Unhear(oneOver), fmt::format("27,0,{},{}", kChannel, oneOver));
}

}  // namespace
}  // namespace Sandbox
