#include "engine/app/Host.h"

#include <SDL.h>

#include "engine/base/Service.h"

namespace Engine {

Host& Host::Current() {
    return Service<Host>();
}

std::string Host::Clipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return m_clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void Host::SetClipboard(const std::string& text) {
    m_clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
