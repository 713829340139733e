/// The sandbox's simulated players on the messaging service: they talk in the world channel and answer private lines.
#include "core/module/ClientSystemManager.h"
#include "features/chat/ClientChat.h"
#include "sandbox/messaging/SimulatedTalk.h"
#include "tests/journeys/harness/Journey.h"

namespace {

using namespace Testing;
using Modules::Clients;
using Modules::Client::ChatInfoList;
using Modules::Client::EChatShowTag;

/// The first line in the tab that a simulated player said, if any.
std::optional<Common::PlayerBaseInfo> SimulatedSpeakerIn(EChatShowTag tag, uint32_t partner = 0) {
    const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(tag, partner);
    if (!lines) return std::nullopt;
    for (const auto& line : *lines) {
        if (line->sender && !line->SenderIsSelf()) return *line->sender;
    }
    return std::nullopt;
}

TEST_F(Journey, SimulatedPlayersTalk) {
    LogIn();
    StepSeconds(Sandbox::SimulatedTalk::kChatterInterval);
    WaitUntil([] { return SimulatedSpeakerIn(EChatShowTag::World).has_value(); });
    const Common::PlayerBaseInfo speaker = *SimulatedSpeakerIn(EChatShowTag::World);
    EXPECT_FALSE(speaker.m_strRoleName.empty());

    Clients().CChat().SendChatContent("Hello there", speaker, EChatShowTag::Private, false,
                                      Modules::Client::EChatFlag::None, 0);
    WaitUntil([&] {
        const ChatInfoList* lines = Clients().CChat().GetInfoListByTag(EChatShowTag::Private, speaker.m_nRoleID);
        return lines && std::ranges::any_of(*lines, [](const auto& line) { return !line->SenderIsSelf(); });
    });
}

}  // namespace
