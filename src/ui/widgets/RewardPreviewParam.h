/// What the reward preview window is opened with.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

NAMED_ENUM(eRewardPreviewType, int, None, DanceClub);

struct RewardPreviewParam {
    eRewardPreviewType previewType = eRewardPreviewType::None;
    std::vector<ItemInfo> rewardList;
    /// A club's lucky draw: the items of the list that the club pet has not reached yet, by the pet's level at which
    /// they come.
    Engine::OrderedMap<uint32_t, uint16_t> lockedUntilPetLevel;
    FIELDS(previewType, rewardList, lockedUntilPetLevel)
};

}  // namespace Common
