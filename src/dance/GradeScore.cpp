/*
 * Works out the score that a grade needs in a song. `GradeScore` picks the song's totals for the
 * mode, checks the difficulty against them, and applies the percent that `GradePercent` decodes
 * from the mode's table. `SectionOf` and `TotalsOf` switch over the same four modes, so a new mode
 * needs a case in both; without one, the null that they return ends as a score of 0.
 */
#include "dance/GradeScore.h"

#include <algorithm>
#include <limits>

#include "core/utility/ConvertExcel.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_tra.h"
#include "data/tables/Config_t_dance_vos.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

using enum eDanceGradeLevel;

/// The section texts of one grade, or null for a grade without one.
template <class Row>
const std::string* Pick(eDanceGradeLevel level, const Row& row, const std::string Row::*s, const std::string Row::*a,
                        const std::string Row::*b, const std::string Row::*c, const std::string Row::*d) {
    // Each table names its columns differently, so member pointers let one switch serve all four
    // row types. The result points into `row` and copies nothing.
    switch (level) {
        case S: return &(row.*s);
        case A: return &(row.*a);
        case B: return &(row.*b);
        case C: return &(row.*c);
        case D: return &(row.*d);
        default: return nullptr;
    }
}

// Null has two causes, a mode without a table here or a grade outside S to D, and the caller
// cannot tell them apart.
const std::string* SectionOf(eDanceGradeLevel level, DanceModeType mode) {
    switch (mode) {
        case DanceModeType::VOS: {
            using Row = Common::Item_t_dance_vos;
            return Pick(level, Config_t_dance_vos::Instance()->First(), &Row::f_VSEvaluateSection,
                        &Row::f_VAEvaluateSection, &Row::f_VBEvaluateSection, &Row::f_VCEvaluateSection,
                        &Row::f_VDEvaluateSection);
        }
        case DanceModeType::Bubble: {
            using Row = Common::Item_t_dance_bubble;
            return Pick(level, Config_t_dance_bubble::Instance()->First(), &Row::f_SEvaluateSection,
                        &Row::f_AEvaluateSection, &Row::f_BEvaluateSection, &Row::f_CEvaluateSection,
                        &Row::f_DEvaluateSection);
        }
        case DanceModeType::Audition: {
            using Row = Common::Item_t_dance_au;
            return Pick(level, Config_t_dance_au::Instance()->First(), &Row::f_AUSEvaluateSection,
                        &Row::f_AUAEvaluateSection, &Row::f_AUBEvaluateSection, &Row::f_AUCEvaluateSection,
                        &Row::f_AUDEvaluateSection);
        }
        case DanceModeType::Track: {
            using Row = Common::Item_t_dance_tra;
            return Pick(level, Config_t_dance_tra::Instance()->First(), &Row::f_TrajectorySEvaluateSection,
                        &Row::f_TrajectoryAEvaluateSection, &Row::f_TrajectoryBEvaluateSection,
                        &Row::f_TrajectoryCEvaluateSection, &Row::f_TrajectoryDEvaluateSection);
        }
        default: return nullptr;
    }
}

// The list belongs to `song` and holds one total per difficulty, the first at index 0.
const std::vector<int32_t>* TotalsOf(DanceModeType mode, const MusicData& song) {
    switch (mode) {
        case DanceModeType::VOS: return &song.TotalScoreVos;
        case DanceModeType::Bubble: return &song.TotalScoreBubble;
        case DanceModeType::Audition: return &song.TotalScoreAudition;
        case DanceModeType::Track: return &song.TotalScoreTrack;
        default: return nullptr;
    }
}

}  // namespace

int32_t DecodePercent(std::string_view text) {
    const std::vector<int32_t> numbers = Utility::ConvertExcel::ParseIntArray(text);
    // Only the front number counts: both "80|100" and "|80" give 80.
    return numbers.empty() ? 0 : numbers.front();
}

int32_t GradePercent(eDanceGradeLevel level, DanceModeType mode) {
    const std::string* section = SectionOf(level, mode);
    return section ? DecodePercent(*section) : 0;
}

int32_t GradeScore(eDanceGradeLevel level, DanceModeType mode, uint32_t star, const MusicData& song) {
    const std::vector<int32_t>* totals = TotalsOf(mode, song);
    // An unlisted mode gives 0 silently, whereas a missing difficulty below is logged.
    if (!totals) return 0;
    // Zero is refused before `star - 1` could wrap around to a huge unsigned index. With three
    // totals, 1 to 3 pass and 4 is refused.
    if (star == 0 || star > totals->size()) {
        Log::Warning("Song {} has no total score for difficulty {} in mode {}", song.Name, star, EnumName(mode));
        return 0;
    }
    // The first factor is widened before multiplying: 85 percent of 30,000,000 passes through
    // 2,550,000,000, beyond 32 bits, and ends as 25,500,000. Dividing last keeps the precision: 85
    // percent of 1,001 is 85,085 / 100, so 850.
    const int64_t score = int64_t{GradePercent(level, mode)} * (*totals)[star - 1] / 100;
    // Clamping comes before the cast, so that an oversized score stops at the limit instead of
    // changing sign: 200 percent of 2,000,000,000 gives 2,147,483,647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Modules
