/// The sample tables' combo and critical-run rules, written out apart from the game's scoring, so that a journey can
/// say what a played chart must score. The bubble and key-channel modes score alike; each says what a note is worth.
#pragma once

#include <cstdint>
#include <utility>

#include "dance/NoteTypes.h"

namespace Testing {

class ScoreSheet {
public:
    /// One judgement of a note worth `basePoints`.
    void Enter(int basePoints, bool isCritical, Modules::eNoteJudgeLevel level) {
        if (!isCritical) m_isRunMissed = false;
        if (level == Modules::eNoteJudgeLevel::Miss) {
            m_combo = 0;
            if (isCritical) m_isRunMissed = true;
            return;
        }
        constexpr int kPercent[] = {0, 30, 60, 80, 100};
        ++m_combo;
        const int ratio = m_combo > 100 ? 130 : m_combo > 60 ? 120 : m_combo > 30 ? 110 : m_combo > 10 ? 105 : 100;
        const int64_t points = int64_t{kPercent[static_cast<int>(level)]} * basePoints * ratio;
        if (isCritical && !m_isRunMissed) {
            total += static_cast<int>(points * 150 / 1000000);
            ++m_critHits;
        } else {
            total += static_cast<int>(points / 10000);
        }
    }

    /// A critical run is over: each of its hits before a miss earns a bonus.
    void EndRun() { total += 2000 * std::exchange(m_critHits, 0); }

    int total = 0;

private:
    int m_combo = 0;
    int m_critHits = 0;
    bool m_isRunMissed = false;
};

}  // namespace Testing
