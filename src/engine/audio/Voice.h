/// One sound at a time, played straight into the mixer: it is heard in the very next buffer.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/Mixer.h"

namespace Engine {

class Voice {
public:
    explicit Voice(std::shared_ptr<Mixer> mixer);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_playback.clip; }
    /// Stops and rewinds.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return m_playback.volume; }
    void SetVolume(float volume);

    bool Loops() const { return m_playback.loop; }
    void SetLoop(bool loop);

    /// Plays on from the position. Does nothing without a clip, or when already playing.
    void Play();
    /// As `Play`, beginning at a reading of the mixer's clock. If that has passed, the missed part is skipped, so that
    /// the sound keeps in step with the clock.
    void PlayAt(double clockTime);
    void Pause();
    /// Also rewinds, as does reaching the end.
    void Stop();
    /// True from the request to play, even while waiting for a scheduled start.
    bool IsPlaying() const;
    /// From `Pause` until it is played or stopped. A sound that has run out is not paused.
    bool IsPaused() const { return m_paused; }

    /// In seconds, at this moment: it runs on between the mixer's buffers as its clock does.
    double Position() const;
    void SetPosition(double seconds);
    /// In frames of the clip.
    int64_t FramePosition() const;
    void SetFramePosition(int64_t frame);

private:
    /// The caller holds the mixer's lock.
    void StartAt(int64_t mixerFrame);
    /// A sound that has run out by this moment is stopped and rewound, though the mixer has yet to reach its end. The
    /// caller holds the mixer's lock.
    void SettleEnd();

    std::shared_ptr<Mixer> m_mixer;
    Mixer::Playback m_playback;
    bool m_paused = false;
};

}  // namespace Engine
