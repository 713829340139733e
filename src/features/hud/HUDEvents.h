/// What the main screen's client system tells its icons.
#pragma once

#include "core/event/GameEventArgs.h"
#include "types/HUDIconEnum.h"

namespace Modules::Event {

/// A timed icon has another whole second left. Fired at once.
struct RefreshFuncIconCountDown : EventOf<RefreshFuncIconCountDown> {
    HUDIconEnum m_eFuncEnum = HUDIconEnum::None;
    /// Negative when the count-down has ended.
    int32_t m_nSec = 0;
    FIELDS(m_eFuncEnum, m_nSec)
};

/// What decides which of the main screen's icons show has changed: a new list of open activities, say. Fired at once.
struct MainFuncIconsChangedEventArgs : EventOf<MainFuncIconsChangedEventArgs> {};

}  // namespace Modules::Event
