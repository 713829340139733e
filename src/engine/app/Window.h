/// The desktop window with its OpenGL ES context, and the source of the player's input.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// There is no display, or no OpenGL ES 3.0. The message is meant for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Window {
public:
    /// A window that is not `visible` needs no display. Throws `DisplayError`.
    Window(const std::string& title, int width, int height, bool visible);

    /// Hands what has happened to `Input`, `Host` and `Screen`, and carries out what they ask for.
    void Poll();
    /// Returns how long the swap took.
    std::chrono::nanoseconds Swap();
    /// Minimised or hidden: nothing of it can be seen.
    bool IsHidden() const;
    /// Hidden, or without the keyboard.
    bool IsInBackground() const;
    /// Of the display that the window is on, in frames a second; 0 where it is not known.
    int DisplayRate() const;
    /// Whether its display shows what is swapped in, which the display that needs no screen does not.
    bool IsShown() const;

private:
    struct Video {
        explicit Video(bool visible);
        ~Video();
    };

    void HandleWindowEvent(const SDL_Event& event);
    void HandleInputEvent(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ApplyRequests();
    Vec2 PixelsPerPoint() const;
    Vec2 ToScreen(int x, int y) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    bool m_minimized = false;
    bool m_focused = true;
    std::optional<Rect> m_textEntry;
    std::vector<std::optional<int64_t>> m_fingers;  ///< The system's id of each touch, by ours.
};

}  // namespace Engine
