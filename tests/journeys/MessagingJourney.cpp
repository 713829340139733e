/// The messaging service in play: the sandbox's simulated players talk in the world channel and answer private lines,
/// and a player's login there is the player's own.
#include <algorithm>
#include <map>

#include "core/module/ClientSystemManager.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMManager.h"
#include "features/chat/service/IMOptions.h"
#include "features/login/ClientLogin.h"
#include "platform/messaging/Messaging.h"
#include "resources/update/PackageConfig.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/SimulatedTalk.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/support/Folders.h"

namespace {

using namespace Testing;
using Modules::Clients;
using Modules::Client::ChatInfoList;
using Modules::Client::EChatShowTag;
using Modules::Client::IMManager;
using Modules::Client::IMOptions;

/// The first line in the tab that a simulated player said, if any.
std::optional<Common::PlayerBaseInfo> SimulatedSpeakerIn(EChatShowTag tag, uint32_t partner = 0) {
    const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(tag, partner);
    if (!lines) return std::nullopt;
    for (const auto& line : *lines) {
        if (line->sender && !line->SenderIsSelf()) return *line->sender;
    }
    return std::nullopt;
}

/// Whether a line is written in Chinese: whether any of its characters is one of the common ideographs.
bool IsInChinese(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) {
        const auto lead = static_cast<unsigned char>(byte);
        return lead >= 0xE4 && lead <= 0xE9;
    });
}

/// Who has spoken in the world channel, other than the player, with the first line of each.
std::map<uint32_t, std::pair<Common::PlayerBaseInfo, std::string>> WorldSpeakers() {
    std::map<uint32_t, std::pair<Common::PlayerBaseInfo, std::string>> speakers;
    if (const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(EChatShowTag::World, 0)) {
        for (const auto& line : *lines) {
            if (line->sender && !line->SenderIsSelf())
                speakers.try_emplace(line->sender->m_nRoleID, *line->sender, line->Content);
        }
    }
    return speakers;
}

// Players of both languages share a server: in the world channel some of the simulated players talk English and some
// Chinese, which the client shows as they wrote it, whatever its own language, and each answers a private line in the
// language that they talk in.
TEST_F(Journey, SimulatedPlayersTalk) {
    LogIn();
    const auto bothLanguagesHeard = [] {
        const auto speakers = WorldSpeakers();
        return std::ranges::any_of(speakers, [](const auto& one) { return IsInChinese(one.second.second); }) &&
               std::ranges::any_of(speakers, [](const auto& one) { return !IsInChinese(one.second.second); });
    };
    WaitUntil(bothLanguagesHeard, 4 * Sandbox::SimulatedTalk::kChatterInterval);

    for (const auto& [id, said] : WorldSpeakers()) {
        const auto& [speaker, line] = said;
        EXPECT_FALSE(speaker.m_strRoleName.empty());
        Clients().CChat().SendChatContent("Hello there", speaker, EChatShowTag::Private, false,
                                          Modules::Client::EChatFlag::None, 0);
        std::string answer;
        WaitUntil([&] {
            const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(EChatShowTag::Private, id);
            if (!lines) return false;
            const auto found = std::ranges::find_if(*lines, [](const auto& one) { return !one->SenderIsSelf(); });
            if (found != lines->end()) answer = (*found)->Content;
            return !answer.empty();
        });
        EXPECT_EQ(IsInChinese(answer), IsInChinese(line))
            << speaker.m_strRoleName << " said '" << line << "' and answered '" << answer << "'";
    }
}

// A reconnect gives the game's login a new proof: the messaging login of the one before ends with its session, and the
// player is logged in again with the new one, and hears the world again.
TEST_F(Journey, MessagingLoginFollowsAReconnect) {
    LogIn();
    WaitUntil([] { return IMManager::Instance().IsLoggedIn(); });
    const std::string id = IMOptions::Instance().IMID();
    const std::string before = Clients().CLogin().WebSession();
    Sandbox::MessagingService& service = sandbox.Messaging().Messaging();

    sandbox.DropConnections();
    WaitForText("The connection to the server was lost");
    TapText("OK");
    WaitUntil([&] { return Clients().CLogin().WebSession() != before && !Clients().CLogin().WebSession().empty(); });
    WaitUntil([&] { return IMManager::Instance().IsLoggedIn() && service.IsLoggedIn(id); });
    WaitUntil([&] {
        const auto rooms = service.Rooms();
        return std::ranges::any_of(rooms, [&](const std::string& room) {
            return room.ends_with("_World") && service.MembersOf(room).contains(id);
        });
    });
    StepSeconds(Sandbox::SimulatedTalk::kChatterInterval);
    WaitUntil([] { return SimulatedSpeakerIn(EChatShowTag::World).has_value(); });
}

/// Whether a private line from the partner has come.
bool HasWordFrom(const Duet& duet, std::string_view text) {
    const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(EChatShowTag::Private, duet.PartnerId());
    return lines && std::ranges::any_of(
                        *lines, [&](const auto& line) { return !line->SenderIsSelf() && line->Content == text; });
}

/// Logs in to the messaging service as somebody, with the package's own key and password, and tells the answer.
int32_t LogInAs(Player& player, const std::string& userId, const std::string& proof) {
    struct Answer : Engine::Object {
        std::optional<int32_t> code;
    } answer;
    const Testing::TemporaryFolder records;
    const PackageInfo& package = PackageConfig::Current();
    const auto service = Platform::MakeDesktopMessaging(package.imServer, records.Path().string());
    service->onLogin.Add(Engine::Bind(&answer, [&answer](int32_t code) { answer.code = code; }));
    service->Start({.appKey = package.imAppKey, .appSecret = package.imAppSecret, .zone = "china"});
    service->Login(userId, IMOptions::IMPW(), proof);
    player.WaitInRealTime([&] { return answer.code.has_value(); });
    return *answer.code;
}

TEST_F(Journey, MessagingLoginsAreThePlayersOwn) {
    Duet duet(*this);
    // Each logged in to the service with the proof that the game's login gave.
    duet.Both([&] { WaitUntil([] { return IMManager::Instance().IsLoggedIn(); }); });

    // The other's id and the package's password are not enough to be the other: without the other's proof, with none
    // or with one's own, the service turns the login away and leaves the other where they were.
    duet.First([&] {
        const std::string partner = IMOptions::GetIMID(std::to_string(duet.PartnerId()));
        Sandbox::MessagingService& service = sandbox.Messaging().Messaging();
        ASSERT_TRUE(service.IsLoggedIn(partner));
        for (const std::string& proof : {std::string(), Clients().CLogin().WebSession()}) {
            EXPECT_EQ(LogInAs(*this, partner, proof), int32_t(Platform::MessagingResult::Refused));
            EXPECT_TRUE(service.IsLoggedIn(partner));
        }
        Common::PlayerBaseInfo orion;
        orion.m_nRoleID = duet.PartnerId();
        orion.m_strRoleName = Duet::kSecondName;
        Clients().CChat().SendChatContent("Still there?", orion, EChatShowTag::Private, false,
                                          Modules::Client::EChatFlag::None, 0);
    });
    // The other is still on the service, and hears from the first.
    duet.Second([&] {
        WaitInRealTime([&] { return HasWordFrom(duet, "Still there?"); });
        EXPECT_TRUE(IMManager::Instance().IsLoggedIn());
    });
}

}  // namespace
