/// A reward for collecting S grades in one theme of the training camp.
#pragma once

#include "types/ItemInfo.h"

namespace Common {

struct ThemeTargetReward {
    /// How many S grades earn it.
    uint8_t targetNumb = 0;
    ItemInfo maleRewardItem;
    ItemInfo femaleRewardItem;
};

}  // namespace Common
