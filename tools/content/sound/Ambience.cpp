#include "tools/content/sound/Ambience.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Content::Sound {
namespace {

/// The time in which the hall dies away by 60 dB.
constexpr float kHallSeconds = 1.7f;
/// In frames; primes, so that no two reflections keep coinciding.
constexpr std::array<size_t, 8> kHallDelays = {1153, 1451, 1777, 2129, 2503, 2909, 3343, 3803};
constexpr std::array<size_t, 4> kDiffuserDelays = {163, 241, 397, 601};
constexpr float kDiffusion = 0.65f;
constexpr float kHallBrightness = 0.6f;
constexpr float kHallGain = 0.3f;
/// Keeps everything below about 200 Hz out of the hall, where it would only be mud.
constexpr float kRumbleBrightness = 0.026f;

constexpr float kEchoFeedback = 0.45f;
constexpr float kEchoBrightness = 0.35f;
constexpr int kAudibleEchoes = 9;
/// Added to feedback paths so that they never decay into denormal numbers, which are very slow.
constexpr float kFloor = 1e-20f;

class DelayLine {
public:
    explicit DelayLine(size_t frames) : m_samples(std::max<size_t>(frames, 1)) {}

    float Oldest() const { return m_samples[m_cursor]; }
    void Push(float sample) {
        m_samples[m_cursor] = sample + kFloor;
        if (++m_cursor == m_samples.size()) m_cursor = 0;
    }

private:
    std::vector<float> m_samples;
    size_t m_cursor = 0;
};

/// A one-pole low-pass filter; a `brightness` of 1 lets everything through.
class Damper {
public:
    float Next(float sample, float brightness) { return m_value += (sample + kFloor - m_value) * brightness; }

private:
    float m_value = 0;
};

/// An all-pass filter: it smears a sound in time and leaves its colour alone.
float Diffuse(DelayLine& line, float sample) {
    const float delayed = line.Oldest();
    const float fed = sample + delayed * kDiffusion;
    line.Push(fed);
    return delayed - fed * kDiffusion;
}

float MonoAt(const Signal& signal, size_t frame) {
    return frame < signal.size() ? (signal[frame].left + signal[frame].right) / 2 : 0;
}

/// A feedback delay network: each line is fed with a lossless mixture of all of them.
class Hall {
public:
    Hall() : m_lines(kHallDelays.begin(), kHallDelays.end()) {
        for (size_t i = 0; i < kLines; ++i) {
            m_losses[i] = FromDecibels(-60 * static_cast<float>(kHallDelays[i]) / (kHallSeconds * kSampleRate));
        }
    }

    Frame Next(float sample) {
        std::array<float, kLines> taps;
        for (size_t i = 0; i < kLines; ++i) {
            taps[i] = m_dampers[i].Next(m_lines[i].Oldest(), kHallBrightness) * m_losses[i];
        }
        const float shared = std::accumulate(taps.begin(), taps.end(), 0.0f) * 2 / kLines;
        for (size_t i = 0; i < kLines; ++i) m_lines[i].Push(sample + taps[(i + 1) % kLines] - shared);
        return Frame{taps[0] - taps[2] + taps[4] - taps[6], taps[1] - taps[3] + taps[5] - taps[7]} * kHallGain;
    }

private:
    static constexpr size_t kLines = kHallDelays.size();

    std::vector<DelayLine> m_lines;
    std::array<Damper, kLines> m_dampers;
    std::array<float, kLines> m_losses;
};

}  // namespace

Signal Reverb(const Signal& input) {
    if (input.empty()) return {};
    std::vector<DelayLine> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
    Damper rumble;
    Hall hall;
    Signal output(input.size() + FramesIn(kHallSeconds));
    for (size_t i = 0; i < output.size(); ++i) {
        float sample = MonoAt(input, i);
        sample -= rumble.Next(sample, kRumbleBrightness);
        for (DelayLine& diffuser : diffusers) sample = Diffuse(diffuser, sample);
        output[i] = hall.Next(sample);
    }
    return output;
}

Signal Echo(const Signal& input, double delaySeconds) {
    if (input.empty()) return {};
    DelayLine left(FramesIn(delaySeconds));
    DelayLine right(FramesIn(delaySeconds));
    Damper damper;
    Signal output(input.size() + FramesIn(delaySeconds * kAudibleEchoes));
    for (size_t i = 0; i < output.size(); ++i) {
        output[i] = {left.Oldest(), right.Oldest()};
        left.Push(damper.Next(MonoAt(input, i) + output[i].right * kEchoFeedback, kEchoBrightness));
        right.Push(output[i].left * kEchoFeedback);
    }
    return output;
}

}  // namespace Content::Sound
