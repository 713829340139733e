/// Sums the playing voices into the device's buffers, and counts the frames that it has produced: the sample clock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class AudioClip;
class AudioStream;

/// `Render` runs on the device's thread; everything else, and every `Voice`, belongs to the frame thread.
class Mixer {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr int kChannels = 2;
    /// What a device asks for at a time: 5.3 ms, short enough for a struck note to sound at once.
    static constexpr int kBufferFrames = 256;
    static constexpr double kBufferSeconds = static_cast<double>(kBufferFrames) / kSampleRate;

    /// Seconds of sound produced so far. It moves a buffer at a time.
    double Clock() const { return static_cast<double>(m_framesRendered.load()) / kSampleRate; }

    /// Fills `output` with the next interleaved stereo frames. Neither allocates nor frees.
    void Render(std::span<float> output);

private:
    friend class Voice;
    friend class AudioStream;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        /// In frames of the clip.
        double position = 0;
        /// The mixer's frame at which it becomes audible.
        int64_t startFrame = 0;
        float volume = 1;
        /// Glides to `volume`, because a step in level is heard as a click.
        float gain = 1;
        bool loop = false;
        bool playing = false;
        Frame lastOutput;
    };

    void Mix(Playback& playback, std::span<float> output);
    /// Silences a playback, leaving its last frame to die away so that the cut makes no click.
    void Cut(Playback& playback);

    /// Guards the playbacks, the streams and the residue. The frame thread holds it only to copy a few numbers, and a
    /// stream only to put in what arrived.
    std::mutex m_mutex;
    std::vector<Playback*> m_playbacks;
    std::vector<AudioStream*> m_streams;
    Frame m_residue;
    std::atomic<int64_t> m_framesRendered = 0;
};

}  // namespace Engine
