/// What the game may ask of the program that it runs in. All of it also works without a window.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/base/CallbackList.h"

namespace Engine {

class Host {
public:
    static Host& Current();

    /// Ends the program after this frame.
    void Quit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

    /// Ends the rest between this frame and the next, or the next rest if none is under way, so that work finished on
    /// another thread is taken up at once rather than after the frame's pacing. Safe from any thread.
    void WakeFrame();
    /// The frame loop's rest between frames: `length` at most, less if `WakeFrame` is called.
    void RestBetweenFrames(std::chrono::nanoseconds length);

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    std::string productName;
    std::string version;
    bool keepAwake = false;  ///< Keeps the screen saver away.
    int frameCap = 60;       ///< Frames a second at most, where the display would allow more.

    CallbackList<bool> onFocus;  ///< The window gained or lost the keyboard.
    CallbackList<bool> onPause;  ///< The window was minimised or came back. Frames go on, undrawn.
    CallbackList<> onQuit;       ///< After the last frame, while the world still stands.

private:
    bool m_quitRequested = false;
    std::mutex m_restMutex;
    std::condition_variable m_restEnds;
    bool m_woken = false;
    std::string m_clipboard;
};

}  // namespace Engine
