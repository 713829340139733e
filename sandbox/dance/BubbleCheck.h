/// Works a bubble-mode round score out again from the judgements that it lists, as the game server does. The combo and
/// the critical hits carry over from one report of a dancer to the next.
#pragma once

#include "dance/DanceMessages.h"
#include "dance/Scoring.h"

namespace Common {
struct Item_t_dance_bubble;
}

namespace Sandbox {

class BubbleCheck {
public:
    /// From the bubble row of the tables.
    explicit BubbleCheck(const Common::Item_t_dance_bubble& row);

    /// What the report's score must be, its run bonus included.
    int32_t Score(const Modules::Network::GameMsg_C2S_SyncRoundScore& report);

private:
    Modules::Scoring::JudgeCoefficients m_coefficients;
    std::vector<Common::ComboRatio> m_steps;
    /// By channel: none, single, double, long, slide.
    std::array<uint32_t, 5> m_baseScores{};
    uint32_t m_burstCoefficient = 0;
    uint32_t m_burstScore = 0;
    uint32_t m_rewardCoefficient = 0;

    uint32_t m_combo = 0;
    /// Burst hits since the last run bonus.
    uint32_t m_hits = 0;
};

}  // namespace Sandbox
