/// The events of achievements and titles. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The own title was put on or taken off; `ClientAttainment::EquipTitle` holds the new one.
struct EquipTitleResEventArgs : EventOf<EquipTitleResEventArgs> {};

}  // namespace Modules::Event
