/// A song's track of facial expressions. An ".emotion" file holds its fields as JSON.
#pragma once

#include <vector>

#include "character/face/FacialGroupType.h"
#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace Modules {

/// A ramp of an expression's weight.
struct DanceEmotionTransition {
    /// From its entry's key frame.
    int32_t BeginKeyFrame = 0;
    int32_t EndKeyFrame = 0;
    /// Percent.
    int32_t BeginValue = 0;
    int32_t EndValue = 0;
    FIELDS(BeginKeyFrame, EndKeyFrame, BeginValue, EndValue)

    // Seconds of music; worked out when a dance begins.
    float BeginTime = 0;
    float EndTime = 0;
};

struct DanceEmotionData {
    /// From the start of the music.
    int32_t KeyFrame = 0;
    FacialGroupType BlendShapes{};
    std::vector<DanceEmotionTransition> ListData;
    FIELDS(KeyFrame, BlendShapes, ListData)

    /// Of its latest ramp.
    float EndTime = 0;
};

class DanceEmotionConfig final : public Asset {
    REFLECTED(DanceEmotionConfig, Asset)

    static constexpr float OneKeyFrameTime = 0.0333f;

    std::string MusicName;
    std::vector<DanceEmotionData> ListData;
    FIELDS(MusicName, ListData)
};

}  // namespace Modules
