/// Stereo sound while it is being made: floating-point frames at the mixer's rate.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/Mixer.h"

namespace Content::Sound {

inline constexpr int kSampleRate = Engine::Mixer::kSampleRate;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame operator*(Frame gain) const { return {left * gain.left, right * gain.right}; }
    void operator+=(Frame other) {
        left += other.left;
        right += other.right;
    }
};

using Signal = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The gains that place a sound between the left (-1) and the right (1) at equal power.
inline Frame Pan(float position) {
    return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

/// Adds `part` to `mix` from frame `start` on, lengthening `mix` where needed.
inline void MixInto(Signal& mix, const Signal& part, size_t start = 0, Frame gain = {1, 1}) {
    if (mix.size() < start + part.size()) mix.resize(start + part.size());
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

}  // namespace Content::Sound
