/*
 * Gathers a table row's coefficients and parsed lists into one value, from which Points prices a
 * single judged group and FullScore adds up a whole chart.
 */
#include "dance/audition/AuditionScoring.h"

#include "data/tables/Config_t_dance_au.h"

namespace Modules {

AuditionScoring AuditionScoring::Of(const Item_t_dance_au& row, std::vector<uint32_t> baseScores,
                                    std::vector<ComboRatio> comboRatios) {
    return {{row.f_AUPerfectCoefficient, row.f_AUGreateCoefficient, row.f_AUCoolCoefficient, row.f_AUBadCoefficient},
            row.f_AUShowTimeCoefficient,
            std::move(baseScores),
            std::move(comboRatios)};
}

AuditionScoring AuditionScoring::FromTable() {
    const auto table = Config_t_dance_au::Instance();
    return Of(table->First(), table->AuLevelScoreBasic(), table->ComboRank());
}

int32_t AuditionScoring::Points(const AuditionGroup& group, eNoteJudgeLevel level, uint32_t perfects) const {
    const uint32_t coefficient = judgeLevelRatios.Of(level);
    // Levels count from 1 and the list from 0, so level 3 reads baseScores[2]; level 0 wraps round
    // to a huge index, which at() rejects with an exception.
    const uint32_t base = baseScores.at(static_cast<size_t>(group.levelState) - 1);
    const uint32_t ratio = Scoring::RatioOfStreak(comboRatios, perfects);
    return static_cast<int32_t>(group.isShowTime
                                    ? Scoring::BurstPoints<uint64_t>(coefficient, base, ratio, showTimeCoefficient)
                                    : Scoring::NotePoints<uint64_t>(coefficient, base, ratio));
}

int32_t AuditionScoring::FullScore(const AuditionGroups& groups) const {
    int64_t total = 0;
    uint32_t perfects = 0;
    // The run is raised before the call, so a chart of three groups is scored with runs of 1, 2
    // and 3.
    for (const auto& group : groups) total += Points(*group, eNoteJudgeLevel::Perfect, ++perfects);
    return static_cast<int32_t>(total);
}

}  // namespace Modules
