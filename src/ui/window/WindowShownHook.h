/// What a feature does whenever a window has become visible, registered beside the feature's own code:
///
///     const WindowShownHook kHook = WindowShownHook::On(StartFreeGuide);
#pragma once

#include "ui/window/UIFlag.h"

namespace Modules {

class WindowShownHook {
public:
    using Handler = void (*)(UI::UIFlag window);

    static WindowShownHook On(Handler handler);

    /// The window's base calls it once the window is visible. One handler that throws does not keep the others out.
    static void Fire(UI::UIFlag window);

private:
    WindowShownHook() = default;
};

}  // namespace Modules
