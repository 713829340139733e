/*
 * Plays dance clips on an avatar in two ways: one clip timed to the music through `BeatSchedule`,
 * or a list of clips at a set speed. Both skip clips that the avatar lacks, and drop their clip
 * and callback on exit.
 */
#include "character/states/DanceStates.h"

#include <cmath>

#include "character/Player.h"
#include "character/states/DanceAnimData.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/ClipPlayer.h"

namespace Modules {
namespace {

constexpr float kDanceFade = 0.15f;
constexpr float kShowFade = 0.1f;
constexpr float kShowClipDone = 0.99f;

bool CanDance(const Player& player, const std::string& name) {
    if (player.HasAnim(name)) return true;
    Log::Warning("The dancer has not been given the clip '{}'", name);
    return false;
}

}  // namespace

void PlayerDancingState::Enter() {
    // Without a clip, `m_animState` stays null and the next `Update` reports the dance as over.
    if (!CanDance(*PlayerCtrl, AnimationConfig->AnimName)) return;
    m_animState = PlayerCtrl->CharacterCrossAnim(AnimationConfig->AnimName, kDanceFade);
    m_schedule.Begin(*m_animState, *AnimationConfig, MusicBPM, AudioManager::Instance().GetBGMAudioTime() - DanceTime);
}

void PlayerDancingState::Update() {
    // A long frame can carry the clip past its end, where it stops and rewinds.
    const bool isOver = !m_animState || !m_animState->IsPlaying();
    // Measured in clip time: a clip of 2 s is over at 1.85 s, leaving the next one its fade.
    if (isOver || m_animState->time >= m_animState->Length() - kDanceFade) return FinishCallback();
    m_schedule.Follow(*m_animState);
}

void PlayerDancingState::Exit() {
    m_animState.reset();
    // It reads the dance that is let go of here.
    m_schedule = {};
    AnimationConfig.reset();
    FinishCallback = nullptr;
}

void PlayerCustomDanceShowState::Enter() {
    // Must come first, since `LengthOf` reads the clip's state without a check.
    std::erase_if(nameList, [this](const std::string& name) { return !CanDance(*PlayerCtrl, name); });

    float total = 0;
    for (const std::string& name : nameList) total += LengthOf(name);
    // With clips of 2 s and 3 s, a start of 9 s wraps to 4 s, which is 2 s into the second clip.
    float time = total > 0 ? std::fmod(BeginRatio, total) : 0;
    m_nowIndex = 0;
    // The index test stops at the last clip, should rounding leave too much time.
    while (time > 0 && m_nowIndex + 1 < nameList.size() && time >= LengthOf(nameList[m_nowIndex])) {
        time -= LengthOf(nameList[m_nowIndex++]);
    }
    PlayNext(time);
}

void PlayerCustomDanceShowState::Update() {
    if (!m_animState) return;
    if (m_animState->NormalizedTime() >= kShowClipDone || !PlayerCtrl->CharacterAim()->IsPlaying()) PlayNext(0);
}

void PlayerCustomDanceShowState::Exit() {
    nameList.clear();
    m_animState.reset();
    FinishCallback = nullptr;
    BeginRatio = 0;
    m_nowIndex = 0;
    IsLoop = false;
}

void PlayerCustomDanceShowState::ChangeAnimSpeed(float speed) {
    AnimSpeed = speed;
    if (m_animState) m_animState->speed = speed;
}

float PlayerCustomDanceShowState::LengthOf(const std::string& name) const {
    return PlayerCtrl->CharacterAim()->State(name)->Length();
}

void PlayerCustomDanceShowState::PlayNext(float time) {
    // Dropped before the callback, so that `Update` does nothing after the list has ended and the
    // callback is not repeated.
    m_animState.reset();
    if (m_nowIndex >= nameList.size()) return FinishCallback();

    m_animState = PlayerCtrl->CharacterCrossAnim(nameList[m_nowIndex++], kShowFade);
    m_animState->time = time;
    m_animState->speed = AnimSpeed;
    // The index already names the next clip: after the last of three it is 3 and wraps to 0. An
    // empty list has returned above, so there is no modulo by zero.
    if (IsLoop) m_nowIndex %= nameList.size();
}

}  // namespace Modules
