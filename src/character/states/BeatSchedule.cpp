/*
 * Splits a dance clip at its key frames into stretches and gives each the speed at which it fills
 * the music time between its beats. `Begin` places the clip in the stretch the music has reached,
 * and `Follow`, called after it, moves on one stretch at a time. Both need the key frames in beat
 * order.
 */
#include "character/states/BeatSchedule.h"

#include "character/states/DanceAnimData.h"
#include "engine/animation/ClipPlayer.h"

namespace Modules {
namespace {

float ClipSeconds(int frames) {
    return static_cast<float>(frames) / DanceAnimData::kFramesPerSecond;
}

float MusicSeconds(int beats, float bpm) {
    return static_cast<float>(beats) * 60 / bpm;
}

float SpeedFor(int frames, float seconds) {
    // Zero seconds give speed 0 instead of a division by zero. At 120 bpm, 45 frames over 4 beats
    // are 1.5 s in 2 s: 0.75.
    return seconds > 0 ? ClipSeconds(frames) / seconds : 0;
}

void Seek(ClipState& clip, float time, float speed) {
    clip.time = std::max(time, 0.0f);
    clip.speed = speed;
}

}  // namespace

void BeatSchedule::Begin(ClipState& clip, const DanceAnimData& dance, float bpm, float elapsed) {
    const std::vector<KeyBeatFrame>& keys = dance.KeyBeatFrames;
    m_dance = &dance;
    m_bpm = bpm;
    m_earliness = std::max(-elapsed, 0.0f);
    m_stretchCount = 0;
    m_keyBeatIndex = 0;
    // With no stretches counted, `Follow` leaves this speed alone.
    if (keys.empty() && dance.BeatCount == 0) return Seek(clip, elapsed, 1);

    m_stretchCount = keys.size() + 1;
    KeyBeatFrame from;
    for (size_t i = 0; i <= keys.size(); ++i) {
        const KeyBeatFrame to = i == keys.size() ? KeyBeatFrame{dance.BeatCount, dance.FrameCount} : keys[i];
        // The last stretch that has begun is where the music is now.
        const float sinceStart = elapsed - MusicSeconds(from.Beat, bpm);
        // The first stretch is taken even before the music reaches it; `Seek` then holds the time
        // at 0.
        if (i == 0 || sinceStart > 0) {
            const float speed = SpeedFor(to.Frame - from.Frame, MusicSeconds(to.Beat - from.Beat, bpm));
            Seek(clip, ClipSeconds(from.Frame) + sinceStart * speed, speed);
            m_keyBeatIndex = i;
        }
        from = to;
    }
}

void BeatSchedule::Follow(ClipState& clip) {
    // The count is tested first, so a schedule that has not begun never reads `m_dance`.
    if (m_keyBeatIndex + 1 >= m_stretchCount || clip.time < StretchAt(m_keyBeatIndex).endTime) return;
    clip.speed = StretchAt(++m_keyBeatIndex).speed;
}

// An early start is made up for over the stretches that end on key frames, in equal shares.
BeatSchedule::Stretch BeatSchedule::StretchAt(size_t index) const {
    const std::vector<KeyBeatFrame>& keys = m_dance->KeyBeatFrames;
    const bool isTail = index == keys.size();
    const KeyBeatFrame from = index == 0 ? KeyBeatFrame{} : keys[index - 1];
    const KeyBeatFrame to = isTail ? KeyBeatFrame{m_dance->BeatCount, m_dance->FrameCount} : keys[index];
    const float seconds = MusicSeconds(to.Beat - from.Beat, m_bpm);
    // The tail takes no share, which also avoids dividing by zero without key frames.
    const float delay = isTail ? 0 : m_earliness / static_cast<float>(keys.size());
    return {ClipSeconds(to.Frame), SpeedFor(to.Frame - from.Frame, seconds + delay)};
}

}  // namespace Modules
