/*
 * Drives the voice chat manager against a voice service that only records its calls, and checks
 * both what the manager asks of the service and what it tells the game. The fixture puts that
 * service into the platform environment, selects server 5 and installs a scene module whose scene
 * type a test can change. Requests go in through the manager's methods, and the service's answers
 * go in as comma-separated texts through Tell. Results show as recorded calls, as events the
 * fixture collects, or as the manager's own state. Each join here follows Init and the text
 * "0,0,,", in that order.
 */
#include "features/chat/service/VoiceChatManager.h"

#include <gmock/gmock.h>

#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "engine/app/Host.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/login/ClientServerData.h"
#include "features/login/LoginEvents.h"
#include "scene/ISceneModule.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::Client {
namespace {

using Platform::VoiceChatRole;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps one line of text per call, in order, so a test can compare the whole conversation. The
// overrides with empty bodies leave no line, so an exact match of the list says nothing about
// them.
struct FakeVoiceChat : Platform::IVoiceChat {
    void Init(const std::string&, const std::string&, const std::string& region, const std::string&) override {
        calls.push_back("init " + region);
    }
    void JoinChannelSingleMode(const std::string& user, const std::string& channel, VoiceChatRole role, bool,
                               const std::string&) override {
        // The role is written as its number, so a host's join ends in 5. The bool and the last
        // string are not recorded.
        calls.push_back(fmt::format("join {} {} {}", user, channel, int32_t(role)));
    }
    void LeaveChannelAll() override { calls.push_back("leaveAll"); }
    void SetUserRole(VoiceChatRole role) override { calls.push_back(fmt::format("role {}", int32_t(role))); }
    void SetMicrophoneMute(bool mute) override {
        micMuted = mute;
        calls.push_back(fmt::format("mic {}", mute));
    }
    bool GetMicrophoneMute() const override { return micMuted; }
    void SetSpeakerMute(bool mute) override {
        speakerMuted = mute;
        calls.push_back(fmt::format("speaker {}", mute));
    }
    bool GetSpeakerMute() const override { return speakerMuted; }
    void SetReleaseMicWhenMute(bool) override {}
    void PauseChannel() override { calls.push_back("pause"); }
    void ResumeChannel() override { calls.push_back("resume"); }
    void SetListenOtherVoice(const std::string& user, bool on) override {
        calls.push_back(fmt::format("listen {} {}", user, on));
    }
    void SetAutoSendStatus(bool) override {}
    void SetVadCallbackOn(bool) override {}
    void SetMicLevelCallback(int32_t) override {}
    void SetVolume(int32_t) override {}
    void SetMicrophoneVolume(int32_t) override {}
    void SetSeatCount(int32_t seats) override { calls.push_back(fmt::format("seats {}", seats)); }
    int64_t HeardSamples() const override { return 0; }
    int32_t HeardVoices() const override { return 0; }

    std::vector<std::string> calls;
    // The service starts with the microphone muted and the speaker open. A test that wants to see
    // a choice restored has to choose the opposite of these.
    bool micMuted = true;
    bool speakerMuted = false;
};

/// Says which scene the player is in.
struct FakeScenes final : ISceneModule {
    void Start() override {}
    void Clear() override {}
    Handle<Node> SceneRoot() const override { return {}; }
    Handle<Camera> SceneCamera() const override { return {}; }
    Handle<SceneBase> CurrentScene() const override { return {}; }
    // The return type is a reference and there is no unit manager to refer to, so a call here ends
    // in an exception.
    SceneUnitManager& UnitManager() const override { throw std::logic_error("no units"); }
    void EnterScene(const SceneParam&) override {}
    void QuitScene() override {}
    void EnterWaitRoom() override {}
    void EnterCapital() override {}
    void EnterDanceClub() override {}
    SceneType GetCurrentSceneType() const override { return type; }
    void TraceRoom(ERoomType, uint32_t, int32_t) override {}
    bool CheckEnterTraceRoom() override { return false; }
    void CancelTraceRoom() override {}

    // In the party room a successful join is kept. Any test about leaving at once has to change
    // this before the join.
    SceneType type = SceneType::PartyRoom;
};

class VoiceWrapper : public Testing::ClientSystemsTest {
protected:
    VoiceWrapper() {
        // The current environment is copied, changed in one field and set again, so the other
        // platform services stay as they were.
        Platform::Environment environment = Platform::CurrentEnvironment();
        environment.voiceChat = service;
        Platform::SetEnvironment(environment);
        auto server = std::make_shared<ClientServerData>();
        server->id = 5;
        // The selected server supplies the 5 in user ids such as Dev_5_812 and in channel names
        // such as Party_Dev_5_812_37.
        Events().FireNow(nullptr, Event::SelectServerEventArgs::Create(server));
        AppInterface::SceneModule = scenes;
        Events().Subscribe<Event::VoiceChatChangeVoiceStateEventArgs>(
            Unowned([this](const Event::VoiceChatChangeVoiceStateEventArgs& event) {
                speaking.emplace_back(event.RoleID, event.IsOn);
            }));
        Events().Subscribe<Event::VoiceChatInitSucEventArgs>(Unowned([this] { ++started; }));
        Events().Subscribe<Event::VoiceChatJoinChannelSucEventArgs>(Unowned([this] { ++joined; }));
    }
    // The destructor body runs before the members are destroyed, so the global lets go of the
    // scene module while it still exists.
    ~VoiceWrapper() override { AppInterface::SceneModule = {}; }

    VoiceChatManager& Voice() { return VoiceChatManager::Singleton(); }

    // Texts read as code, number, channel, user. They take the service's own callback, so parsing
    // is tested along with the reaction.
    void Tell(const std::string& text) { service->onNotify(text); }

    /// Started, and in the channel of host 812's room 37 as role 813.
    void InChannel() {
        Voice().Init();
        Tell("0,0,,");
        Voice().JoinChannelSingleMode(VoiceChatManager::kRoleFree, 813, 37, 812);
        Tell("2,0,Party_Dev_5_812_37,Dev_5_813");
        // Dropping the calls made while starting and joining lets a test compare the list with
        // only what it caused itself.
        service->calls.clear();
    }

    std::shared_ptr<FakeVoiceChat> service = std::make_shared<FakeVoiceChat>();
    FakeScenes scenes;
    std::vector<std::pair<uint32_t, bool>> speaking;
    int started = 0;
    int joined = 0;
};

TEST_F(VoiceWrapper, AVoiceUserIdGivesItsRoleAfterThePackageAndServer) {
    Voice().Init();
    for (const auto& [param, role] : std::vector<std::pair<std::string, uint32_t>>{
             {"Dev_5_812", 812}, {"Dev_5_", 0}, {"Dev_5_81x", 0}, {"", 0}, {"Dev_5_4294967296", 0}}) {
        EXPECT_EQ(Voice().GetParamRoleID(param), role) << param;
    }
    // A role about which no notice has come counts as muted and silent.
    EXPECT_TRUE(Voice().GetUserMicMuteState(1));
    EXPECT_FALSE(Voice().GetUserSpeakState(1));
}

TEST_F(VoiceWrapper, StartingTwiceStartsOnceAndJoinsTheRoomsChannel) {
    Voice().Init();
    EXPECT_THAT(service->calls, ElementsAre("init china"));
    Tell("0,0,,");
    Voice().Init();
    // The second Init finds the service running. It reports success again, hence 2, but makes no
    // second init call.
    EXPECT_EQ(started, 2);
    EXPECT_THAT(service->calls, ElementsAre("init china"));
    Voice().JoinChannelSingleMode(VoiceChatManager::kRoleHost, 812, 37, 812);
    EXPECT_THAT(std::vector(service->calls.end() - 2, service->calls.end()),
                ElementsAre("seats 8", "join Dev_5_812 Party_Dev_5_812_37 5"))
        << "no more voices are heard than the party room has seats";
    Tell("2,0,Party_Dev_5_812_37,Dev_5_812");
    EXPECT_TRUE(Voice().isInChannel);
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(Voice().GetUserMicMuteState(812));
}

TEST_F(VoiceWrapper, AJoinOutsideThePartyRoomLeavesAtOnce) {
    scenes.type = SceneType::Main;
    Voice().Init();
    Tell("0,0,,");
    Voice().JoinChannelSingleMode(VoiceChatManager::kRoleFree, 813, 37, 812);
    Tell("2,0,Party_Dev_5_812_37,Dev_5_813");
    EXPECT_EQ(service->calls.back(), "leaveAll");
    EXPECT_EQ(joined, 0);
    // The success notice above is answered with leaveAll and no joined event. The state is checked
    // after the service has confirmed the leaving with code 5.
    Tell("5,0,,");
    EXPECT_FALSE(Voice().isInChannel);
}

TEST_F(VoiceWrapper, AJoinRefusedWhileTheGamesConnectionIsLostIsNoError) {
    Voice().Init();
    Tell("0,0,,");
    Voice().JoinChannelSingleMode(VoiceChatManager::kRoleFree, 813, 37, 812);
    // No game connection stands here, as none does once it is lost: the proof that the join carried is no longer
    // a live login's.
    Tell("3,1001,Party_Dev_5_812_37,Dev_5_813");
    EXPECT_TRUE(log.TakeWarning("Join Channcel Error ：1001, with the game's connection lost"));
    EXPECT_FALSE(Voice().isInChannel);
    EXPECT_EQ(joined, 0);
}

TEST_F(VoiceWrapper, NoticesChangeStatesOnceAndMalformedOnesNothing) {
    InChannel();
    // Only changes are reported. The first 20 turns 812 on and its repeat adds nothing; 22 with 4
    // turns the player, 813, on, 7 changes nothing and 0 turns them off; the first 21 turns 812
    // off.
    for (const char* text :
         {"20,0,Party_Dev_5_812_37,Dev_5_812", "20,0,Party_Dev_5_812_37,Dev_5_812", "16,0,Party_Dev_5_812_37,Dev_5_812",
          "22,4,,", "22,7,,", "22,0,,", "21,0,Party_Dev_5_812_37,Dev_5_812", "21,0,Party_Dev_5_812_37,Dev_5_812",
          // Neither of these means anything.
          "20,0,Party_Dev_5_812_37", "31,0,,Dev_5_900", "2x,0,,Dev_5_900", "20,,,Dev_5_900"}) {
        Tell(text);
    }
    EXPECT_THAT(speaking, ElementsAre(std::pair(812u, true), std::pair(813u, true), std::pair(813u, false),
                                      std::pair(812u, false)));
    EXPECT_FALSE(Voice().GetUserMicMuteState(812));
    EXPECT_FALSE(Voice().GetUserSpeakState(900));
    EXPECT_THAT(service->calls, IsEmpty());
}

TEST_F(VoiceWrapper, ComingBackFromThePauseRestoresWhatThePlayerHadChosen) {
    InChannel();
    Voice().SetMicrophoneMute(false);
    Voice().SetSpeakerMute(true);
    service->calls.clear();
    Engine::Host::Current().onPause(true);
    Engine::Host::Current().onPause(false);
    // Pausing silences the speaker whatever the player chose. Resuming then sends the player's own
    // values, and here the second "speaker true" is the player's mute, not a leftover of the
    // pause.
    EXPECT_THAT(service->calls, ElementsAre("pause", "speaker true", "resume", "speaker true", "mic false"));

    Voice().SetListenOtherVoice(900, false);
    EXPECT_EQ(service->calls.back(), "listen Dev_5_900 false");
    Tell("5,0,,");
    service->calls.clear();
    Voice().SetListenOtherVoice(900, true);
    Voice().LeaveChannel();
    // Once the leave notice has come, there is no channel to act on, so neither call reaches the
    // service. The microphone reads as muted again although the player had opened it.
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_TRUE(Voice().GetMicrophoneMute());
}

}  // namespace
}  // namespace Modules::Client
