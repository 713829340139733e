/*
 * Recomputes a bubble-mode score from the judgements in a report. The constructor copies
 * coefficients, combo steps and base scores from a table row, and Score then walks the ranks in
 * order. Combo and burst hits persist between calls, so the reports of one dancer must go through
 * one object, once each and in order.
 */
#include "sandbox/dance/BubbleCheck.h"

#include <algorithm>
#include <limits>

#include "data/tables/Config_t_dance_bubble.h"

namespace Sandbox {

using namespace Modules::Scoring;

namespace {

/// As the messages number it: the judgement plus 1.
constexpr uint8_t kMissRank = 1;

}  // namespace

BubbleCheck::BubbleCheck(const Common::Item_t_dance_bubble& row) {
    m_coefficients = {row.f_BubblePerfectCoefficient, row.f_BubbleGreateCoefficient, row.f_BubbleCoolCoefficient,
                      row.f_BubbleBadCoefficient};
    m_steps = Common::ParseComboSteps(row.f_BubbleComboNum, row.f_BubbleComboCoefficient);
    // Indexed by m_nNodeType. The single score stands twice, so type 0 is worth the same as type
    // 1.
    m_baseScores = {row.f_SingleBaseScore, row.f_SingleBaseScore, row.f_DoubleBondBasisScore, row.f_LongBondBasisScore,
                    row.f_SlipBondBasisScore};
    m_burstCoefficient = row.f_BubbleBurstCoefficient;
    m_burstScore = row.f_BubbleBurstScore;
    m_rewardCoefficient = row.f_BubbleRewardCoefficient;
}

int32_t BubbleCheck::Score(const Modules::Network::GameMsg_C2S_SyncRoundScore& report) {
    int64_t total = 0;
    for (const Common::RankInfo& rank : report.m_vectRanks) {
        // Rank 0 counts as a miss too, which keeps the subtraction below from going negative.
        // Ranks 5, 5, 1, 3 take the combo through 1, 2, 0, 1.
        if (rank.m_nRank <= kMissRank) {
            m_combo = 0;
            continue;
        }
        ++m_combo;
        const auto level = static_cast<Modules::eNoteJudgeLevel>(std::min<int>(rank.m_nRank - 1, 4));
        // A level below Bad cannot be sent for a hit, and counts as Bad.
        const uint32_t coefficient = m_coefficients.Of(level);
        // A node type past the table scores as a single note, so at() cannot throw.
        const uint32_t base = m_baseScores.at(rank.m_nNodeType < m_baseScores.size() ? rank.m_nNodeType : 1);
        const uint32_t ratio = RatioOfCombo(m_steps, m_combo);
        if (rank.m_bBurst) {
            ++m_hits;
            total += BurstPoints<int64_t>(coefficient, base, ratio, m_burstCoefficient);
        } else {
            total += NotePoints<int64_t>(coefficient, base, ratio);
        }
    }
    // Comes after the loop, so burst hits of this same report count towards the bonus. A miss
    // resets the combo but not these hits.
    if (report.m_bEndBurst) {
        total += BurstBonus<int64_t>(m_burstScore, m_hits, m_rewardCoefficient);
        m_hits = 0;
    }
    // As large as a score can be sent, however many hits a run claims.
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

}  // namespace Sandbox
