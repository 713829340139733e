/*
 * Turns a song's beat list into a timetable in seconds and plays it on one dancer. InitController
 * builds the timetable, BeginDance opens the gate, and Update then starts moves and drives the
 * expressions by the music time.
 */
#include "dance/stage/DanceAnimController.h"

#include "character/Player.h"
#include "core/audio/AudioManager.h"
#include "dance/MusicData.h"
#include "dance/stage/Choreography.h"

namespace Modules {

void DanceAnimController::InitController(Player& avatar, const MusicData& song, const Choreography& choreography) {
    dancer = avatar;
    m_onClipEnd = Bind(this, &DanceAnimController::OnClipEnd);
    dancer->PlayOnlyIdleAnim();
    bpm = song.BPM;

    const float danceStartTime = static_cast<float>(song.FirstBeatTime) / 1000;
    for (const DanceBeatAnim& entry : song.DanceAnimList) {
        const auto beats = choreography.BeatsOf(entry.DanceAnim);
        if (!beats || !avatar.HasAnim(entry.DanceAnim)) continue;
        // Beats count from 1, and lower values are taken as 1. With the first beat at 500 ms and
        // 120 BPM, beat 5 falls at 0.5 + 4 * 60 / 120 = 2.5 seconds.
        AnimList.push_back({beats, danceStartTime + static_cast<float>(std::max(entry.DanceBeat - 1, 0)) * 60 / bpm});
    }
}

void DanceAnimController::BeginDance(std::span<const DanceEmotionData> emotions) {
    m_hasBegun = true;
    animIndex = 0;
    dancer->PlayOnlyIdleAnim();
    emotionCtrl.BeginEmotion(*dancer, emotions);
}

void DanceAnimController::Update() {
    if (!m_hasBegun) return;
    const float audioTime = AudioManager::Instance().GetBGMAudioTime();
    // At most one move starts per call.
    if (animIndex < AnimList.size() && audioTime >= AnimList[animIndex].danceTime) PlayNext();
    emotionCtrl.Update(audioTime);
}

void DanceAnimController::PlayNext() {
    const Entry& entry = AnimList[animIndex++];
    dancer->PlayDanceAnim(entry.beats, entry.danceTime, bpm, m_onClipEnd);
}

void DanceAnimController::OnClipEnd() {
    // The next move follows at once, even ahead of its danceTime; idle comes only after the last.
    if (animIndex < AnimList.size()) return PlayNext();
    dancer->PlayOnlyIdleAnim();
}

}  // namespace Modules
