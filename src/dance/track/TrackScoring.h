/// The combo, score and round scores of the track mode. The server works the same numbers out again.
///
/// A note is worth one unit, and a long note one for its head, each half beat held and its end. Every unit adds one to
/// the combo. A run of critical notes scores more until its first miss, and ends with a bonus for the units before it.
#pragma once

#include <optional>

#include "dance/DanceMessages.h"
#include "dance/Scoring.h"
#include "dance/track/TrackDanceEditorData.h"
#include "engine/base/Callback.h"

namespace Common {
struct Item_t_dance_tra;
}

namespace Modules {

/// The mode's row of the tables.
struct TrackScoreValues {
    explicit TrackScoreValues(const Item_t_dance_tra& row);

    uint32_t getComboRatio(uint32_t combo) const { return Scoring::RatioOfCombo(comboRatios, combo); }
    uint32_t BasePoint(eTrackChannelType channel) const;
    /// `combo` includes this unit.
    uint32_t UnitPoints(eTrackChannelType channel, eNoteJudgeLevel level, uint32_t combo, bool isCritical) const;

    std::vector<ComboRatio> comboRatios;
    Scoring::JudgeCoefficients judgeRatios;
    uint32_t singlePoint, doublePoint, longPoint, longDoublePoint, slidePoint;
    uint32_t critPoint, critNoteRatio, critSuccRatio;
};

/// The notes that go to the server in one round score.
struct TrackRoundMark {
    void CloseNote(const TrackNote& note, int32_t score, int32_t units, bool isMissCrit);

    /// From 1.
    int32_t RoundIndex = 0;
    int32_t RoundScore = 0;
    std::vector<RankInfo> sendList;
};

class TrackScoring {
public:
    /// `notes` are all the chart's, by `NoteNumb`. They must be scored in that order.
    TrackScoring(TrackScoreValues values, std::vector<TrackNotePtr> notes);

    /// Scores a note that is over.
    void CalculeNoteScore(int32_t noteIndex);
    /// Shows what a long note that is being played is about to earn, and scores nothing.
    void CalculeLongNoteHoldScore(int32_t noteIndex);
    /// For a dance that ends before its last note.
    void SendOpenMark();

    bool IsMissCrit() const { return isMissCrit; }
    bool IsCritUnbroken() const { return isOpenCrit && !isMissCrit; }

    // Of a perfect play.
    uint32_t TotalComboNum() const { return m_totalCombo; }
    int32_t TotalNoteScore() const { return totalNoteScore; }
    int32_t TotalRoundMarkCount() const { return totalRoundMarkCount; }

    Action<eNoteJudgeLevel> onJudged;
    Action<> onCritMissed;
    Action<const Network::GameMsg_C2S_SyncRoundScore&> onRoundScore;

private:
    void CalculateNoteTotalScore();
    const TrackNote* FindNote(int32_t noteIndex) const;
    bool EndsCriticalRun(const TrackNote& note) const;
    bool ClosesMark(const TrackNote& note) const;

    void FollowCriticalRun(const TrackNote& note);
    int32_t ScoreUnits(const TrackNote& note, int32_t units);
    void SendRoundResult(bool isCritEnd);
    /// `reached` decides the break, the level and the ratio.
    void AnnounceCombo(uint32_t reached);

    TrackScoreValues m_values;
    std::vector<TrackNotePtr> noteAllList;

    uint32_t currentCombo = 0;
    int32_t currentComboLevel = 0;
    int32_t currentTotalScore = 0;

    bool isOpenCrit = false;
    bool isMissCrit = false;
    int32_t currentCritCount = 0;

    std::optional<TrackRoundMark> currentRoundMark;
    int32_t roundMarkCount = 0;

    uint32_t m_totalCombo = 0;
    int32_t totalNoteScore = 0;
    int32_t totalRoundMarkCount = 0;
};

}  // namespace Modules
