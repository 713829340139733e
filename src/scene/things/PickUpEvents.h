/// What the scenes and the pets' client system tell about the eggs, collect points and tool chests that lie in a scene.
/// All are fired at once.
#pragma once

#include <optional>

#include "core/event/GameEventArgs.h"
#include "scene/things/EggData.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// The local player has come near an egg or another one, or has left them all.
struct ChangeNearbyEggStateEventArgs : EventOf<ChangeNearbyEggStateEventArgs> {
    bool IsNearbyEgg = false;
    Handle<EggData> Egg;
    FIELDS(IsNearbyEgg, Egg)
};

struct PetCatchEggResEventArgs : EventOf<PetCatchEggResEventArgs> {
    /// None when the server refused, and empty when the egg got away.
    std::optional<std::vector<ItemInfo>> ListReward;
    uint16_t Point = 0;
    FIELDS(ListReward, Point)
};

struct ShowCaptureFailedEventArgs : EventOf<ShowCaptureFailedEventArgs> {};

struct ChangeNearbyCollectStateEventArgs : EventOf<ChangeNearbyCollectStateEventArgs> {
    bool IsNearby = false;
    uint16_t Pos = 0;
    FIELDS(IsNearby, Pos)
};

struct PetPickToolChestResEventArgs : EventOf<PetPickToolChestResEventArgs> {
    /// None when the server refused.
    std::optional<std::vector<ItemInfo>> ListReward;
    uint16_t Point = 0;
    FIELDS(ListReward, Point)
};

}  // namespace Modules::Event
