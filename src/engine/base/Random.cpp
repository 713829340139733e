/*
 * Steps a 64-bit state and scrambles it into each number; the float and integer draws all take
 * from that one sequence.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Service.h"

namespace Engine {

Random::Random() {
    std::random_device entropy;
    m_state = uint64_t{entropy()} << 32 | entropy();
}

Random& Random::Shared() {
    return Service<Random>();
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Value() {
    // Only 24 bits are kept, which a float holds exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, as the span can exceed an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

}  // namespace Engine
