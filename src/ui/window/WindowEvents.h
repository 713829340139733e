/// The events by which a full-screen window switches off the drawing of what it covers.
#pragma once

#include "core/event/GameEventArgs.h"
#include "ui/window/UIFlag.h"

namespace Modules::Event {

/// A full-screen window begins to open (false) or was hidden (true).
struct FullScreenUIEnableEvent : EventOf<FullScreenUIEnableEvent> {
    bool IsEnable = false;
    UI::UIFlag ByUIFlag = UI::UIFlag::none;
    FIELDS(IsEnable, ByUIFlag)
};

/// The moment to act on it: the window has become visible (false) or is gone (true).
struct FullScreenUIEnableRefresh : EventOf<FullScreenUIEnableRefresh> {
    bool IsEnable = false;
    FIELDS(IsEnable)
};

}  // namespace Modules::Event
