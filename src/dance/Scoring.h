/// The scoring rules that the modes share. The server works the same numbers out again, so widths and rounding matter:
/// `Width` is `uint32_t` for the track mode, whose products wrap, and 64 bits wide for the others.
#pragma once

#include <span>

#include "dance/NoteTypes.h"
#include "data/ComboRatio.h"

namespace Modules::Scoring {

inline constexpr uint32_t kPlainRatio = 100;

/// Percentages from a mode's table.
struct JudgeCoefficients {
    /// 0 for a miss.
    uint32_t Of(eNoteJudgeLevel level) const;

    uint32_t perfect = 0;
    uint32_t great = 0;
    uint32_t cool = 0;
    uint32_t bad = 0;
};

/// The percentage of the last step that the combo has passed; merely reaching one is not enough.
uint32_t RatioOfCombo(std::span<const ComboRatio> steps, uint32_t combo);
/// The index of that step, and 0 before the first.
int32_t LevelOfCombo(std::span<const ComboRatio> steps, uint32_t combo);
/// The arrow mode's rule: the last step that the run of Perfects has reached, or else the first.
uint32_t RatioOfStreak(std::span<const ComboRatio> steps, uint32_t perfects);

/// `ratio` is that of the combo after this note.
template <class Width>
constexpr Width NotePoints(uint32_t coefficient, uint32_t baseScore, uint32_t ratio) {
    return Width{coefficient} * baseScore * ratio / 10'000;
}

/// For a note of an unbroken burst, or an arrow group in show time.
template <class Width>
constexpr Width BurstPoints(uint32_t coefficient, uint32_t baseScore, uint32_t ratio, uint32_t burstCoefficient) {
    return Width{coefficient} * baseScore * ratio * burstCoefficient / 1'000'000;
}

/// For completing a burst.
template <class Width>
constexpr Width BurstBonus(uint32_t burstScore, uint32_t hits, uint32_t rewardCoefficient) {
    return Width{burstScore} * hits * rewardCoefficient / 100;
}

}  // namespace Modules::Scoring
