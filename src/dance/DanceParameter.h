/// The description of one round, made by whoever starts it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "types/DanceTypes.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Modules {

/// Where a round was started from, which decides its windows and the scene that it returns to. `None` is a room.
NAMED_ENUM(DanceType, int32_t, None, TrainCamp, Yacht, VOSGuide, Max);

struct DanceParameter {
    using Dancers = std::vector<std::shared_ptr<RoomPlayerInfo>>;

    /// The stage of the rounds that have no room to choose one.
    static constexpr const char* kDefaultStage = "DanceStage_1";

    std::string stageAssetName;
    uint8_t reverseKey = 1;
    /// A row of `Config_t_music`.
    uint32_t musicID = 0;
    DanceModeType danceMode{};
    DanceDifficultyLevel diffLevel{};
    DanceType danceType{};
    /// The real dancers, in the order of their places.
    Dancers dancerList;
};

}  // namespace Modules
