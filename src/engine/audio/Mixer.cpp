#include "engine/audio/Mixer.h"

#include <algorithm>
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
    // A late buffer holds the clock rather than let it run past what has been produced.
    const double playing = std::clamp(m_deviceClock->Now() - m_renderedAt, 0.0, kBufferSeconds);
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
    const std::lock_guard lock(m_mutex);
    RenderLocked(output, m_deviceClock ? m_deviceClock->Now() : 0);
}

void Mixer::Render(std::span<float> output, double deviceTime) {
    const std::lock_guard lock(m_mutex);
    RenderLocked(output, deviceTime);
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
