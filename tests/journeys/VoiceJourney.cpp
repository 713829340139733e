/// A voice message between two players, which one records and sends and the other plays. Live voice is the party
/// room's, in its journey.
#include "core/module/ClientSystemManager.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMManager.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "platform/Files.h"
#include "platform/voice/VoiceCodec.h"
#include "sandbox/messaging/MessagingService.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/support/ToneCapture.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Testing;
using Common::PlayerBaseInfo;
using Modules::Clients;
using Modules::Client::ChatInfoPtr;
using Modules::Client::EChatShowTag;
using Modules::Client::IMManager;
using Modules::UI::UI_ChatChannelWnd;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr double kPitch = 440;
constexpr const char* kNoPartnerTip = "Choose someone to chat with first";

/// Opened on a partner, the chat window is on the private tab with that partner, and says nothing of choosing one.
void ExpectWhisperWith(const Duet& duet) {
    const auto& wnd = static_cast<const UI_ChatChannelWnd&>(*UIManager::GetUIWnd(UIFlag::ui_chat_channel));
    EXPECT_EQ(Modules::Clients().CChat().CurrentSelectChannel, EChatShowTag::Private);
    ASSERT_TRUE(wnd.CurWhisperRoleSnap());
    EXPECT_EQ(wnd.CurWhisperRoleSnap()->m_nRoleID, duet.PartnerId());
    EXPECT_FALSE(Shows(kNoPartnerTip));
}

PlayerBaseInfo Partner(const Duet& duet) {
    PlayerBaseInfo partner;
    partner.m_nRoleID = duet.PartnerId();
    partner.m_strRoleName = duet.IsFirst() ? Duet::kSecondName : Duet::kFirstName;
    return partner;
}

/// The voice line of the private conversation with the partner, once there is one.
ChatInfoPtr VoiceLineWith(const Duet& duet) {
    const auto whisper = Clients().CChat().GetWhisperInfoByID(duet.PartnerId());
    if (!whisper || whisper->RoleID() != duet.PartnerId()) return nullptr;
    for (const ChatInfoPtr& line : whisper->ChatList) {
        if (line->IsVoice) return line;
    }
    return nullptr;
}

/// What the messaging stand-in took of voice; the simulated players only talk.
size_t VoiceMessagesSent(SandboxLink& sandbox) {
    constexpr int32_t kVoiceBody = 5;
    return std::ranges::count_if(sandbox.Messaging().Messaging().Accepted(),
                                 [](const auto& message) { return message.value("bodyKind", 0) == kVoiceBody; });
}

TEST_F(Journey, VoiceMessage) {
    const FakeMicrophone microphone({.frequency = kPitch});
    Duet duet(*this);

    duet.First([&] {
        UI_ChatChannelWnd::Create(Partner(duet), 0);
        WaitFor("ui_chat_channel");
        StepSeconds(0.5);
        ExpectWhisperWith(duet);
        // Held for two seconds and let go away from the tip: sent.
        Engine::Vec2 toTip{0};
        Hold("MicBtn", 2.0, [&] {
            EXPECT_TRUE(IMManager::Instance().IsRecording());
            EXPECT_TRUE(Shows("Recording... slide up to cancel"));
            toTip = ScreenCenter(Find("MicCancel")) - ScreenCenter(Find("MicBtn"));
            Shot("recording");
        });
        ExpectWhisperWith(duet);
        WaitInRealTime([&] { return VoiceLineWith(duet) != nullptr; });
        EXPECT_EQ(VoiceLineWith(duet)->VoiceDuration, 2u);
        EXPECT_EQ(VoiceMessagesSent(sandbox), 1u);
        StepSeconds(1);
        // The own line is drawn whole as it arrives, inside the list: name, bubble and length.
        EXPECT_TRUE(IsShown("ui_chat_channel/MyUnit/Bubble"));
        EXPECT_TRUE(Shows(Duet::kFirstName, "ui_chat_channel/MyUnit"));
        EXPECT_TRUE(Shows("2\u2033", "ui_chat_channel/MyUnit"));
        ExpectWhisperWith(duet);
        Shot("sent");

        // Dragged onto the tip and let go there: cancelled, and nothing more is sent.
        Drag("MicBtn", toTip);
        WaitForText("Voice message cancelled");
        EXPECT_FALSE(IMManager::Instance().IsRecording());
        StepSeconds(0.5);
        EXPECT_EQ(VoiceMessagesSent(sandbox), 1u);
    });

    duet.Second([&] {
        WaitInRealTime([&] { return VoiceLineWith(duet) != nullptr; });
        const uint64_t requestID = VoiceLineWith(duet)->RequestID;
        UI_ChatChannelWnd::Create(Partner(duet), 0);
        WaitFor("ui_chat_channel");
        StepSeconds(0.5);
        ExpectWhisperWith(duet);
        Tap("OtherUnit/Bubble");
        WaitInRealTime([&] { return IMManager::Instance().IsPlaying(); });
        Shot("playing");
        // What plays is what was said: the fetched file holds two seconds of the tone.
        const std::string path = IMManager::Instance().DownloadedAudio.at(requestID);
        const std::vector<int16_t> samples = Platform::VoiceFile::Decode(Platform::ReadBytes(path).value());
        EXPECT_NEAR(static_cast<double>(samples.size()) / Platform::kVoiceSampleRate, 2.0, 0.05);
        EXPECT_NEAR(PitchOf(samples, Platform::kVoiceSampleRate), kPitch, kPitch * 0.01);
        WaitInRealTime([&] { return !IMManager::Instance().IsPlaying(); });
    });
}

// Without a microphone a held voice button says only that: no tip to slide onto, and nothing is sent.
TEST_F(Journey, VoiceMessageWithoutAMicrophone) {
    const FakeMicrophone microphone(FakeMicrophone::None{});
    LogIn();
    Tap("ui_main/lines");
    WaitFor("ui_chat_channel");
    TapText("World");
    Hold("MicBtn", 1.0, [&] {
        EXPECT_FALSE(IMManager::Instance().IsRecording());
        EXPECT_TRUE(Shows("No microphone to record with"));
        EXPECT_FALSE(IsShown("ui_chat_channel/MicCancel"));
        EXPECT_FALSE(Shows("Recording... slide up to cancel"));
        Shot("no microphone");
    });
    StepSeconds(0.5);
    EXPECT_EQ(VoiceMessagesSent(sandbox), 0u);
}

}  // namespace
