/// What a window in the activity hub does as the hub moves it aside (false) and brings it back (true), registered
/// beside the window, which may belong to a feature below the activities:
///
///     const HubTempClose kTempClose = HubTempClose::On(UIFlag::ui_x, [](UIPanelBase& wnd, bool isOpen) { ... });
#pragma once

#include "engine/base/Hooks.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {

class UIPanelBase;

using HubTempClose = Engine::Hooks<UIFlag, UIPanelBase&, bool>;

}  // namespace Modules::UI
