/*
 * Copies a dance's record into a new object with its key frames in the beat order that
 * `BeatSchedule` relies on.
 */
#include "character/states/DanceAnimData.h"

#include <algorithm>

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {

namespace {

const AssetFormat kFormat = RecordFormat<DanceAnimData>(".beats");

}  // namespace

REFLECT(DanceAnimData);

std::shared_ptr<DanceAnimData> DanceAnimData::Clone() const {
    auto copy = std::make_shared<DanceAnimData>();
    copy->AnimName = AnimName;
    copy->BeatCount = BeatCount;
    copy->FrameCount = FrameCount;
    copy->KeyBeatFrames = KeyBeatFrames;
    copy->AnimClipGUID = AnimClipGUID;
    // Stable, so key frames on the same beat keep their order from the file.
    std::ranges::stable_sort(copy->KeyBeatFrames, {}, &KeyBeatFrame::Beat);
    return copy;
}

}  // namespace Modules
