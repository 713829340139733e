/// What an arrow group is worth. The server works the same numbers out again.
#pragma once

#include "dance/Scoring.h"
#include "dance/audition/AuditionChart.h"

namespace Common {
struct Item_t_dance_au;
}

namespace Modules {

struct AuditionScoring {
    /// The two lists are the row's, parsed.
    static AuditionScoring Of(const Item_t_dance_au& row, std::vector<uint32_t> baseScores,
                              std::vector<ComboRatio> comboRatios);
    static AuditionScoring FromTable();

    /// `perfects` is the run of Perfects after this group. Throws for a level without a base score.
    int32_t Points(const AuditionGroup& group, eNoteJudgeLevel level, uint32_t perfects) const;
    /// With every group Perfect.
    int32_t FullScore(const AuditionGroups& groups) const;

    Scoring::JudgeCoefficients judgeLevelRatios;
    uint32_t showTimeCoefficient = 0;
    /// From level 1 on.
    std::vector<uint32_t> baseScores;
    std::vector<ComboRatio> comboRatios;
};

}  // namespace Modules
