/*
 * Calls the registered handlers in the order of their registration, each under its own guard.
 */
#include "ui/window/WindowShownHook.h"

#include <vector>

#include "engine/base/Error.h"

namespace Modules {
namespace {

std::vector<WindowShownHook::Handler>& Handlers() {
    // Built on first use, so hooks constructed during the static initialisation of other files
    // find a ready list.
    static std::vector<WindowShownHook::Handler> handlers;
    return handlers;
}

}  // namespace

WindowShownHook WindowShownHook::On(Handler handler) {
    Handlers().push_back(handler);
    return {};
}

void WindowShownHook::Fire(UI::UIFlag window) {
    for (const Handler handler : Handlers()) Engine::Guarded("WindowShownHook", [&] { handler(window); });
}

}  // namespace Modules
