/*
 * Turns the judged notes of one dancer into a total, a combo and a grade. ModeRules::Of reads the
 * first row of the mode's table into one common shape, so that scoring need not know the table.
 * Record and Play both pass through Count, which moves the tallies, and Add, which moves the
 * total. Result reads the tallies afterwards and changes nothing.
 */
#include "sandbox/dance/Scorecard.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_tra.h"
#include "data/tables/Config_t_dance_vos.h"

namespace Sandbox {

using namespace Common;
using namespace Modules::Scoring;
using enum eNoteJudgeLevel;

namespace {

/// A section is written "from|to".
template <class... Sections>
std::array<uint32_t, 4> Floors(const Sections&... sections) {
    // Only the part before the bar is kept: "90|100" and "80|90" give 90 and 80. The array follows
    // the order of the arguments, so callers pass S first and C last.
    return {ParseOrZero<uint32_t>(Split(sections, '|').front())...};
}

// The single base score serves notes of every level, because Play clamps the level to the size of
// the list.
ModeRules TrackRules() {
    const auto& row = Config_t_dance_tra::Instance()->First();
    return {{row.f_TrajectoryPerfectCoefficient, row.f_TrajectoryGreateCoefficient, row.f_TrajectoryCoolCoefficient,
             row.f_TrajectoryBadCoefficient},
            Floors(row.f_TrajectorySEvaluateSection, row.f_TrajectoryAEvaluateSection, row.f_TrajectoryBEvaluateSection,
                   row.f_TrajectoryCEvaluateSection),
            Config_t_dance_tra::Instance()->ComboRank(),
            {row.f_LongBondBasisScoreGJ},
            row.f_TrajectoryBurstCoefficient};
}

ModeRules KeyRules() {
    const auto& row = Config_t_dance_vos::Instance()->First();
    return {
        {row.f_VOSPerfectCoefficient, row.f_VOSGreateCoefficient, row.f_VOSCoolCoefficient, row.f_VOSBadCoefficient},
        Floors(row.f_VSEvaluateSection, row.f_VAEvaluateSection, row.f_VBEvaluateSection, row.f_VCEvaluateSection),
        Config_t_dance_vos::Instance()->ComboRank(),
        {row.f_LongBondBasisScore},
        row.f_VOSBurstCoefficient};
}

ModeRules BubbleRules() {
    const auto& row = Config_t_dance_bubble::Instance()->First();
    return {{row.f_BubblePerfectCoefficient, row.f_BubbleGreateCoefficient, row.f_BubbleCoolCoefficient,
             row.f_BubbleBadCoefficient},
            Floors(row.f_SEvaluateSection, row.f_AEvaluateSection, row.f_BEvaluateSection, row.f_CEvaluateSection),
            Config_t_dance_bubble::Instance()->ComboRank(),
            {row.f_LongBondBasisScore},
            row.f_BubbleBurstCoefficient};
}

// The base scores here are a list by level. The closing true sets countsStreaks, which makes Play
// read the run of Perfects and the show time flag.
ModeRules ArrowRules() {
    const auto& row = Config_t_dance_au::Instance()->First();
    return {
        {row.f_AUPerfectCoefficient, row.f_AUGreateCoefficient, row.f_AUCoolCoefficient, row.f_AUBadCoefficient},
        Floors(row.f_AUSEvaluateSection, row.f_AUAEvaluateSection, row.f_AUBEvaluateSection, row.f_AUCEvaluateSection),
        Config_t_dance_au::Instance()->ComboRank(),
        Config_t_dance_au::Instance()->AuLevelScoreBasic(),
        row.f_AUShowTimeCoefficient,
        true};
}

}  // namespace

ModeRules ModeRules::Of(DanceModeType mode) {
    switch (mode) {
        case DanceModeType::Track: return TrackRules();
        case DanceModeType::Bubble: return BubbleRules();
        case DanceModeType::Audition: return ArrowRules();
        // A mode without a case of its own is scored by the key table.
        default: return KeyRules();
    }
}

void Scorecard::Record(const std::vector<RankInfo>& notes, int32_t points) {
    for (const RankInfo& note : notes) {
        // Ranks arrive as the judgement plus 1. The clamp keeps the index inside m_counts: rank 0
        // becomes level 0 instead of -1, and rank 9 becomes Perfect.
        Count(static_cast<eNoteJudgeLevel>(std::clamp(note.m_nRank - 1, 0, static_cast<int>(Perfect))));
    }
    // The points are the client's figure for the whole batch; the notes above move only the
    // tallies.
    Add(points);
}

void Scorecard::Play(const ModeRules& rules, const RankInfo& note, eNoteJudgeLevel level) {
    // Counting comes first, so the ratio below includes this note: the third hit in a row is
    // looked up with a combo of 3, a miss with 0.
    Count(level);
    // Levels start at 1 and the list at 0. With three scores, levels 0 and 1 take the first and
    // level 5 takes the third. The list must not be empty.
    const uint32_t base = rules.baseScores.at(std::clamp<size_t>(note.m_nNoteLevel, 1, rules.baseScores.size()) - 1);
    const uint32_t ratio =
        rules.countsStreaks ? RatioOfStreak(rules.comboSteps, m_streak) : RatioOfCombo(rules.comboSteps, m_combo);
    const bool hasBonus = rules.countsStreaks ? note.m_bShowTime : note.m_bBurst;
    Add(BurstPoints<int64_t>(rules.coefficients.Of(level), base, ratio,
                             hasBonus ? rules.bonusCoefficient : kPlainRatio));
}

/// A total stops at the largest that the messages can carry, however long the reports go on.
void Scorecard::Add(int64_t points) {
    // The sum is made in 64 bits, so it cannot wrap before the clamp. A negative sum ends at 0.
    m_total = static_cast<int32_t>(std::clamp<int64_t>(m_total + points, 0, std::numeric_limits<int32_t>::max()));
}

void Scorecard::Count(eNoteJudgeLevel level) {
    m_last = level;
    ++m_counts[static_cast<size_t>(level)];
    // Only a Miss breaks the combo, while anything below Perfect breaks the streak: Perfect,
    // Perfect, Great leaves a combo of 3 and a streak of 0.
    m_combo = level == Miss ? 0 : m_combo + 1;
    m_maxCombo = std::max(m_maxCombo, m_combo);
    m_streak = level == Perfect ? m_streak + 1 : 0;
}

/// 1 is S and 5 is D.
uint8_t Scorecard::Grade(const ModeRules& rules) const {
    uint32_t earned = 0;
    uint32_t notes = 0;
    for (const eNoteJudgeLevel level : {Miss, Bad, Cool, Great, Perfect}) {
        earned += CountOf(level) * rules.coefficients.Of(level);
        notes += CountOf(level);
    }
    // The division drops the fraction, and the 1 avoids dividing by zero before any note. With
    // coefficients of 100 and 50, three Perfects and one Cool earn 350 over 4 notes, which is 87.
    const uint32_t accuracy = earned / std::max(notes, 1u);
    // Each floor that is missed costs one grade. An accuracy of 87 against floors of 95, 85, 70
    // and 60 misses one, so the grade is 2.
    return static_cast<uint8_t>(
        1 + std::ranges::count_if(rules.gradeFloors, [&](uint32_t floor) { return accuracy < floor; }));
}

DancingResult Scorecard::Result(const ModeRules& rules) const {
    return {.m_nGrade = Grade(rules),
            .m_nScore = m_total,
            .m_nPerfect = CountOf(Perfect),
            .m_nGreat = CountOf(Great),
            .m_nCool = CountOf(Cool),
            .m_nBad = CountOf(Bad),
            .m_nMiss = CountOf(Miss),
            .m_nMaxCombo = m_maxCombo};
}

}  // namespace Sandbox
