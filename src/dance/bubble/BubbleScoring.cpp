/*
 * Turns each judgement into combo, points and a round message, and works out beforehand what an
 * all-Perfect play would earn. BuildCriticalRounds comes first: it splits the chart into runs of
 * critical notes, queues them and totals the chart. calcNoteScore then scores a judgement, adds it
 * to the open round and closes the note in the current run. Send empties the round once a second
 * has passed, the chart ends or the run is complete; only a complete run pays its bonus and brings
 * up the next. isOpenCrit and isMissCrit carry a run's state from one judgement to the next.
 */
#include "dance/bubble/BubbleScoring.h"

#include <algorithm>

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "data/tables/Config_t_dance_bubble.h"

namespace Modules {
namespace {

using enum eNoteJudgeLevel;

/// The judgements go to the server at least this often, in seconds of music.
constexpr float kSendSeconds = 1;
/// The super-challenge font comes this many beats before a run's first bubble.
constexpr float kChallengeBeats = 4;
/// The round number sent is the count of judgements plus this.
constexpr int32_t kRoundOffset = 2;

// CalculateNoteTotalScore skips these two types: they add neither points nor combo to the chart's
// totals.
bool IsScored(const BubbleNote& note) {
    return note.Type != eNoteType::Rest && note.Type != eNoteType::Showtime;
}

int PartsOf(const BubbleNote& note) {
    return note.Channel == eNoteChannel::Long ? 2 : 1;
}

}  // namespace

// Pairs the table's columns with the scoring's terms: the burst columns fill the critical fields,
// and the reward coefficient becomes critSuccRatio, which goes into a run's closing bonus.
BubbleScoreValues::BubbleScoreValues(const Item_t_dance_bubble& row)
    : comboRatios(ParseComboSteps(row.f_BubbleComboNum, row.f_BubbleComboCoefficient)),
      singlePoint(row.f_SingleBaseScore),
      doublePoint(row.f_DoubleBondBasisScore),
      longPoint(row.f_LongBondBasisScore),
      slidePoint(row.f_SlipBondBasisScore),
      critPoint(row.f_BubbleBurstScore),
      badRatio(row.f_BubbleBadCoefficient),
      coolRatio(row.f_BubbleCoolCoefficient),
      greatRatio(row.f_BubbleGreateCoefficient),
      PerfectRatio(row.f_BubblePerfectCoefficient),
      critNoteRatio(row.f_BubbleBurstCoefficient),
      critSuccRatio(row.f_BubbleRewardCoefficient) {}

// A channel without a case of its own scores as a single note.
uint32_t BubbleScoreValues::BasePoint(eNoteChannel channel) const {
    switch (channel) {
        case eNoteChannel::Slide: return slidePoint;
        case eNoteChannel::Long: return longPoint;
        case eNoteChannel::Double: return doublePoint;
        default: return singlePoint;
    }
}

/// A miss earns nothing anyway, so it may take the `Bad` coefficient as any other level does.
uint32_t BubbleScoreValues::Coefficient(eNoteJudgeLevel level) const {
    switch (level) {
        case Perfect: return PerfectRatio;
        case Great: return greatRatio;
        case Cool: return coolRatio;
        default: return badRatio;
    }
}

// ---- Critical runs

void BubbleScoring::CriticalRound::SetNote(int32_t index) {
    // A number already in the run is not counted again, so criticalCount stays equal to the size
    // of the map.
    if (noteDic.try_emplace(index, false).second) ++criticalCount;
}

bool BubbleScoring::CriticalRound::CheckNote(int32_t index) {
    // A note outside this run leaves the count alone, so calcNoteScore can pass in ordinary notes
    // as well.
    const auto found = noteDic.find(index);
    if (found != noteDic.end()) {
        found->second = true;
        ++addCount;
    }
    return addCount == criticalCount;
}

// ---- Round scores

void BubbleRound::CloseNote(const BubbleNote& note, int32_t score, eNoteJudgeLevel rank, bool isMissCrit) {
    RoundScore += score;
    // The rank goes out one above the enum's value. calcNoteScore has already recorded a miss on
    // this very note, so the critical note that breaks a run goes out without the burst flag.
    sendList.push_back({.m_nNodeType = static_cast<uint8_t>(note.Channel),
                        .m_nRank = static_cast<uint8_t>(static_cast<int>(rank) + 1),
                        .m_bBurst = note.IsCritical() && !isMissCrit});
}

void BubbleRound::ClearMsg() {
    SendMsg = {};
}

void BubbleRound::SendRoundResult(uint16_t critCount, const BubbleScoreValues& values,
                                  const Action<const Network::GameMsg_C2S_SyncRoundScore&>& send) {
    IsSendMsg = true;
    ClearMsg();
    SendMsg.m_nRound = static_cast<uint16_t>(Round);
    SendMsg.m_nScore = RoundScore;
    SendMsg.m_vectRanks = sendList;
    // A finished run without a single burst hit arrives with a count of zero, so it sets no end
    // flag and earns no bonus.
    SendMsg.m_bEndBurst = critCount != 0;
    if (critCount != 0) {
        critScore =
            static_cast<int32_t>(Scoring::BurstBonus<uint64_t>(values.critPoint, critCount, values.critSuccRatio));
        // RoundScore stays without the bonus; Send reads critScore and adds it to the running
        // total itself.
        SendMsg.m_nScore += critScore;
    }
    send(SendMsg);
}

// ---- Scoring

BubbleScoring::BubbleScoring(BubbleScoreValues values, std::span<const BubbleNote> notes)
    : m_values(std::move(values)), totalNote(notes) {}

std::deque<float> BubbleScoring::BuildCriticalRounds(float oneBeatTime, float musicEndTime) {
    std::deque<float> challengeTimePoint;
    std::optional<CriticalRound> open;
    int32_t counter = 0;
    for (const BubbleNote& note : totalNote) {
        if (!note.IsCritical()) continue;
        if (!open) open.emplace();
        open->SetNote(note.NodeNumb);
        // Only a run's first note gets a moment. With a beat of 0.5 s and a bubble shown at 10 s,
        // that is 10 - 4 * 0.5 = 8 s; a bubble shown at 1 s would give -1 and is held at 0.
        if (counter == 0) {
            challengeTimePoint.push_back(
                std::clamp(note.DisplayTime - kChallengeBeats * oneBeatTime, 0.f, std::max(musicEndTime, 0.f)));
        }
        // A run ends with the chart or before a note that is not critical; the exchange queues it
        // and leaves open empty for the next.
        if (IsLastNote(note) || !IsNextCritical(note)) {
            criticalRounds.push_back(*std::exchange(open, std::nullopt));
            counter = 0;
        } else {
            ++counter;
        }
    }

    // The first run must be in place before the first judgement, since calcNoteScore closes notes
    // in currentCritRound alone.
    if (!criticalRounds.empty()) {
        currentCritRound = criticalRounds.front();
        criticalRounds.pop_front();
    }
    CalculateNoteTotalScore();
    return challengeTimePoint;
}

bool BubbleScoring::IsLastNote(const BubbleNote& note) const {
    // NodeNumb serves as the index into the chart, so the notes have to be numbered from zero in
    // chart order.
    return note.NodeNumb + 1 >= std::ssize(totalNote);
}

bool BubbleScoring::IsNextCritical(const BubbleNote& note) const {
    return !IsLastNote(note) && totalNote[note.NodeNumb + 1].IsCritical();
}

void BubbleScoring::calcNoteScore(const BubbleNote& note, eNoteJudgeLevel rank, bool noteEnd, float sourceTime) {
    // A note outside a run wipes the miss, and the first critical note after it opens the next run
    // unmissed.
    if (!note.IsCritical()) {
        isOpenCrit = isMissCrit = false;
    } else if (!isOpenCrit) {
        isOpenCrit = true;
        isMissCrit = false;
    }

    ++calculateCount;
    onJudged(rank);
    const int64_t score = rank == Miss ? 0 : ScoreHit(note, rank);
    if (rank == Miss) ScoreMiss(note);

    // The press of a long note does not close it, so a run that ends on a long note is complete
    // only at that note's end.
    if (noteEnd && currentCritRound) currentCritRound->CheckNote(note.NodeNumb);
    if (!CurrRound) CurrRound.emplace();
    CurrRound->CloseNote(note, static_cast<int32_t>(score), rank, isMissCrit);

    const bool isComplete = currentCritRound && currentCritRound->IsEnd();
    // The gap has to exceed one second: after a send at 10.0, a judgement at 11.0 waits and one at
    // 11.1 sends. This is looked at only when a judgement comes, so a pause sends nothing by
    // itself.
    const bool isDue = sourceTime - sendNoteTime > kSendSeconds;
    if (isDue || (noteEnd && IsLastNote(note)) || isComplete) Send(sourceTime, isComplete);
}

int64_t BubbleScoring::ScoreHit(const BubbleNote& note, eNoteJudgeLevel rank) {
    ++combo_now;
    combo_max = std::max(combo_max, combo_now);
    // The ratio is read after the combo has grown, so the first hit scores with the ratio of combo
    // 1; CalculateNoteTotalScore counts the same way.
    const uint32_t ratio = getComboRatio(combo_now);
    const uint32_t base = m_values.BasePoint(note.Channel);
    const uint32_t coefficient = m_values.Coefficient(rank);

    int64_t score = 0;
    if (note.IsCritical() && !isMissCrit) {
        score = Scoring::BurstPoints<int64_t>(coefficient, base, ratio, m_values.critNoteRatio);
        ++clickCritCount;
    } else {
        score = Scoring::NotePoints<int64_t>(coefficient, base, ratio);
    }
    totalScore += score;

    // A miss leaves currentComboLvl as it was, so a fall in level is announced by the next hit,
    // not by the miss.
    if (const int32_t level = ComboLevel(combo_now); level != currentComboLvl) {
        currentComboLvl = level;
        Events().FireNow(nullptr, DanceComboLevelChangeEventArgs::Create(level));
    }
    const float factor = static_cast<float>(ratio) / Scoring::kPlainRatio;
    Events().FireNow(nullptr, DanceComboChangeEventArgs::Create(combo_now, factor));
    return score;
}

void BubbleScoring::ScoreMiss(const BubbleNote& note) {
    if (combo_now > 0) Events().FireNow(nullptr, DanceComboBreakEventArgs::Create());
    combo_now = 0;
    if (!note.IsCritical()) return;
    // The exchange hands back the old flag, so onCritMissed is called once for a run however many
    // of its notes are missed.
    if (!std::exchange(isMissCrit, true)) onCritMissed();
}

void BubbleScoring::SendOpenRound(float sourceTime) {
    if (CurrRound) Send(sourceTime, currentCritRound && currentCritRound->IsEnd());
}

void BubbleScoring::Send(float sourceTime, bool isComplete) {
    sendNoteTime = sourceTime;
    // CurrRound must hold a round here. It is taken out before the callback runs, so the next
    // judgement starts a new one.
    BubbleRound round = *std::exchange(CurrRound, std::nullopt);
    round.Round = calculateCount + kRoundOffset;
    // Until the run is complete clickCritCount is kept, so a run spread over several rounds is
    // still paid for all its burst hits in the last one.
    round.SendRoundResult(isComplete ? clickCritCount : 0, m_values, onRoundScore);
    if (isComplete) {
        totalScore += round.critScore;
        clickCritCount = 0;
    }
    Events().FireNow(
        nullptr, DanceSelfScoreChangeEventArgs::Create(static_cast<int32_t>(totalScore), totalNoteScore, round.Round));
    if (!isComplete) return;
    currentCritRound.reset();
    if (criticalRounds.empty()) return;
    currentCritRound = criticalRounds.front();
    criticalRounds.pop_front();
}

// Plays the chart through without a miss: d is the combo so far, c the hits in the open run. A
// single, a long and a single note take combos 1, then 2 and 3, then 4, so m_totalComboNum ends at
// 4.
void BubbleScoring::CalculateNoteTotalScore() {
    uint32_t d = 0;
    int32_t sum = 0;
    uint32_t c = 0;
    bool open = false;
    for (const BubbleNote& note : totalNote) {
        if (!IsScored(note)) continue;
        const uint32_t base = m_values.BasePoint(note.Channel);
        const int parts = PartsOf(note);
        for (int part = 0; part < parts; ++part) {
            const uint32_t ratio = getComboRatio(d + part + 1);
            if (note.IsCritical() && !open) c = 0;
            int64_t partScore = 0;
            int64_t bonus = 0;
            if (note.IsCritical() || open) {
                partScore = Scoring::BurstPoints<int64_t>(m_values.PerfectRatio, base, ratio, m_values.critNoteRatio);
                ++c;
                const bool isLastPart = part + 1 == parts;
                // The first half of a long note keeps the run open whatever follows; the bonus is
                // paid once, on the last part of the run's last note. A run of one long note is
                // thus paid for c = 2.
                if (!isLastPart || IsNextCritical(note)) {
                    open = true;
                } else {
                    bonus = Scoring::BurstBonus<int64_t>(m_values.critPoint, c, m_values.critSuccRatio);
                    open = false;
                }
            } else {
                partScore = Scoring::NotePoints<int64_t>(m_values.PerfectRatio, base, ratio);
                open = false;
            }
            sum += static_cast<int32_t>(partScore + bonus);
        }
        d += parts;
    }
    m_totalComboNum = d;
    totalNoteScore = sum;
}

}  // namespace Modules
