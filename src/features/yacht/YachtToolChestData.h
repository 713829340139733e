/// A chest of yacht tools that lies in the dance club's scene. The room's table, events and windows share the record.
#pragma once

#include <memory>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Common {

// TODO(features/yacht): the chest's model, name plate and opening, which the club's scene gives it.
struct YachtToolChestData {
    static std::shared_ptr<YachtToolChestData> CreateData(uint8_t toolChestId, uint16_t point) {
        return std::make_shared<YachtToolChestData>(toolChestId, point);
    }

    /// A row of `Config_t_yacht_toolchest`.
    uint8_t toolChestId = 0;
    uint16_t point = 0;
    FIELDS(toolChestId, point)
};

}  // namespace Common

namespace Modules::Event {

/// The local player has picked up a chest.
struct PickYachtToolChestResEventArgs : EventOf<PickYachtToolChestResEventArgs> {
    /// May be null.
    std::shared_ptr<YachtToolChestData> YachtToolData;
    std::vector<ItemInfo> RewardList;
    FIELDS(YachtToolData, RewardList)
};

/// The club scene's regular look for a chest beside the local player, while chests are being spread.
struct RefresPickToolBoxBtnEventArgs : EventOf<RefresPickToolBoxBtnEventArgs> {
    bool IsShowPickToolBtn = false;
    /// Null when no chest lies within reach.
    std::shared_ptr<YachtToolChestData> ToolBoxData;
    FIELDS(IsShowPickToolBtn, ToolBoxData)
};

}  // namespace Modules::Event
