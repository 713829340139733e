#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace Engine {
namespace {

/// Per frame: a full change of volume takes 10 ms, and a cut voice dies away in about 5.
constexpr float kGainStep = 100.0f / Mixer::kSampleRate;
constexpr float kResidueDecay = 0.98f;
constexpr float kInaudible = 1e-6f;
/// Sums louder than this are rounded off rather than clipped.
constexpr float kLimiterKnee = 0.9f;

float Limit(float sample) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) return sample;
    return std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

float Decayed(float residue) {
    return std::abs(residue) < kInaudible ? 0 : residue * kResidueDecay;
}

}  // namespace

double Mixer::Clock() const {
    const std::lock_guard lock(m_mutex);
    return FrameNow() / kSampleRate;
}

void Mixer::Follow(const DeviceClock& clock) {
    const std::lock_guard lock(m_mutex);
    if (m_deviceClock == &clock) return;
    m_deviceClock = &clock;
    m_renderedAt = clock.Now();
}

void Mixer::Unfollow(const DeviceClock& clock) {
    const std::lock_guard lock(m_mutex);
    if (m_deviceClock == &clock) m_deviceClock = nullptr;
}

double Mixer::FrameNow() const {
    const auto produced = static_cast<double>(m_framesRendered.load());
    if (m_deviceClock == nullptr) return produced;
    const double now = m_deviceClock->Now();
    // A late buffer holds the clock rather than let it run past what has been produced. While the next is decoded for,
    // it stands still only from the end of the last to the asking, and runs on from then as it will once mixed.
    if (!m_isDecodingAhead) return produced + std::clamp(now - m_renderedAt, 0.0, kBufferSeconds) * kSampleRate;
    const double playing =
        std::clamp(m_askedAt - m_renderedAt, 0.0, kBufferSeconds) + std::clamp(now - m_askedAt, 0.0, kBufferSeconds);
    return produced + playing * kSampleRate;
}

double Mixer::Unwrapped(const Playback& playback) const {
    const double since = FrameNow() - static_cast<double>(std::max(playback.startFrame, m_framesRendered.load()));
    if (since <= 0) return playback.position;
    return playback.position + since * playback.clip->SampleRate() / kSampleRate;
}

double Mixer::PositionNow(const Playback& playback) const {
    if (!playback.playing) return playback.position;
    const double position = Unwrapped(playback);
    const auto length = static_cast<double>(playback.clip->Frames());
    if (position < length) return position;
    return playback.loop ? std::fmod(position, length) : 0;
}

bool Mixer::HasRunOut(const Playback& playback) const {
    if (!playback.playing || playback.loop) return false;
    return Unwrapped(playback) >= static_cast<double>(playback.clip->Frames());
}

void Mixer::Render(std::span<float> output) {
    Produce(output, std::nullopt);
}

void Mixer::Render(std::span<float> output, double deviceTime) {
    Produce(output, deviceTime);
}

void Mixer::Produce(std::span<float> output, std::optional<double> deviceTime) {
    // Made before the lock, and so let go after it: a clip that its voice has let go of meanwhile is freed outside it.
    std::array<ReadAhead, kMostReadsAhead> reads;
    std::unique_lock lock(m_mutex);
    m_askedAt = deviceTime.value_or(m_deviceClock ? m_deviceClock->Now() : 0);
    // The next stretch of a song takes a fifth of a millisecond to decode, which the frame thread, reading the clock
    // and the voices, would wait for: it is decoded with the lock let go. Whatever the frame thread changes meanwhile
    // is mixed as it is; a stretch that it now needs and is not decoded is decoded as it is mixed.
    const size_t count = NoteReadsAhead(std::ssize(output) / kChannels, reads);
    if (count > 0) {
        m_isDecodingAhead = true;
        lock.unlock();
        for (const ReadAhead& read : std::span(reads).first(count)) {
            read.clip->DecodeAhead(read.frame, read.count, read.loops);
        }
        lock.lock();
        m_isDecodingAhead = false;
    }
    RenderLocked(output, m_askedAt);
}

size_t Mixer::NoteReadsAhead(int64_t frames, std::span<ReadAhead> reads) const {
    size_t count = 0;
    for (const Playback* playback : m_playbacks) {
        if (count == reads.size()) break;
        if (!playback->playing || !playback->clip->IsStreamed()) continue;
        const int64_t heard = frames - std::clamp<int64_t>(playback->startFrame - m_framesRendered, 0, frames);
        if (heard == 0) continue;
        const double step = static_cast<double>(playback->clip->SampleRate()) / kSampleRate;
        // The blend reads the frame after the last, and the steps add up to a frame either way.
        reads[count++] = {.clip = playback->clip,
                          .frame = static_cast<int64_t>(playback->position),
                          .count = static_cast<int64_t>(std::ceil(static_cast<double>(heard) * step)) + 2,
                          .loops = playback->loop};
    }
    return count;
}

void Mixer::RenderLocked(std::span<float> output, double deviceTime) {
    for (size_t i = 0; i < output.size(); i += kChannels) {
        m_residue = {Decayed(m_residue.left), Decayed(m_residue.right)};
        output[i] = m_residue.left;
        output[i + 1] = m_residue.right;
    }
    for (Playback* playback : m_playbacks) {
        if (playback->playing) Mix(*playback, output);
    }
    for (AudioStream* stream : m_streams) stream->Mix(output);
    for (float& sample : output) sample = Limit(sample);
    m_framesRendered += std::ssize(output) / kChannels;
    m_renderedAt = deviceTime;
}

void Mixer::Mix(Playback& playback, std::span<float> output) {
    const AudioClip::Reading clip(*playback.clip);
    const int64_t length = playback.clip->Frames();
    const double step = static_cast<double>(playback.clip->SampleRate()) / kSampleRate;
    const int rightChannel = playback.clip->Channels() - 1;
    const int64_t wait = std::max<int64_t>(playback.startFrame - m_framesRendered, 0);

    for (int64_t i = wait * kChannels; i < std::ssize(output); i += kChannels) {
        if (playback.position >= static_cast<double>(length)) {
            if (!playback.loop) {
                playback.playing = false;
                playback.position = 0;
                playback.lastOutput = {};
                return;
            }
            playback.position = std::fmod(playback.position, static_cast<double>(length));
        }
        const auto frame = static_cast<int64_t>(playback.position);
        const int64_t next = frame + 1 < length ? frame + 1 : (playback.loop ? 0 : frame);
        const auto blend = static_cast<float>(playback.position - static_cast<double>(frame));
        const auto read = [&](int channel) {
            const float from = clip.Sample(frame, channel);
            return playback.gain * (from + (clip.Sample(next, channel) - from) * blend);
        };

        playback.gain += std::clamp(playback.volume - playback.gain, -kGainStep, kGainStep);
        playback.lastOutput = {read(0), read(rightChannel)};
        output[i] += playback.lastOutput.left;
        output[i + 1] += playback.lastOutput.right;
        playback.position += step;
    }
}

void Mixer::Cut(Playback& playback) {
    m_residue.left += playback.lastOutput.left;
    m_residue.right += playback.lastOutput.right;
    playback.lastOutput = {};
    playback.playing = false;
}

}  // namespace Engine
