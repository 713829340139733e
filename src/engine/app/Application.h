/// The program's shell: a world, the window that shows it, and the frame loop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace Engine {

class GlDevice;
class Window;

enum class Display {
    Window,
    Offscreen,  ///< Draws, but shows nothing and needs no display.
    None,       ///< Has no graphics device.
};

struct ApplicationOptions {
    std::string productName;
    std::string version;
    Display display = Display::Window;
    int width = 1280;
    int height = 720;
    std::optional<int> samples;  ///< Of anti-aliasing. By default 4, or none where the processor does the drawing.
};

class Application : public Object {
public:
    /// Throws a `DisplayError` when the display that is asked for cannot be had.
    explicit Application(const ApplicationOptions& options);
    ~Application() override;

    /// The whole life of a program: makes the application, calls `start` and runs until it is asked to quit.
    /// Returns the exit status, after logging why the program could not start.
    static int Main(const ApplicationOptions& options, const std::function<void()>& start);

    /// Gives the memory that the heap holds free back to the system, which a load leaves much of; it takes a moment,
    /// so it is for the end of a load rather than for a frame of play.
    static void ReturnFreedMemory();

    /// Steps in real time until the player or the game asks to quit.
    void Run();
    /// One frame in real time, after as long a rest as the display and the frame cap ask for.
    void RunFrame();
    /// One frame. Without `draw` the cameras rest, and everything else happens as usual.
    void Step(double seconds, bool draw = true);

    /// Draws the world as it stands, without stepping it.
    void Draw();
    /// The last frame that was drawn; in a window that it was drawn into directly, what the window's buffer holds.
    Image Screenshot() const;

private:
    void OnRenderPhase();
    bool DrawsIntoWindow() const;
    /// Swaps in the frame unless nothing was drawn, and lets go of what the frame no longer needs.
    void Show();

    // In this order, so that the world and its textures end while there still is a context.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlDevice> m_device;
    std::unique_ptr<RenderTexture> m_screen;
    World m_world;

    Display m_display;
    int m_samples;
    bool m_drawsThisFrame = false;
    std::chrono::nanoseconds m_lastSwap{0};
    std::chrono::steady_clock::time_point m_frameStart = std::chrono::steady_clock::now();
    /// When the frame that runs now was due to begin, which the rest after it counts from.
    std::chrono::steady_clock::time_point m_frameDue = m_frameStart;
    bool m_hasRunAFrame = false;
    bool m_hasPresented = false;
    /// Whether the last frame went straight into the window, without the texture of the screen.
    bool m_drewIntoWindow = false;
};

}  // namespace Engine
