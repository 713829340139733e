/// The rewards of a yacht's travel stage, which the dance shows when the stage was finished by dancing.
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
