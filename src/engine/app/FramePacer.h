/// How long a frame lasts at least, where the display does not hold it back.
#pragma once

#include <chrono>

namespace Engine {

struct FramePacing {
    int cap = 60;               ///< Frames a second at most while the window is seen and has the keyboard.
    int displayRate = 0;        ///< Of the display, in frames a second; 0 where it is not known.
    bool inBackground = false;  ///< The window is minimised, hidden or without the keyboard.
};

/// Frames a second in the background.
constexpr int kBackgroundFrameRate = 10;

/// The shortest time from the start of one frame to the next.
std::chrono::nanoseconds ShortestFrame(const FramePacing& pacing);

/// How long to sleep after a frame, `elapsed` after the time at which it was due, of which the swap took `swap`. A swap
/// that waited for the display for most of a frame shows that the display paces the frames itself, and then there is
/// no sleep, so that the next swap does not miss its refresh.
std::chrono::nanoseconds FrameRemainder(const FramePacing& pacing, std::chrono::nanoseconds elapsed,
                                        std::chrono::nanoseconds swap);

/// When a frame that `began` was due, the frame before it having been due at `lastDue`: a shortest frame after that,
/// so that a sleep that ends late, as sleeps do on a busy machine, does not put off every frame after it and the rate
/// stays at the cap. A frame that began early, as one woken before its time does, or a whole shortest frame late, as
/// after a long one, was due as it began: frames that fell behind are not made up for in a burst.
std::chrono::steady_clock::time_point FrameDue(const FramePacing& pacing, std::chrono::steady_clock::time_point lastDue,
                                               std::chrono::steady_clock::time_point began);

}  // namespace Engine
