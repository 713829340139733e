/// The combo, score and round scores of the bubble mode. The server works the same numbers out again.
///
/// Each judgement adds one to the combo, a long note's press and its end each count as one. A critical run is a stretch
/// of critical notes in the chart: until its first miss its hits score with the burst coefficient, and the round score
/// that closes it pays a bonus for them.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>

#include "dance/DanceMessages.h"
#include "dance/Scoring.h"
#include "dance/bubble/BubbleNote.h"
#include "engine/base/Callback.h"

namespace Common {
struct Item_t_dance_bubble;
}

namespace Modules {

/// The mode's row of the tables.
struct BubbleScoreValues {
    explicit BubbleScoreValues(const Item_t_dance_bubble& row);

    uint32_t BasePoint(eNoteChannel channel) const;
    uint32_t Coefficient(eNoteJudgeLevel level) const;

    std::vector<ComboRatio> comboRatios;
    uint32_t singlePoint, doublePoint, longPoint, slidePoint;
    uint32_t critPoint;
    uint32_t badRatio, coolRatio, greatRatio, PerfectRatio;
    uint32_t critNoteRatio, critSuccRatio;
};

/// The judgements gathered since the last round score.
struct BubbleRound {
    void CloseNote(const BubbleNote& note, int32_t score, eNoteJudgeLevel rank, bool isMissCrit);
    /// Fills `SendMsg` and hands it on. `critCount` hits earn the run bonus, which lands in `critScore`.
    void SendRoundResult(uint16_t critCount, const BubbleScoreValues& values,
                         const Action<const Network::GameMsg_C2S_SyncRoundScore&>& send);
    /// Makes a fresh message, so that one still queued keeps its own values.
    void ClearMsg();

    int32_t Round = 0;
    int32_t RoundScore = 0;
    std::vector<RankInfo> sendList;
    int32_t critScore = 0;
    bool IsSendMsg = false;
    Network::GameMsg_C2S_SyncRoundScore SendMsg;
};

class BubbleScoring {
public:
    /// The notes of one critical run, by `NodeNumb`, and which of them have been closed. The key-channel mode has a
    /// critical run of its own, so this one lives here.
    class CriticalRound {
    public:
        // Spelled out: a nested class's member initializers are not known yet where the scoring holds one.
        CriticalRound() : criticalCount(0), addCount(0) {}

        void SetNote(int32_t index);
        /// Whether that has closed the run.
        bool CheckNote(int32_t index);
        bool IsEnd() const { return criticalCount != 0 && addCount == criticalCount; }

        std::map<int32_t, bool> noteDic;
        int32_t criticalCount;
        int32_t addCount;
    };

    /// `totalNote` is the chart, by `NodeNumb`; it must outlive the scoring.
    BubbleScoring(BubbleScoreValues values, std::span<const BubbleNote> totalNote);

    /// Finds the critical runs, and gives the moments of their super-challenge font, four beats before each run's
    /// first bubble. Seconds of music.
    std::deque<float> BuildCriticalRounds(float oneBeatTime, float musicEndTime);
    /// One judgement; `noteEnd` is false only for the press of a long note. `sourceTime` is this frame's music time.
    void calcNoteScore(const BubbleNote& note, eNoteJudgeLevel rank, bool noteEnd, float sourceTime);
    /// Sends what is gathered, as when the dance ends before its last note is scored.
    void SendOpenRound(float sourceTime);

    uint32_t getComboRatio(uint32_t _combo) const { return Scoring::RatioOfCombo(m_values.comboRatios, _combo); }
    int32_t ComboLevel(uint32_t combo) const { return Scoring::LevelOfCombo(m_values.comboRatios, combo); }
    bool IsMissCrit() const { return isMissCrit; }
    int64_t TotalScore() const { return totalScore; }
    int32_t TotalNoteScore() const { return totalNoteScore; }
    uint32_t TotalComboNum() const { return m_totalComboNum; }
    uint32_t MaxCombo() const { return combo_max; }

    Action<eNoteJudgeLevel> onJudged;
    /// The first miss of a run.
    Action<> onCritMissed;
    Action<const Network::GameMsg_C2S_SyncRoundScore&> onRoundScore;

private:
    void CalculateNoteTotalScore();
    bool IsLastNote(const BubbleNote& note) const;
    bool IsNextCritical(const BubbleNote& note) const;
    int64_t ScoreHit(const BubbleNote& note, eNoteJudgeLevel rank);
    void ScoreMiss(const BubbleNote& note);
    void Send(float sourceTime, bool isComplete);

    BubbleScoreValues m_values;
    std::span<const BubbleNote> totalNote;

    uint32_t combo_now = 0;
    int32_t currentComboLvl = 0;
    uint32_t combo_max = 0;
    int64_t totalScore = 0;
    int32_t totalNoteScore = 0;
    uint32_t m_totalComboNum = 0;

    std::optional<BubbleRound> CurrRound;
    int32_t calculateCount = 0;
    float sendNoteTime = 0;

    std::deque<CriticalRound> criticalRounds;
    std::optional<CriticalRound> currentCritRound;
    bool isOpenCrit = false;
    bool isMissCrit = false;
    uint16_t clickCritCount = 0;
};

}  // namespace Modules
