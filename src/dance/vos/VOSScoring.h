/// The combo, score and round scores of the key-channel mode. The server works the same numbers out again.
///
/// A step is one judged unit: a single, double or slide note is one, and a long note has one for every slot from its
/// start to its end, both included. A critical stretch scores more until its first miss, and pays a bonus for the
/// critical steps hit before that when it ends.
#pragma once

#include <deque>
#include <optional>

#include "dance/DanceMessages.h"
#include "dance/Scoring.h"
#include "dance/vos/VOSNote.h"
#include "data/tables/Config_t_dance_vos.h"
#include "engine/base/Callback.h"

namespace Modules {

/// The steps between two sends.
struct VOSRound {
    void CloseNote(const VOSNote& note, int32_t score, eNoteJudgeLevel rank, bool isMissCrit);

    int32_t RoundIndex = 0;
    int32_t RoundScore = 0;
    std::vector<RankInfo> sendList;
    int32_t critScore = 0;
};

class VOSScoring {
public:
    /// `notes` are the prepared chart's playable ones.
    VOSScoring(const Item_t_dance_vos& row, std::vector<ComboRatio> comboRatios, const std::vector<VOSNotePtr>& notes);

    uint32_t getComboRatio(uint32_t combo) const { return Scoring::RatioOfCombo(comboRatios, combo); }
    uint32_t BasePoint(const VOSNote& note) const;
    /// Scores one step. `isLongEnd` sends the open round whatever the time; `sourceTime` is the frame's music time.
    void calcNoteScore(const VOSNote& note, eVOSChannel channel, eNoteJudgeLevel rank, bool isLongEnd,
                       float sourceTime);
    /// For a dance that ends with steps that are not yet sent.
    void SendOpenRound();

    /// Of a perfect play: steps, and score.
    uint32_t TotalComboNum() const { return m_totalComboNum; }
    int32_t TotalNoteScore() const { return totalNoteScore; }
    int32_t TotalScore() const { return totalScore; }
    uint32_t Combo() const { return combo_now; }
    uint32_t MaxCombo() const { return combo_max; }
    int32_t CalculateCount() const { return calculateCount; }
    bool IsOpenCrit() const { return isOpenCrit; }

    /// The judgement, for the dance's result.
    Action<eNoteJudgeLevel> onJudged;
    /// The window's effects for a step: its channel, its judgement, and whether a critical stretch is under way.
    Action<const VOSNote&, eVOSChannel, eNoteJudgeLevel, bool> onEffects;
    Action<const Network::GameMsg_C2S_SyncRoundScore&> onRoundScore;

private:
    void CalculateNoteTotalScore(const std::vector<VOSNotePtr>& notes);
    void SendRoundResult(uint16_t critCount);

    std::vector<ComboRatio> comboRatios;
    uint32_t singlePoint, doublePoint, longPoint, slidePoint;
    Scoring::JudgeCoefficients ratios;
    uint32_t critNoteRatio;
    /// For the burst bonus.
    Item_t_dance_vos vosConfig;

    int32_t totalScore = 0;
    int32_t totalNoteScore = 0;
    uint32_t m_totalComboNum = 0;
    uint32_t combo_now = 0;
    uint32_t combo_max = 0;
    int32_t currentComboLvl = 0;
    int64_t calcScore = 0;
    int32_t calculateCount = 0;
    uint16_t clickCritCount = 0;
    bool isMissCrit = false;
    bool isOpenCrit = false;
    float sendNoteTime = 0;
    std::deque<int32_t> criteEndPoint;
    std::optional<VOSRound> CurrRound;
};

}  // namespace Modules
