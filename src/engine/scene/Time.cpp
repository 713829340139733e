/*
 * Keeps the clocks in one shared service and moves them only in `Advance`, so the times read
 * between two calls of it agree.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Service.h"

namespace Engine::Time {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clocks {
    double now = 0;
    double realNow = 0;
    // Read once, when the clocks are made; `UnixNow` adds real time to it, so later changes of the
    // system's clock do not show.
    double unixStart = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    uint64_t frame = 0;
};

Clocks& The() {
    return Service<Clocks>();
}

}  // namespace

float Delta() {
    return The().delta;
}

double Now() {
    return The().now;
}

float RealDelta() {
    return The().realDelta;
}

double RealNow() {
    return The().realNow;
}

uint64_t Frame() {
    return The().frame;
}

float Scale() {
    return The().scale;
}

void SetScale(float scale) {
    // Zero pauses game time while frames still count, so waits for the next frame go on ending. A
    // negative scale would turn `now` backwards.
    The().scale = std::max(scale, 0.0f);
}

double UnixNow() {
    return The().unixStart + The().realNow;
}

void Advance(double realSeconds) {
    Clocks& clocks = The();
    // The limit applies before the scale: a stall of 2 seconds at scale 0.5 moves `now` by 1/6 and
    // `realNow` by 2.
    const double scaled = std::min(realSeconds, kLongestFrame) * clocks.scale;
    clocks.delta = static_cast<float>(scaled);
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.now += scaled;
    clocks.realNow += realSeconds;
    ++clocks.frame;
}

}  // namespace Engine::Time
