#include "character/states/BeatSchedule.h"

#include "dance/DanceAnimData.h"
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
    return seconds > 0 ? ClipSeconds(frames) / seconds : 0;
}

void Seek(ClipState& clip, float time, float speed) {
    clip.time = std::max(time, 0.0f);
    clip.speed = speed;
}

}  // namespace

void BeatSchedule::Begin(ClipState& clip, const DanceAnimData& dance, float bpm, float elapsed) {
    const std::vector<KeyBeatFrame>& keys = dance.KeyBeatFrames;
    m_stretches.clear();
    m_keyBeatIndex = 0;
    if (keys.empty() && dance.BeatCount == 0) return Seek(clip, elapsed, 1);

    const float earliness = std::max(-elapsed, 0.0f);
    KeyBeatFrame from;
    for (size_t i = 0; i <= keys.size(); ++i) {
        const bool isTail = i == keys.size();
        const KeyBeatFrame to = isTail ? KeyBeatFrame{dance.BeatCount, dance.FrameCount} : keys[i];
        const int frames = to.Frame - from.Frame;
        const float seconds = MusicSeconds(to.Beat - from.Beat, bpm);
        const float delay = isTail ? 0 : earliness / static_cast<float>(keys.size());
        m_stretches.push_back({ClipSeconds(to.Frame), SpeedFor(frames, seconds + delay)});

        // The last stretch that has begun is where the music is now.
        const float sinceStart = elapsed - MusicSeconds(from.Beat, bpm);
        if (i == 0 || sinceStart > 0) {
            const float speed = SpeedFor(frames, seconds);
            Seek(clip, ClipSeconds(from.Frame) + sinceStart * speed, speed);
            m_keyBeatIndex = i;
        }
        from = to;
    }
}

void BeatSchedule::Follow(ClipState& clip) {
    if (m_keyBeatIndex + 1 >= m_stretches.size() || clip.time < m_stretches[m_keyBeatIndex].endTime) return;
    clip.speed = m_stretches[++m_keyBeatIndex].speed;
}

}  // namespace Modules
