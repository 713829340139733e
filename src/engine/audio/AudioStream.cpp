/*
 * Queues mono samples in a ring and blends them into the mixer's stereo output at the mixer's
 * rate. Positions count from the start of the stream and wrap only on access, so written minus
 * read is what waits. The mixer's lock guards them, and also the list that the stream joins when
 * built and leaves when destroyed.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/Mixer.h"

namespace Engine {

// At 24000 Hz the cushion is 720 samples, and the ring 6002: the 6000 that may wait and 2 more.
AudioStream::AudioStream(std::shared_ptr<Mixer> mixer, int sampleRate)
    : m_mixer(std::move(mixer)),
      m_step(static_cast<double>(sampleRate) / Mixer::kSampleRate),
      m_cushion(static_cast<int64_t>(std::lround(kCushionSeconds * sampleRate))),
      m_ring(static_cast<size_t>(std::lround(kLongestQueueSeconds * sampleRate)) + 2) {
    const std::lock_guard lock(m_mixer->m_mutex);
    m_mixer->m_streams.push_back(this);
}

AudioStream::~AudioStream() {
    const std::lock_guard lock(m_mixer->m_mutex);
    std::erase(m_mixer->m_streams, this);
}

void AudioStream::Push(std::span<const int16_t> samples) {
    constexpr float kScale = 1.0f / 32768;
    const std::lock_guard lock(m_mixer->m_mutex);
    for (const int16_t sample : samples)
        m_ring[static_cast<size_t>(m_written++ % std::ssize(m_ring))] = sample * kScale;
    // The ring keeps one sample more than may wait, for the blend with the next.
    const int64_t longest = std::ssize(m_ring) - 2;
    // With 6100 waiting where 6000 may, reading skips 100, which `PlayedSamples` then counts as
    // played.
    if (m_written - m_read > longest) {
        m_read = m_written - longest;
        m_fraction = 0;
    }
}

void AudioStream::SetVolume(float volume) {
    const std::lock_guard lock(m_mixer->m_mutex);
    m_volume = std::max(volume, 0.0f);
}

int64_t AudioStream::PlayedSamples() const {
    const std::lock_guard lock(m_mixer->m_mutex);
    return m_read;
}

int64_t AudioStream::QueuedSamples() const {
    const std::lock_guard lock(m_mixer->m_mutex);
    return m_written - m_read;
}

void AudioStream::Mix(std::span<float> output) {
    for (size_t i = 0; i < output.size(); i += Mixer::kChannels) {
        // Two samples are needed to blend between; until then, and after running dry, it waits for a cushion.
        if (m_isWaiting && m_written - m_read < m_cushion) return;
        m_isWaiting = false;
        // A single sample left stays queued, as the start of the next blend.
        if (m_written - m_read < 2) {
            m_isWaiting = true;
            return;
        }
        const float from = At(m_read);
        const float sample = m_volume * (from + (At(m_read + 1) - from) * static_cast<float>(m_fraction));
        output[i] += sample;
        output[i + 1] += sample;
        m_fraction += m_step;
        // From a fraction of 0.75, a step of 1.5 gives 2.25: reading moves on by 2 samples and
        // keeps 0.25.
        const auto whole = static_cast<int64_t>(m_fraction);
        m_read += whole;
        m_fraction -= static_cast<double>(whole);
    }
}

}  // namespace Engine
