/// The events of achievements and titles. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The own title was put on or taken off; `ClientAttainment::EquipTitle` holds the new one.
struct EquipTitleResEventArgs : EventOf<EquipTitleResEventArgs> {};

/// The reward of that achievement was taken.
struct AttainmentGetRewardResEventArgs : EventOf<AttainmentGetRewardResEventArgs> {
    uint16_t AttID = 0;
    FIELDS(AttID)
};

/// The point rewards of that category up to those points were taken; the claim that this answers, whichever others
/// were waiting beside it.
struct AttainmentGetPointRewardResEventArgs : EventOf<AttainmentGetPointRewardResEventArgs> {
    uint8_t Type = 0;
    uint32_t Points = 0;
    FIELDS(Type, Points)
};

}  // namespace Modules::Event
