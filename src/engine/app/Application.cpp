#include "engine/app/Application.h"

#include <malloc.h>

#include <chrono>

#include "engine/app/FramePacer.h"
#include "engine/app/Host.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHardwareSamples = 4;

/// Left to itself the allocator gives each thread that allocates an arena of its own. The loaders' threads then keep
/// arenas full of the holes that decoded pictures leave, which the frame thread's allocations never fill: one arena for
/// all threads keeps a dance round about 30 MB smaller, and they seldom allocate at the same moment. Set before `main`,
/// since a thread keeps the arena that it started with.
const int kOneArena = mallopt(M_ARENA_MAX, 1);

/// Every load needs buffers for a moment, and the heap keeps what is freed at its top for the next one rather than take
/// fresh pages from the system for each. Blocks of a megabyte and more, such as decoded pictures, get pages of their own
/// instead, which go back to the system as soon as they are freed: in the heap they would leave holes among small
/// blocks that outlive them, which no trim gives back, several megabytes in a dance round. Setting the threshold also
/// keeps the allocator from raising it on its own once such a block is freed.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

/// Pictures whose pixels the device now holds, and pictures let go, leave holes in the heap that the allocator would
/// keep for good, as `KeepFreedMemory` asks of it. Past this much they are given back to the system at the end of a
/// frame, and so is what the shader compiler held, once a frame has linked programs.
constexpr size_t kReturnedPixelBytes = 4 << 20;

void ReturnReleasedMemory(GlDevice& device) {
    static size_t released = 0;
    released += Texture::TakeReleasedBytes();
    const bool releasedCompiler = device.ReleaseCompiler();
    if (released < kReturnedPixelBytes && !releasedCompiler) return;
    released = 0;
    malloc_trim(0);
}

std::unique_ptr<Window> OpenWindow(const ApplicationOptions& options) {
    if (options.display == Display::None) return nullptr;
    return std::make_unique<Window>(options.productName, options.width, options.height,
                                    options.display == Display::Window);
}

}  // namespace

void Application::ReturnFreedMemory() {
    malloc_trim(0);
}

Application::Application(const ApplicationOptions& options)
    : m_window(OpenWindow(options)),
      m_device(m_window ? std::make_unique<GlDevice>() : nullptr),
      m_display(options.display),
      m_samples(options.samples.value_or(m_device && !m_device->IsSoftware() ? kHardwareSamples : 1)) {
    KeepFreedMemory();
    Host::Current().productName = options.productName;
    Host::Current().version = options.version;
    Screen::SetSize(options.width, options.height);
    if (m_display == Display::Window) {
        m_window->Poll();
        Service<AudioSystem>().UseSoundCard();
    }
    m_world.On(Phase::Render).Add(Bind(this, &Application::OnRenderPhase));
}

Application::~Application() {
    Host::Current().onQuit();
}

int Application::Main(const ApplicationOptions& options, const std::function<void()>& start) {
    try {
        Application application(options);
        start();
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{} cannot start: {}", options.productName, error.what());
        return EXIT_FAILURE;
    }
}

void Application::Run() {
    while (!Host::Current().IsQuitRequested()) RunFrame();
}

void Application::RunFrame() {
    const FramePacing pacing{.cap = Host::Current().frameCap,
                             .displayRate = m_window ? m_window->DisplayRate() : 0,
                             .inBackground = m_window && m_window->IsInBackground()};
    // No frame was shown before the first, so it does not rest for one.
    if (std::exchange(m_hasRunAFrame, true))
        Host::Current().RestBetweenFrames(FrameRemainder(pacing, Clock::now() - m_frameDue, m_lastSwap));
    const Clock::time_point previous = std::exchange(m_frameStart, Clock::now());
    m_frameDue = FrameDue(pacing, m_frameDue, m_frameStart);
    const bool hidden = m_window && m_window->IsHidden();
    Step(std::chrono::duration<double>(m_frameStart - previous).count(), !hidden);
}

void Application::Step(double seconds, bool draw) {
    if (m_display == Display::Window) m_window->Poll();
    m_drawsThisFrame = draw;
    m_world.Step(seconds);
}

// A frame in which nothing was drawn, such as the one between the updater's window going and the login window's
// showing, would flash the background's colour: the window keeps showing the frame before it.
void Application::Draw() {
    if (!m_device) return;
    m_drewIntoWindow = DrawsIntoWindow();
    if (m_drewIntoWindow) {
        Graphics::DrawFrameIntoWindow(Screen::Width(), Screen::Height());
        return Show();
    }
    const RenderTextureFormat format{Screen::Width(), Screen::Height(), true, m_samples};
    if (!m_screen || m_screen->Format() != format) {
        m_screen = std::make_unique<RenderTexture>(format);
        // It is only ever copied pixel for pixel, to the window and to post effects, which a software driver does
        // fastest without filtering.
        m_screen->filter = TextureFilter::Point;
    }
    Graphics::DrawFrame(*m_screen);

    if (m_display == Display::Offscreen) {
        m_device->Finish();
        ReturnReleasedMemory(*m_device);
        return;
    }
    Show();
}

// A software driver draws a frame that goes into a texture first twice over, the second time as the copy into the
// window; anti-aliasing needs a buffer of samples, and a post effect reads back what the cameras drew.
bool Application::DrawsIntoWindow() const {
    return m_display == Display::Window && m_samples == 1 && Graphics::CanDrawIntoWindow();
}

void Application::Show() {
    if (Graphics::Statistics().drawCalls > 0 || !m_hasPresented) {
        if (m_drewIntoWindow) {
            m_device->ClearWindowNow();
        } else {
            Graphics::Present(*m_screen);
        }
        // A display that shows nothing takes nothing from the driver at a swap, and a software driver then leaves
        // most frames undrawn: the frame is drawn out here, as a screen's swap waits for it, so that such a window
        // costs what a shown one does.
        if (!m_window->IsShown()) m_device->Finish();
        m_lastSwap = m_window->Swap();
        m_hasPresented = true;
    }
    ReturnReleasedMemory(*m_device);
}

Image Application::Screenshot() const {
    if (m_drewIntoWindow) return m_device->ReadWindowPixels(Screen::Width(), Screen::Height()).Opaque();
    if (!m_screen) Fail("nothing has been drawn");
    return m_screen->ReadPixels().Opaque();
}

void Application::OnRenderPhase() {
    if (m_drawsThisFrame) Draw();
}

}  // namespace Engine
