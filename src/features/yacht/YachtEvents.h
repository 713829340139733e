/// What the yacht's travel tells the windows that follow it. All are fired at once.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// The server has given the rewards of a travel stage, which a yacht dance may have finished.
struct YachtSendStageRewardEventArgs : EventOf<YachtSendStageRewardEventArgs> {
    std::vector<ItemInfo> RewardList;
    FIELDS(RewardList)
};

}  // namespace Modules::Event
