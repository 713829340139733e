/// What one dancer has scored in a round.
#pragma once

#include <array>

#include "dance/DanceRecords.h"
#include "dance/Scoring.h"

namespace Sandbox {

using Modules::eNoteJudgeLevel;

/// As much of a mode's table as the sandbox needs.
struct ModeRules {
    static ModeRules Of(Common::DanceModeType mode);

    Modules::Scoring::JudgeCoefficients coefficients;
    /// The accuracy in percent that earns each grade from S to C.
    std::array<uint32_t, 4> gradeFloors{};
    std::vector<Common::ComboRatio> comboSteps;
    /// By an arrow group's level. The other modes have one.
    std::vector<uint32_t> baseScores;
    /// In percent: a burst's, or show time's in the arrow mode.
    uint32_t bonusCoefficient = 0;
    /// The ratio follows the run of Perfects and not the combo.
    bool countsStreaks = false;
};

class Scorecard {
public:
    /// A client's own account of some notes.
    void Record(const std::vector<Common::RankInfo>& notes, int32_t points);
    /// Scores a note for a simulated dancer.
    void Play(const ModeRules& rules, const Common::RankInfo& note, eNoteJudgeLevel level);

    int32_t Total() const { return m_total; }
    uint16_t Combo() const { return m_combo; }
    /// As the messages number it: the judgement plus 1.
    uint8_t LastRank() const { return static_cast<uint8_t>(m_last) + 1; }
    /// All but the role and the place.
    Common::DancingResult Result(const ModeRules& rules) const;

private:
    void Count(eNoteJudgeLevel level);
    void Add(int64_t points);
    uint16_t CountOf(eNoteJudgeLevel level) const { return m_counts[static_cast<size_t>(level)]; }
    uint8_t Grade(const ModeRules& rules) const;

    int32_t m_total = 0;
    std::array<uint16_t, 5> m_counts{};
    eNoteJudgeLevel m_last = eNoteJudgeLevel::Miss;
    uint16_t m_combo = 0;
    uint16_t m_maxCombo = 0;
    uint32_t m_streak = 0;
};

}  // namespace Sandbox
