#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/app/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

Key ToKey(SDL_Keycode code) {
    auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

[[noreturn]] void FailWithoutGl() {
    throw DisplayError(
        fmt::format("OpenGL ES 3.0 is not available ({}). Install a graphics driver, such as Mesa.", SDL_GetError()));
}

/// Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
std::string DisplayDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Where the processor draws, the software driver would start a thread for every core and wake them all for each
/// picture that a frame draws into. A frame at the cap needs few of them, and with more each costs more of the
/// processor, not less: every thread that wakes brings its share of the picture into its own cache anew. A player
/// who has set the driver's count keeps it; a graphics card's driver never reads it.
constexpr int kSoftwareDrawingThreads = 3;

/// The driver reads the count from the environment, which is changed here once, as the program starts and before any
/// thread of its own: a change while another thread reads the environment (a zip opened aside looks up the time zone)
/// can crash that thread.
[[maybe_unused]] const bool kSoftwareDrawingThreadsLimited = [] {
    const int threads = std::min(kSoftwareDrawingThreads, SDL_GetCPUCount());
    if (threads > 1) SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    return true;
}();

}  // namespace

Window::Video::Video(bool visible) {
    const std::string drivers = visible ? DisplayDrivers() : "offscreen";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // Without a driver, GLX ends the process instead of failing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw DisplayError("There is no display to open a window on. Start the game from a desktop session.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, int width, int height, bool visible)
    : m_video(visible), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // For frames drawn straight into it; those drawn into a texture first use the texture's. Nothing is drawn
    // straight into a window that is not shown, whose depth would cost a software driver megabytes for nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, visible ? 24 : 0);

    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) FailWithoutGl();
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) FailWithoutGl();

    if (visible) SDL_SetWindowMinimumSize(m_window.get(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::Poll() {
    ApplyRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Host::Current().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event);
        } else {
            HandleInputEvent(event);
        }
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    Screen::SetSize(width, height);
}

std::chrono::nanoseconds Window::Swap() {
    const auto start = std::chrono::steady_clock::now();
    SDL_GL_SwapWindow(m_window.get());
    return std::chrono::steady_clock::now() - start;
}

bool Window::IsHidden() const {
    return m_minimized || (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_HIDDEN) != 0;
}

bool Window::IsInBackground() const {
    return !m_focused || IsHidden();
}

int Window::DisplayRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(m_window.get(), &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Window::IsShown() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) != "offscreen";
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    const Uint8 what = event.window.event;
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) Input::Current().ReleaseAll();
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
        m_focused = what == SDL_WINDOWEVENT_FOCUS_GAINED;
        Host::Current().onFocus(m_focused);
    }
    const bool minimized = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(m_minimized, minimized) != minimized) Host::Current().onPause(minimized);
}

void Window::HandleInputEvent(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
            return input.Push(
                TouchEvent{event.button.button == SDL_BUTTON_LEFT ? Touch::kMouse : Touch::kSecondaryMouse,
                           event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                           ToScreen(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION: return input.Push(PointerEvent{ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return input.Push(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return input.Push(KeyEvent{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return input.Push(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return input.Push(TextEvent{event.edit.text, true});
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::ranges::find(m_fingers, std::optional(finger.fingerId));
    if (slot == m_fingers.end()) slot = std::ranges::find(m_fingers, std::optional<int64_t>());
    if (slot == m_fingers.end()) slot = m_fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

    TouchEvent touch{static_cast<int>(slot - m_fingers.begin()), TouchPhase::Moved,
                     Vec2(finger.x, 1 - finger.y) * Screen::Size()};
    if (event.type == SDL_FINGERDOWN) touch.phase = TouchPhase::Began;
    if (event.type == SDL_FINGERUP) touch.phase = TouchPhase::Ended;
    Input::Current().Push(touch);
}

void Window::ApplyRequests() {
    Host::Current().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    const std::optional<Rect>& entry = Input::Current().textEntry;
    if (entry == m_textEntry) return;
    m_textEntry = entry;
    if (!entry) return SDL_StopTextInput();

    const glm::ivec2 corner = Vec2(entry->x, Screen::Height() - entry->Max().y) / PixelsPerPoint();
    const glm::ivec2 size = entry->Size() / PixelsPerPoint();
    SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return Screen::Size() / Vec2(glm::max(size, 1));
}

Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
    return {fromTop.x, Screen::Height() - fromTop.y};
}

}  // namespace Engine
