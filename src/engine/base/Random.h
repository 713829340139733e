/// A small seedable random source that gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    /// Seeded from the system's entropy.
    Random();
    explicit Random(uint64_t seed) : m_state(seed) {}

    /// The game's source. A test replaces it: `Random::Shared() = Random(1)`.
    static Random& Shared();

    uint64_t Next();
    /// In 0..1, without 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

private:
    uint64_t m_state;
};

}  // namespace Engine
