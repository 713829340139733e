/// What the local player's fishing tells the club's scene, the fishing button and the fishing game. Fired at once
/// unless said otherwise. A subscriber that keeps a list beyond the delivery keeps its own copy.
#pragma once

#include <optional>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// The local player's line is out at that point. Queued for the next frame.
struct BeginFishingEventArgs : EventOf<BeginFishingEventArgs> {
    uint16_t Point = 0;
    bool IsAuto = false;
    /// The fish that bites, for fishing by hand.
    uint8_t FishID = 0;
    FIELDS(Point, IsAuto, FishID)
};

/// The local player has stopped fishing, or the server has stopped it (the bait is used up).
struct CancelFishingResEventArgs : EventOf<CancelFishingResEventArgs> {
    bool IsServerSend = false;
    /// What automatic fishing caught since it started, one entry an item; empty after fishing by hand.
    std::vector<ItemInfo> RewardsList;
    FIELDS(IsServerSend, RewardsList)
};

/// The answer to claiming a fish caught by hand: none when the server refused it, which counts as a lost fish.
struct GetManualRewardResEventArgs : EventOf<GetManualRewardResEventArgs> {
    std::optional<std::vector<ItemInfo>> rewardList;
    FIELDS(rewardList)
};

/// What automatic fishing has just caught, as the server sent it.
struct SyncAutoRewardEventArgs : EventOf<SyncAutoRewardEventArgs> {
    std::vector<ItemInfo> rewardList;
    FIELDS(rewardList)
};

}  // namespace Modules::Event
