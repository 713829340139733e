/*
 * These journeys change settings through the on-screen controls and then compare the window's text
 * with what SettingManager and AudioManager hold, so a control that updates only one side fails.
 * Each of the three tests logs in first, then opens its window itself. Settings walks the tabs and
 * the support window, Calibration taps along to a beat, and DanceSettings closes and reopens its
 * window to see what is kept. The exhibits at the end open the same windows, some on a chosen tab.
 */
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/PlayerMessages.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/ui/UI_DanceSetting.h"
#include "engine/app/Host.h"
#include "engine/scene/Time.h"
#include "features/settings/ui/UI_AdjustSetting.h"
#include "features/settings/ui/UI_SettingWnd.h"
#include "features/settings/ui/UI_SupportWnd.h"
#include "platform/Preferences.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Testing::Exhibit;
using Testing::IsShown;

TEST_F(Journey, Settings) {
    LogIn();
    UI_SettingWnd::CreateWnd();
    WaitForText("33%");
    EXPECT_FALSE(IsShown("bindRoot"));
    Drag("sliderCamera", {300, 0});
    Tap("checkBoxAutoReady");
    EXPECT_FLOAT_EQ(SettingManager::Instance().SceneCameraDragSpeedValue(), 0.5f);
    EXPECT_FALSE(SettingManager::Instance().IsAutoDanceRoomReady());

    TapText("Sound", "ui_setting");
    // The label counts in hundredths of the channel's volume: "79" on screen is 0.79 in
    // AudioManager, compared with a tolerance because it is a float.
    Tap("btnSubBGMusic");
    Tap("checkBoxHit");
    EXPECT_EQ(Text("lblValue_BGMusic"), "79");
    EXPECT_NEAR(AudioManager::Instance().GetAudioVolume(AudioChannel::BGM), 0.79f, 1e-4f);
    // The voice row is there, shows its number, and touches none of the others.
    EXPECT_EQ(Text("lblValue_VoiceSound"), "0");
    Tap("btnAddVoiceSound");
    EXPECT_NEAR(AudioManager::Instance().GetAudioVolume(AudioChannel::BGM), 0.79f, 1e-4f);
    EXPECT_EQ(Text("lblValue_BGMusic"), "79");

    TapText("Social", "ui_setting");
    Tap("StrangerRoomApply");
    EXPECT_TRUE(SettingManager::Instance().IsRefuseStrangerRoomApply());
    // The lambda asks the sandbox afresh on every call, so the wait below sees messages that
    // arrive later. back() needs that wait, as the list may still be empty right after the tap.
    const auto updates = [&] { return sandbox.Received<Network::GameMsg_C2S_UpdatePlayerSwitch>(); };
    WaitUntil([&] { return !updates().empty(); });
    EXPECT_THAT(updates().back().m_mapPlayerSwitch,
                testing::ElementsAre(testing::Pair(EPlayerSwitch::EPlayerSwitch_DanceMusic, true)));

    TapText("General", "ui_setting");
    Tap("btnChangeLanguage");
    StepSeconds(0.3);
    Shot("languages");
    TapText("简体中文", "languagePop");
    WaitFor("ui_message_box/BtnOnlyOK");
    // The text awaited after this start is Chinese, which shows that the language picked above is
    // in force.
    Start();
    UI_SupportWnd::CreateWnd();
    WaitForText("社区与支持");
    Tap("btnCopyDiscord");
    EXPECT_EQ(Host::Current().Clipboard(), "https://glimmerly.example/community");
    // A check that something is absent proves little if made at once; the half second gives a tip
    // time to appear.
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("ui_message_tips")) << "copying says nothing";
    Tap("btnDiscord");
    EXPECT_THAT(environment.Machine().openedLinks, testing::ElementsAre("https://glimmerly.example/community"));
}

TEST_F(Journey, Calibration) {
    LogIn();
    UI_AdjustSetting::CreateWnd();
    Tap("step1Start");
    EXPECT_EQ(AudioManager::Instance().GetBGMVolumeRatio(), 0);

    // The first accent comes after a pause and three beats. Taps on other beats, and second taps, must not count.
    const double firstAccent = Time::Now() + 2.5;
    for (int bar = 0; bar < 5; ++bar) {
        // The offsets must rise, because a wait for a moment already past returns at once. With
        // bar 0 the presses fall 1.2, 2.6 and 2.8 s after the start, with bar 1 at 3.2, 4.6 and
        // 4.8 s. Only the middle one should count, which makes the expected lateness 100 ms.
        for (const double lateness : {-1.3, 0.1, 0.3}) {
            WaitUntil([&] { return Time::Now() >= firstAccent + 2 * bar + lateness; });
            Press(Key::Space);
        }
        if (bar == 2) Shot("tapping");
    }
    WaitFor("viewStep3");
    // std::stoi throws on text that doesn't start with a number, so the label is read only once
    // the result step shows.
    const int measured = std::stoi(Text("lblResult"));
    // Each press reaches the window on the frame after it was made, a lag of the journey's own. The window times the
    // beats and the taps by the frames that they fall on and reports whole steps of 10 ms, so it can be trusted to a
    // frame and half a step: 22 ms at 60 frames a second, about what a player notices.
    EXPECT_NEAR(measured, 100 + 1000 * kFrame, 1000 * kFrame + 5);
    EXPECT_FALSE(Service<Platform::Preferences>().GetFloat("HitVolumeValue") == 0.8f);

    Tap("step3Save");
    // The stored value must equal the number shown, with no further rounding.
    EXPECT_EQ(SettingManager::Instance().GetNoteAdjustValue(0), measured);
    EXPECT_EQ(AudioManager::Instance().GetBGMVolumeRatio(), 1);
    EXPECT_EQ(AudioManager::Instance().GetAudioVolume(AudioChannel::Hit), AudioManager::DefaultHitVolume);
}

TEST_F(Journey, DanceSettings) {
    LogIn();
    UI_DanceSetting::CreateWnd();
    Tap("btnOffsetSub");
    for (int i = 0; i < 3; ++i) Tap("btnVosSpeedAddOne");
    Tap("btnVosKeySpaceAdd");
    EXPECT_EQ(Text("lblOffset"), "-10");
    EXPECT_EQ(Text("lblVosSpeed"), "2.3");

    TapText("Note skins");
    Tap("btnBuy");
    WaitForText("Purchase complete!");
    Tap("btnUse");
    WaitUntil([] { return Clients().CPlayer().Beautify().DanceSkinID == 1; });
    Tap("ui_dance_setting/btnClose");
    EXPECT_EQ(SettingManager::Instance().GetNoteAdjustValue(0), -10);
    EXPECT_EQ(SettingManager::Instance().GetVosKeySpace(0), 210);

    // Waiting for lblOffset first matters: before the window is up, the two buttons would be
    // hidden anyway and the check would pass for nothing.
    UI_DanceSetting::CreateWnd();
    WaitFor("lblOffset");
    EXPECT_FALSE(IsShown("btnBuy") || IsShown("btnUse")) << "it opens on the timing, whichever tab it was closed on";
    EXPECT_EQ(Text("lblOffset"), "-10");
}

void ShowTab(Testing::Player& player, std::string_view tab) {
    UI_SettingWnd::CreateWnd();
    player.Tap(fmt::format("ui_setting/{}", tab));
}

void ShowSkins(Testing::Player& player) {
    UI_DanceSetting::CreateWnd();
    player.Tap("mainTag/tab1");
}

// Exhibits of one window share its UIFlag, and the last argument tells the variants apart; the
// plain view goes without.
const Exhibit kBasic(UIFlag::ui_setting, [](Testing::Player&) { UI_SettingWnd::CreateWnd(); });
const Exhibit kSound(UIFlag::ui_setting, [](Testing::Player& player) { ShowTab(player, "tab2"); }, "sound");
const Exhibit kSocial(UIFlag::ui_setting, [](Testing::Player& player) { ShowTab(player, "tab3"); }, "social");
const Exhibit kControls(UIFlag::ui_dance_setting, [](Testing::Player&) { UI_DanceSetting::CreateWnd(); });
const Exhibit kSkins(UIFlag::ui_dance_setting, ShowSkins, "skins");

}  // namespace
