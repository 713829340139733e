/*
 * Looks up percentages and levels in a mode's combo steps, which must ascend by `combo`.
 * `RatioOfCombo` and `LevelOfCombo` share one strict count of passed steps, while `RatioOfStreak`
 * also counts a step that is just reached.
 */
#include "dance/Scoring.h"

#include <algorithm>

namespace Modules::Scoring {
namespace {

// With steps at 10 and 20, a combo of 10 has passed none and 11 has passed one.
size_t StepsPassed(std::span<const ComboRatio> steps, uint32_t combo) {
    return std::ranges::find_if(steps, [&](const ComboRatio& step) { return step.combo >= combo; }) - steps.begin();
}

}  // namespace

uint32_t JudgeCoefficients::Of(eNoteJudgeLevel level) const {
    switch (level) {
        case eNoteJudgeLevel::Perfect: return perfect;
        case eNoteJudgeLevel::Great: return great;
        case eNoteJudgeLevel::Cool: return cool;
        case eNoteJudgeLevel::Bad: return bad;
        default: return 0;
    }
}

uint32_t RatioOfCombo(std::span<const ComboRatio> steps, uint32_t combo) {
    const size_t passed = StepsPassed(steps, combo);
    return passed == 0 ? kPlainRatio : steps[passed - 1].ratio;
}

int32_t LevelOfCombo(std::span<const ComboRatio> steps, uint32_t combo) {
    // No step passed and one step passed both give 0.
    return std::max(static_cast<int32_t>(StepsPassed(steps, combo)) - 1, 0);
}

uint32_t RatioOfStreak(std::span<const ComboRatio> steps, uint32_t perfects) {
    uint32_t ratio = steps.empty() ? kPlainRatio : steps.front().ratio;
    for (const ComboRatio& step : steps) {
        if (step.combo <= perfects) ratio = step.ratio;
    }
    return ratio;
}

}  // namespace Modules::Scoring
