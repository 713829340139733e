/// Which frames of a dance clip fall on which beats. A ".beats" file holds the fields as JSON.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace Modules {

struct KeyBeatFrame {
    /// From 1, within the clip.
    int32_t Beat = 0;
    int32_t Frame = 0;
    FIELDS(Beat, Frame)
};

class DanceAnimData final : public Asset {
    REFLECTED(DanceAnimData, Asset)

    static constexpr float kFramesPerSecond = 30;

    /// A copy whose key frames are sorted by beat, as dancing needs them.
    std::shared_ptr<DanceAnimData> Clone() const;

    std::string AnimName;
    int32_t BeatCount = 0;
    int32_t FrameCount = 0;
    std::vector<KeyBeatFrame> KeyBeatFrames;
    std::string AnimClipGUID;
    FIELDS(AnimName, BeatCount, FrameCount, KeyBeatFrames, AnimClipGUID)
};

}  // namespace Modules
