/// What a feature does whenever a window has become visible, registered beside the feature's own code:
///
///     const WindowShownHook kHook = WindowShownHook::On(StartFreeGuide);
#pragma once

#include "engine/base/Hooks.h"
#include "ui/window/UIFlag.h"

namespace Modules {

/// Fired by the window's base once the window is visible.
using WindowShownHook = Engine::Hooks<Engine::Unkeyed, UI::UIFlag>;

}  // namespace Modules
