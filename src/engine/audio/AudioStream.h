/// Mono sound that arrives while it plays, such as a voice over the network: pushed from any thread, mixed as soon as
/// enough has come to play on without a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Mixer;

class AudioStream {
public:
    /// Longer gaps than this in what arrives are heard as gaps; it is also the wait before a stream first sounds.
    static constexpr double kCushionSeconds = 0.03;
    /// Past this much waiting, the oldest is dropped, so that a stream never falls further behind.
    static constexpr double kLongestQueueSeconds = 0.25;

    AudioStream(std::shared_ptr<Mixer> mixer, int sampleRate);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// From any thread.
    void Push(std::span<const int16_t> samples);
    /// 0 silences it; what arrives meanwhile is dropped as it comes due.
    void SetVolume(float volume);
    /// Of the stream's own samples: how many have been played, and how many wait.
    int64_t PlayedSamples() const;
    int64_t QueuedSamples() const;

private:
    friend class Mixer;

    /// The caller holds the mixer's lock.
    void Mix(std::span<float> output);
    float At(int64_t index) const { return m_ring[static_cast<size_t>(index % std::ssize(m_ring))]; }

    std::shared_ptr<Mixer> m_mixer;
    const double m_step;
    const int64_t m_cushion;
    /// Samples from -1 to 1, indexed by their count since the start.
    std::vector<float> m_ring;
    int64_t m_written = 0;
    /// The next sample to play, with the fraction between it and the one after.
    int64_t m_read = 0;
    double m_fraction = 0;
    bool m_isWaiting = true;
    float m_volume = 1;
};

}  // namespace Engine
