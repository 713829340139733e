/// What fishing in the club's scene tells the scene and the fishing button. Fired at once unless said otherwise.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/base/Math.h"

namespace Modules::Event {

/// The local player's line is out at that point. Queued for the next frame.
struct BeginFishingEventArgs : EventOf<BeginFishingEventArgs> {
    uint16_t Point = 0;
    bool IsAuto = false;
    FIELDS(Point, IsAuto)
};

/// The local player has stopped fishing.
struct CancelFishingResEventArgs : EventOf<CancelFishingResEventArgs> {};

/// The nearest fishing point within reach has changed.
struct NearbyFishingPointEventArgs : EventOf<NearbyFishingPointEventArgs> {
    bool IsIn = false;
    /// In the world; zero when there is none.
    Vec3 Point{0};
    /// 0 when there is none.
    uint16_t PointIndex = 0;
    FIELDS(IsIn, Point, PointIndex)
};

}  // namespace Modules::Event
