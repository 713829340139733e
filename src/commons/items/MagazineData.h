/// A magazine as its windows show it: its row, for the local player's sex, and how far the player is with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "data/Found.h"
#include "types/ItemInfo.h"
#include "types/MagazineTypes.h"

namespace Common {
struct Item_t_magazine;
}

namespace Modules::Client {

struct MagazineData {
    Found<const Item_t_magazine> config;
    uint16_t index = 0;
    std::string strName;
    std::string strTime;
    std::vector<uint32_t> PartsList;
    std::vector<ItemInfo> RewardList;
    std::string strIconName;
    EMagazineRewardState RewardState = EMagazineRewardState::None;
    EMagazineType MagazineType = EMagazineType::None;
    uint16_t sortIndex = 0;
    FIELDS(index, strName, strTime, PartsList, RewardList, strIconName, RewardState, MagazineType, sortIndex)
};

/// The entries are shared, so a window that holds one sees its state change.
using MagazineList = std::vector<std::shared_ptr<MagazineData>>;

}  // namespace Modules::Client
