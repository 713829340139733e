/*
 * Turns the frame cap and the display's rate into the length of a frame, the rest after it and the
 * moment it was due. It is arithmetic on the arguments alone, with no state kept between frames.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>

namespace Engine {
namespace {

using std::chrono::nanoseconds;

constexpr int kFastestFrameRate = 1000;

nanoseconds PeriodOf(int framesPerSecond) {
    // The clamp keeps a rate of 0 or less from dividing by zero.
    return nanoseconds(std::chrono::seconds(1)) / std::clamp(framesPerSecond, 1, kFastestFrameRate);
}

}  // namespace

nanoseconds ShortestFrame(const FramePacing& pacing) {
    if (pacing.inBackground) return PeriodOf(std::min(kBackgroundFrameRate, pacing.cap));
    int rate = pacing.cap;
    if (pacing.displayRate > 0) rate = std::min(rate, pacing.displayRate);
    return PeriodOf(rate);
}

nanoseconds FrameRemainder(const FramePacing& pacing, nanoseconds elapsed, nanoseconds swap) {
    const nanoseconds shortest = ShortestFrame(pacing);
    if (!pacing.inBackground && pacing.displayRate > 0 && swap * 2 > PeriodOf(pacing.displayRate))
        return nanoseconds(0);
    return std::max(nanoseconds(0), shortest - elapsed);
}

std::chrono::steady_clock::time_point FrameDue(const FramePacing& pacing, std::chrono::steady_clock::time_point lastDue,
                                               std::chrono::steady_clock::time_point began) {
    const nanoseconds shortest = ShortestFrame(pacing);
    const auto scheduled = lastDue + shortest;
    // With `lastDue` at 100 ms and a 10 ms frame, a start at 113 counts as due at 110, but one at
    // 108 or 120 as due when it began.
    return scheduled <= began && began - scheduled < shortest ? scheduled : began;
}

}  // namespace Engine
