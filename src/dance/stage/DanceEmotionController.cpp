/*
 * Turns a track of key-framed weight ramps into facial weights for one dancer. `BeginEmotion`
 * copies and sorts the entries and works out their times in seconds; `Update` then starts entries
 * as the clock reaches them, applies the running ones and drops those whose last ramp is over.
 * `m_started` only moves forward between two calls of `BeginEmotion`, so a clock that is set back
 * does not replay entries.
 */
#include "dance/stage/DanceEmotionController.h"

#include <algorithm>

#include "character/GeneralCharacterData.h"
#include "character/Player.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Modules {
namespace {

constexpr float kFull = 100;

float SecondsOf(int32_t keyFrames) {
    return static_cast<float>(keyFrames) * DanceEmotionConfig::OneKeyFrameTime;
}

void WorkOutTimes(DanceEmotionData& entry) {
    // Starts from zero because the loop only raises it; the ramps may come in any order. With an
    // entry at key frame 300, a ramp over frames 0 to 30 runs from 9.99 to about 10.99 seconds.
    entry.EndTime = 0;
    for (DanceEmotionTransition& ramp : entry.ListData) {
        ramp.BeginTime = SecondsOf(entry.KeyFrame) + SecondsOf(ramp.BeginKeyFrame);
        ramp.EndTime = SecondsOf(entry.KeyFrame) + SecondsOf(ramp.EndKeyFrame);
        entry.EndTime = std::max(entry.EndTime, ramp.EndTime);
    }
}

float WeightAt(const DanceEmotionTransition& ramp, float time) {
    const float length = ramp.EndTime - ramp.BeginTime;
    // A ramp without length goes straight to its end value, which avoids dividing by zero. From 20
    // to 80 percent over 2 seconds, half a second in gives a share of 0.25 and a weight of 35.
    const float share = length > 0 ? (time - ramp.BeginTime) / length : 1;
    return std::lerp(static_cast<float>(ramp.BeginValue), static_cast<float>(ramp.EndValue), share);
}

}  // namespace

void DanceEmotionController::BeginEmotion(Player& dancer, std::span<const DanceEmotionData> entries) {
    character = dancer;
    defaultEyeUp = dancer.GetDefaultFacialValue(FacialGroupType::UpEyelidRotate) * kFull;
    defaultEyeDown = dancer.GetDefaultFacialValue(FacialGroupType::DownEyelidRotate) * kFull;
    // The song's expressions then take no memory.
    if (dancer.FaceSMR()) dancer.FaceSMR()->ReserveBlendShapeWeights();

    emotionDatas.assign(entries.begin(), entries.end());
    // `Update` stops at the first entry that is not due, so it relies on this order. It also keeps
    // pointers into the vector, which must not change until the next start.
    std::ranges::stable_sort(emotionDatas, {}, &DanceEmotionData::KeyFrame);
    std::ranges::for_each(emotionDatas, WorkOutTimes);
    m_started = 0;
    executedList.clear();
    executedList.reserve(emotionDatas.size());
}

void DanceEmotionController::Update(float time) {
    while (m_started < emotionDatas.size() && time >= SecondsOf(emotionDatas[m_started].KeyFrame)) {
        executedList.push_back(&emotionDatas[m_started++]);
    }
    // Ended entries are shown once more before they are erased, since `Show` is what sets their
    // expression back to 0. An entry that began and ended between two updates passes through here
    // too.
    for (const DanceEmotionData* entry : executedList) Show(*entry, time);
    std::erase_if(executedList, [&](const DanceEmotionData* entry) { return time >= entry->EndTime; });
}

void DanceEmotionController::Show(const DanceEmotionData& entry, float time) {
    if (time >= entry.EndTime) return SetWeight(entry.BlendShapes, 0);
    for (const DanceEmotionTransition& ramp : entry.ListData) {
        // In a gap between two ramps nothing is set, so the last weight stays. Where ramps
        // overlap, the later one in the list wins.
        if (ramp.BeginTime <= time && time <= ramp.EndTime) SetWeight(entry.BlendShapes, WeightAt(ramp, time));
    }
}

void DanceEmotionController::SetWeight(FacialGroupType expression, float percent) {
    if (!character || !character->FaceSMR()) return;
    SkinnedMeshRenderer& face = *character->FaceSMR();
    if (expression != FacialGroupType::BiYan) {
        return GeneralCharacterData::ChangeEmotionBone(face, expression, percent / kFull);
    }

    // The eyes shut with the eyelid sliders, and never open wider than the avatar's own.
    const float open = kFull - percent;
    // With the avatar's own upper lid at 80, a weight of 10 leaves 90 open and the lid keeps its
    // 0.8; a weight of 50 brings it down to 0.5.
    GeneralCharacterData::ChangeFacialBone(face, FacialGroupType::UpEyelidRotate, std::min(defaultEyeUp, open) / kFull);
    GeneralCharacterData::ChangeFacialBone(face, FacialGroupType::DownEyelidRotate,
                                           std::min(defaultEyeDown, open) / kFull);
}

}  // namespace Modules
