/*
 * Turns finished notes into points, combo and round scores, and works out at construction what a
 * perfect play would earn. The first note after a sent mark opens a new one; the critical run is
 * followed, the earned units are scored one by one, and the mark is sent once a note closes it.
 * The perfect totals use the same UnitPoints and the same rules for closing marks, so a change
 * there moves both. A hold report only changes what is announced. Combo, run and mark carry over
 * from note to note, so a note scored twice or out of order spoils the results after it.
 */
#include "dance/track/TrackScoring.h"

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "data/tables/Config_t_dance_tra.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

constexpr float kMarkSeconds = 2;

// A remainder shorter than one interval is dropped: a long note of four intervals and a bit is
// worth 4 + 2 = 6 units.
int32_t FullUnits(const TrackNote& note) {
    constexpr int32_t kHeadAndEnd = 2;
    return note.IsLong() ? note.Duration / TrackNote::LongCalculateInterval + kHeadAndEnd : 1;
}

// The miss is tested first, because a long note with a missed head can still have isHitSecond set
// once it has run out. One let go early keeps its head and the steps counted so far: with
// LongNoteCenterCombo at 3 it earns 4 units.
int32_t EarnedUnits(const TrackNote& note) {
    if (note.judgeLevel == eNoteJudgeLevel::Miss) return 0;
    return note.IsLong() && !note.isHitSecond ? note.LongNoteCenterCombo + 1 : FullUnits(note);
}

bool IsCritical(const TrackNote& note) {
    return note.NoteType == eNoteType::Critical;
}

/// Sums wrap, as the server's do.
void AddPoints(int32_t& sum, uint32_t points) {
    // The sum is made unsigned because signed overflow is undefined. One point added to 2147483647
    // gives -2147483648, and a negative score handed in as points still adds up correctly.
    sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + points);
}

}  // namespace

TrackScoreValues::TrackScoreValues(const Item_t_dance_tra& row)
    : comboRatios(ParseComboSteps(row.f_TrajectoryComboNum, row.f_TrajectoryComboCoefficient)),
      judgeRatios{.perfect = row.f_TrajectoryPerfectCoefficient,
                  .great = row.f_TrajectoryGreateCoefficient,
                  .cool = row.f_TrajectoryCoolCoefficient,
                  .bad = row.f_TrajectoryBadCoefficient},
      singlePoint(row.f_SingleBaseScoreGJ),
      doublePoint(row.f_DoubleBondBasisScoreGJ),
      longPoint(row.f_LongBondBasisScoreGJ),
      longDoublePoint(row.f_DoubleLongBondBasisScoreGJ),
      slidePoint(row.f_SlipBondBasisScoreGJ),
      critPoint(row.f_TrajectoryBurstScore),
      critNoteRatio(row.f_TrajectoryBurstCoefficient),
      critSuccRatio(row.f_TrajectoryRewardCoefficient) {}

uint32_t TrackScoreValues::BasePoint(eTrackChannelType channel) const {
    switch (channel) {
        case eTrackChannelType::Both: return doublePoint;
        case eTrackChannelType::LongSingle: return longPoint;
        case eTrackChannelType::LongBoth: return longDoublePoint;
        case eTrackChannelType::Slider: return slidePoint;
        // A channel not named above scores as a single note.
        default: return singlePoint;
    }
}

uint32_t TrackScoreValues::UnitPoints(eTrackChannelType channel, eNoteJudgeLevel level, uint32_t combo,
                                      bool isCritical) const {
    const uint32_t coefficient = judgeRatios.Of(level);
    const uint32_t ratio = getComboRatio(combo);
    return isCritical ? Scoring::BurstPoints<uint32_t>(coefficient, BasePoint(channel), ratio, critNoteRatio)
                      : Scoring::NotePoints<uint32_t>(coefficient, BasePoint(channel), ratio);
}

// `isMissCrit` is the state of the run after this note was followed, so the critical note that
// breaks a run is already sent without m_bBurst, like the critical notes behind it.
void TrackRoundMark::CloseNote(const TrackNote& note, int32_t score, int32_t units, bool isMissCrit) {
    AddPoints(RoundScore, score);
    const bool isHeldToEnd = note.IsLong() && note.judgeLevel != eNoteJudgeLevel::Miss && note.isHitSecond;
    sendList.push_back({.m_nNodeType = static_cast<uint8_t>(note.Channel),
                        .m_nRank = static_cast<uint8_t>(static_cast<int>(note.judgeLevel) + 1),
                        .m_bBurst = IsCritical(note) && !isMissCrit,
                        .m_bShowTime = isHeldToEnd,
                        .m_nNoteLevel = static_cast<uint8_t>(units)});
}

TrackScoring::TrackScoring(TrackScoreValues values, std::vector<TrackNotePtr> notes)
    : m_values(std::move(values)), noteAllList(std::move(notes)) {
    // Needs the finished note list, because it looks ahead to the next note. With no notes its
    // loop does nothing, and ClosesMark does not ask an empty list for its front.
    CalculateNoteTotalScore();
}

void TrackScoring::CalculeNoteScore(int32_t noteIndex) {
    const TrackNote* note = FindNote(noteIndex);
    if (!note) return Log::Error("NoteNumb: {0} note find!!", noteIndex);
    if (!currentRoundMark) currentRoundMark = TrackRoundMark{.RoundIndex = ++roundMarkCount};
    onJudged(note->judgeLevel);

    // Must come before the scoring, which asks IsCritUnbroken whether the units still count as
    // critical.
    FollowCriticalRun(*note);
    const int32_t units = EarnedUnits(*note);
    const int32_t score = ScoreUnits(*note, units);
    AddPoints(currentTotalScore, score);
    currentRoundMark->CloseNote(*note, score, units, isMissCrit);
    // SendRoundResult clears isMissCrit at the end of a run, so the note has to be in the mark
    // before this.
    if (ClosesMark(*note)) SendRoundResult(EndsCriticalRun(*note));

    // Reset only after the scoring, so that a long note let go early still earns on the combo it
    // had: with a combo of 20 and 3 units it scores at 21, 22 and 23, and then the combo falls to
    // 0.
    if (note->judgeLevel == eNoteJudgeLevel::Miss || (note->IsLong() && !note->isHitSecond)) currentCombo = 0;
    AnnounceCombo(currentCombo);
}

// Announces the combo as if the note ended now, and leaves currentCombo alone so that
// CalculeNoteScore can count the units later. With a combo of 20, the head hit and two steps held,
// the level and the ratio are those of 23. An early release is announced as 0 at once.
void TrackScoring::CalculeLongNoteHoldScore(int32_t noteIndex) {
    const TrackNote* note = FindNote(noteIndex);
    if (!note) return Log::Error("CalculeLongNoteHoldScore NoteNumb: {0} note find!!", noteIndex);
    if (!note->IsLong()) return Log::Error("CalculeLongNoteHoldScore Note isNot LongNote NoteNumb: {0}", noteIndex);

    const bool hasLetGo = note->isJudgeSecond && !note->isHitSecond;
    const int32_t units = note->isHitSecond ? FullUnits(*note) : EarnedUnits(*note);
    AnnounceCombo(hasLetGo ? 0 : currentCombo + units);
}

void TrackScoring::SendOpenMark() {
    if (currentRoundMark) SendRoundResult(false);
}

void TrackScoring::CalculateNoteTotalScore() {
    int64_t critUnits = 0;
    for (const TrackNotePtr& note : noteAllList) {
        for (int32_t unit = 0; unit < FullUnits(*note); ++unit) {
            AddPoints(totalNoteScore,
                      m_values.UnitPoints(note->Channel, eNoteJudgeLevel::Perfect, ++m_totalCombo, IsCritical(*note)));
            if (IsCritical(*note)) ++critUnits;
        }
        if (EndsCriticalRun(*note)) {
            // The exchange restarts the count for the next run. The bonus is worked out in 64 bits
            // and only its low 32 are added.
            const int64_t bonus =
                Scoring::BurstBonus<int64_t>(m_values.critPoint, std::exchange(critUnits, 0), m_values.critSuccRatio);
            AddPoints(totalNoteScore, static_cast<uint32_t>(bonus));
        }
        if (ClosesMark(*note)) ++totalRoundMarkCount;
    }
}

const TrackNote* TrackScoring::FindNote(int32_t noteIndex) const {
    // Null also serves as the end of the chart when a caller asks for the note after the last one.
    return noteIndex >= 0 && noteIndex < std::ssize(noteAllList) ? noteAllList[noteIndex].get() : nullptr;
}

bool TrackScoring::EndsCriticalRun(const TrackNote& note) const {
    const TrackNote* next = FindNote(note.NoteNumb + 1);
    return IsCritical(note) && (!next || !IsCritical(*next));
}

/// The reference time is never renewed, so after the chart's first two seconds every note has a mark of its own.
bool TrackScoring::ClosesMark(const TrackNote& note) const {
    const TrackNote* next = FindNote(note.NoteNumb + 1);
    const float lastSendTime = noteAllList.front()->HideTime;
    // With the first note hiding at 10 s, a next note that hides at 11.5 s keeps the mark open and
    // one at 12 s closes it. The end of a run has to close it too, because the bonus is added to
    // the mark being sent.
    return !next || next->HideTime - lastSendTime >= kMarkSeconds || EndsCriticalRun(note);
}

void TrackScoring::FollowCriticalRun(const TrackNote& note) {
    if (IsCritical(note) && !isOpenCrit) {
        currentCritCount = 0;
        isOpenCrit = true;
        isMissCrit = false;
    }
    // onCritMissed runs at most once in a run, as IsCritUnbroken stays false after the first miss
    // until a new run opens. A critical long note let go early does not break the run, since it
    // keeps the level of its head.
    if (note.judgeLevel != eNoteJudgeLevel::Miss || !IsCritUnbroken()) return;
    isMissCrit = true;
    onCritMissed();
}

int32_t TrackScoring::ScoreUnits(const TrackNote& note, int32_t units) {
    int32_t score = 0;
    for (int32_t unit = 0; unit < units; ++unit) {
        AddPoints(score, m_values.UnitPoints(note.Channel, note.judgeLevel, ++currentCombo, IsCritUnbroken()));
    }
    // After a miss the count stands still at the units earned before it, which are what the bonus
    // is paid for.
    if (IsCritUnbroken()) currentCritCount += units;
    return score;
}

void TrackScoring::SendRoundResult(bool isCritEnd) {
    // A mark must be open, and both callers see to that. Taking it out leaves none, so the next
    // note opens one with the next RoundIndex.
    TrackRoundMark mark = *std::exchange(currentRoundMark, std::nullopt);
    if (isCritEnd) {
        const uint32_t critScore =
            Scoring::BurstBonus<uint32_t>(m_values.critPoint, currentCritCount, m_values.critSuccRatio);
        AddPoints(mark.RoundScore, critScore);
        AddPoints(currentTotalScore, critScore);
        isOpenCrit = isMissCrit = false;
    }

    onRoundScore(Network::GameMsg_C2S_SyncRoundScore::Of(static_cast<uint16_t>(mark.RoundIndex), mark.RoundScore,
                                                         isCritEnd, std::move(mark.sendList)));
    Events().FireNow(nullptr,
                     DanceSelfScoreChangeEventArgs::Create(currentTotalScore, totalNoteScore, mark.RoundIndex));
}

void TrackScoring::AnnounceCombo(uint32_t reached) {
    if (reached == 0) Events().FireNow(nullptr, DanceComboBreakEventArgs::Create());
    const int32_t level = Scoring::LevelOfCombo(m_values.comboRatios, reached);
    // The level is announced only when it changes, while the combo event below goes out on each
    // call.
    if (std::exchange(currentComboLevel, level) != level) {
        Events().FireNow(nullptr, DanceComboLevelChangeEventArgs::Create(level));
    }
    const float ratio = static_cast<float>(m_values.getComboRatio(reached)) / Scoring::kPlainRatio;
    Events().FireNow(nullptr, DanceComboChangeEventArgs::Create(currentCombo, ratio));
}

}  // namespace Modules
