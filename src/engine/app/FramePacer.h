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

/// How long to sleep after a frame that has taken `elapsed` so far, of which the swap took `swap`. A swap that waited
/// for the display for most of a frame shows that the display paces the frames itself, and then there is no sleep, so
/// that the next swap does not miss its refresh.
std::chrono::nanoseconds FrameRemainder(const FramePacing& pacing, std::chrono::nanoseconds elapsed,
                                        std::chrono::nanoseconds swap);

}  // namespace Engine
