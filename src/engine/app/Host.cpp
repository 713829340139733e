/*
 * Keeps one host for the whole program, whose rest between frames another thread can cut short.
 */
#include "engine/app/Host.h"

#include <SDL.h>

#include "engine/base/Service.h"

namespace Engine {

Host& Host::Current() {
    return Service<Host>();
}

void Host::WakeFrame() {
    {
        std::scoped_lock lock(m_restMutex);
        m_woken = true;
    }
    m_restEnds.notify_one();
}

void Host::RestBetweenFrames(std::chrono::nanoseconds length) {
    std::unique_lock lock(m_restMutex);
    // The flag is tested before the wait, so an earlier wake ends this rest at once, and several
    // wakes count as one.
    m_restEnds.wait_for(lock, length, [this] { return m_woken; });
    m_woken = false;
}

std::string Host::Clipboard() const {
    // Without video the text stays within the program.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return m_clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void Host::SetClipboard(const std::string& text) {
    m_clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
