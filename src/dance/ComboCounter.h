/// The player's combo in the track, key-channel and bubble modes, and the events that tell the windows of it.
#pragma once

#include <vector>

#include "dance/Scoring.h"

namespace Modules {

class ComboCounter {
public:
    ComboCounter() = default;
    explicit ComboCounter(std::vector<ComboRatio> steps) : m_steps(std::move(steps)) {}

    void Add(uint32_t hits = 1) { m_combo += hits; }
    void Break() { m_combo = 0; }
    /// A miss breaks the combo, and anything else adds one.
    void Count(eNoteJudgeLevel level) { level == eNoteJudgeLevel::Miss ? Break() : Add(); }

    uint32_t Combo() const { return m_combo; }
    /// Percent.
    uint32_t Ratio() const { return Scoring::RatioOfCombo(m_steps, m_combo); }
    int32_t Level() const { return Scoring::LevelOfCombo(m_steps, m_combo); }

    /// Fires the combo's event at once.
    void AnnounceCombo() const;

private:
    std::vector<ComboRatio> m_steps;
    uint32_t m_combo = 0;
};

}  // namespace Modules
