/// The rankings' events. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/base/Math.h"

namespace Modules::Event {

struct GetHallRankResEventArgs : EventOf<GetHallRankResEventArgs> {};

struct GetRankDataEventArgs : EventOf<GetRankDataEventArgs> {};

/// A drag over the hall: each movement, then its end with no movement.
struct TotalRankDragEventArgs : EventOf<TotalRankDragEventArgs> {
    Vec2 DeltaPos{};
    bool IsEndDrag = false;
    FIELDS(DeltaPos, IsEndDrag)
};

}  // namespace Modules::Event
