/*
 * Runs a tapping test in three views: introduction, test and result. ShowStep picks the view and
 * starts the PlayBeats routine for the test, which plays a hit sound every half second with a
 * different one on the fourth beat. OnPressTap, running alongside, reads the routine's beat
 * counter and time stamp to record how far each tap falls from that accent. The fifth tap ends the
 * loop, ShowResult averages the taps, and only the save button stores the figure. The test changes
 * the music and hit volumes, so OnShowWnd remembers both and OnHideWnd puts them back.
 */
#include "features/settings/ui/UI_AdjustSetting.h"

#include <numeric>

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Listener.h"
#include "features/settings/ui/UI_OperationSetting.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Also the length of the bar, as the accent falls on its last beat.
constexpr int kAccentedBeat = 4;
constexpr double kBeatSeconds = 0.5;
constexpr double kPauseSeconds = 1;
constexpr float kTestVolume = 0.8f;

}  // namespace

WINDOW(UI_AdjustSetting, ui_adjust_setting);

void UI_AdjustSetting::CreateWnd() {
    PATCHABLE_STATIC(UI_AdjustSetting::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_AdjustSetting>());
}

void UI_AdjustSetting::InitWndOnAwake() {
    PATCHABLE(UI_AdjustSetting::InitWndOnAwake);
    for (const Bound<Node>& button : {btnCloseCollider, step1Close})
        WhenClicked(button, Bind(this, &UI_AdjustSetting::Close));
    WhenClicked(step1Start, Bind(this, [this] { ShowStep(Step::Test); }));
    WhenClicked(step3Retry, Bind(this, [this] { ShowStep(Step::Test); }));
    WhenClicked(step3Close, Bind(this, [this] { ShowStep(Step::Introduction); }));
    // Leaving midway stops PlayBeats before its own RestoreMusic call, so the music is brought
    // back here.
    WhenClicked(step2Close, Bind(this, [this] {
                    ShowStep(Step::Introduction);
                    RestoreMusic();
                }));
    WhenClicked(step3Save, Bind(this, [this] {
                    SettingManager::Instance().SetNoteAdjustValue(saveAdjustValue);
                    Close();
                }));
    Listener::Of(btnTap).onPress.Add(Bind(this, &UI_AdjustSetting::OnPressTap));
}

void UI_AdjustSetting::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_AdjustSetting::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    ShowStep(Step::Introduction);
    // Both volumes must be read before PlayBeats can run, because it overwrites them. The
    // introduction does not start it.
    bgmVolRatio = AudioManager::Instance().GetBGMVolumeRatio();
    tempHitVolume = AudioManager::Instance().GetAudioVolume(AudioChannel::Hit);
}

void UI_AdjustSetting::OnHideWnd() {
    PATCHABLE(UI_AdjustSetting::OnHideWnd);
    UIPanelBase::OnHideWnd();
    autoRoutine.Stop();
    RestoreMusic();
    // The end of a test restores only the music; the hit volume stays at the test level until the
    // window hides.
    AudioManager::Instance().UseHitVolume(tempHitVolume);
}

void UI_AdjustSetting::RestoreMusic() {
    PATCHABLE(UI_AdjustSetting::RestoreMusic);
    AudioManager::Instance().SetBGMVolumeRatio(bgmVolRatio);
}

void UI_AdjustSetting::ShowStep(Step step) {
    PATCHABLE(UI_AdjustSetting::ShowStep, step);
    viewStep1->SetActive(step == Step::Introduction);
    viewStep2->SetActive(step == Step::Test);
    viewStep3->SetActive(step == Step::Result);
    // PlayBeats itself calls this for the result, so it returns before the Stop below and the
    // routine can go on to restore the music.
    if (step == Step::Result) return ShowResult();

    // A retry must not leave an earlier routine running, since both would write the same beat and
    // tap counters.
    autoRoutine.Stop();
    if (step != Step::Test) return;
    for (const Bound<Node>& marker : autoTimeObj) marker->SetActive(false);
    autoRoutine = StartRoutine(PlayBeats());
}

// In steps of 10 ms; a half goes to the even step.
void UI_AdjustSetting::ShowResult() {
    PATCHABLE(UI_AdjustSetting::ShowResult);
    // All five slots are filled by the time the test ends. A mean of 0.044 s gives 4.4, rounds to
    // 4 and becomes 40 ms; a mean of 0.3 s gives 300 and is clamped to 250.
    const float mean = std::accumulate(tapTime.begin(), tapTime.end(), 0.0f) / static_cast<float>(tapTime.size());
    const int milliseconds = static_cast<int>(std::nearbyint(mean * 100)) * 10;
    saveAdjustValue = std::clamp(milliseconds, UI_OperationSetting::MinOffset, UI_OperationSetting::MaxOffset);
    lblResult->SetText(UI_OperationSetting::OffsetText(saveAdjustValue));
}

Routine UI_AdjustSetting::PlayBeats() {
    PATCHABLE_ROUTINE(UI_AdjustSetting::PlayBeats);
    AudioManager::Instance().SetBGMVolumeRatio(0);
    AudioManager::Instance().UseHitVolume(kTestVolume);
    tapTime = {};
    loopTime = 0;
    // Zero also rejects taps during the opening pause, as OnPressTap wants beat 3 or later.
    oneLoopTime = 0;
    isLoop = true;
    co_await Seconds(kPauseSeconds);

    while (isLoop) {
        lastOneLoopTime = Time::Now();
        // Counts 1, 2, 3, 4 and then 1 again, since 4 % 4 + 1 is 1.
        oneLoopTime = oneLoopTime % kAccentedBeat + 1;
        if (oneLoopTime == 1) canAdjustTap = true;
        AudioManager::Instance().PlayAudio(oneLoopTime == kAccentedBeat ? "bubble_single" : "au_hit",
                                           AudioChannel::Hit);
        co_await Seconds(kBeatSeconds);
    }
    co_await Seconds(kPauseSeconds);
    ShowStep(Step::Result);
    RestoreMusic();
}

// One tap a bar counts, from the beat before the accent to the beat after it.
void UI_AdjustSetting::OnPressTap(Node& button, bool pressed) {
    PATCHABLE(UI_AdjustSetting::OnPressTap, button, pressed);
    if (!pressed || !isLoop || !canAdjustTap || oneLoopTime < kAccentedBeat - 1) return;
    // On beat 3 the accent is still half a second ahead: a beat begun at 10.0 puts it at 10.5, so
    // a tap at 10.45 records -0.05. On beat 4 the accent is the beat's own start, and a late tap
    // is positive.
    const double accent = lastOneLoopTime + (kAccentedBeat - oneLoopTime) * kBeatSeconds;

    AudioManager::Instance().OnPlayUIButtonSound(EUISoundType::common);
    canAdjustTap = false;
    tapTime[loopTime] = static_cast<float>(Time::Now() - accent);
    autoTimeObj.at(loopTime)->SetActive(true);
    // After the fifth tap loopTime is 5, past the last slot, and the cleared isLoop keeps further
    // taps from indexing there. PlayBeats notices once its current wait is over.
    isLoop = ++loopTime < tapTime.size();
}

}  // namespace Modules::UI
