/// What the reward preview window is opened with.
#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

NAMED_ENUM(eRewardPreviewType, int, None, DanceClub);

struct RewardPreviewParam {
    eRewardPreviewType previewType = eRewardPreviewType::None;
    std::vector<ItemInfo> rewardList;
    FIELDS(previewType, rewardList)
};

}  // namespace Common
