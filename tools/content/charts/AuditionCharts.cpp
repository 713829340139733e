// The arrow mode makes its arrows as it loads. A song only says where its bars begin, and what they are worth.

#include <nlohmann/json.hpp>

#include "dance/audition/AuditionScoring.h"
#include "data/tables/Config_t_dance_au.h"
#include "engine/reflect/ReadJson.h"
#include "tools/content/charts/Song.h"

namespace Content::Charts {
namespace {

using namespace Modules;

/// The bands play no part in the full score.
constexpr std::array<float, 8> kAnyBands{};

AuditionScoring ReadScoring(Job& job) {
    Item_t_dance_au row;
    ReadJson(RefTo(row), job.Yaml("tables/dance.yaml")["dance_au"].ToJson());
    return AuditionScoring::Of(row, Cells::NumbersUntilMalformed<uint32_t>(row.f_AUBaseScore, "f_AUBaseScore:"),
                               ParseStreakSteps(row.f_AUContinuationPerfect));
}

void AddArrows(Song& song) {
    // The song's first bar is the lead-in.
    const double barSeconds = song.rhythm.score.Seconds(Sound::kBeatsPerBar);
    song.data.AuFirstBeatTime = song.data.FirstBeatTime + static_cast<int32_t>(std::lround(barSeconds * 1000));

    const AuditionScoring scoring = ReadScoring(song.job);
    // Songs are built side by side, and the arrows' directions do not count towards the score.
    Engine::Random arrows(0);
    for (const DanceDifficultyLevel difficulty : kDifficulties) {
        const AuditionChart chart(song.data, difficulty, kAnyBands, arrows);
        song.data.TotalScoreAudition.push_back(scoring.FullScore(chart.totalGroup));
    }
}

const ChartRegistration kCharts(AddArrows);

}  // namespace
}  // namespace Content::Charts
