/*
 * Construction plays the chart through as if each step were hit perfectly, which fixes the top
 * score, the step total and the step counts at which critical stretches end. During play
 * `calcNoteScore` takes one step at a time and updates combo and score. It has to be given misses
 * too, since its running count is compared with those precomputed counts. Each step joins the open
 * round, and `SendRoundResult` empties that round, adds a burst bonus if one is due and passes it
 * to `onRoundScore`.
 */
#include "dance/vos/VOSScoring.h"

#include <map>

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "data/tables/Config_t_dance_vos.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

/// A round closes at the first step more than this many seconds after the last send.
constexpr float kSendSeconds = 1.0f;

bool IsCritical(const VOSNote& note) {
    return note.NoteType == eNoteType::Critical;
}

// The order of the tests matters: a double is 2 even if it would also pass a later test.
uint8_t NodeTypeOf(const VOSNote& note) {
    if (note.IsDouble()) return 2;
    if (note.IsLong() && note.longNoteType != eVOSLongType::None) return 3;
    if (note.Type == eVOSNoteType::滑键) return 4;
    return note.Type == eVOSNoteType::单键 ? 1 : 0;
}

}  // namespace

void VOSRound::CloseNote(const VOSNote& note, int32_t score, eNoteJudgeLevel rank, bool isMissCrit) {
    RoundScore += score;
    // The rank goes out one above its enum value, so 0 is sent as 1.
    sendList.push_back({.m_nNodeType = NodeTypeOf(note),
                        .m_nRank = static_cast<uint8_t>(static_cast<int>(rank) + 1),
                        .m_bBurst = IsCritical(note) && !isMissCrit});
}

VOSScoring::VOSScoring(const Item_t_dance_vos& row, std::vector<ComboRatio> steps, const std::vector<VOSNotePtr>& notes)
    : comboRatios(std::move(steps)),
      singlePoint(row.f_SingleBaseScore),
      doublePoint(row.f_DoubleBondBasisScore),
      longPoint(row.f_LongBondBasisScore),
      slidePoint(row.f_SlipBondBasisScore),
      ratios{.perfect = row.f_VOSPerfectCoefficient,
             .great = row.f_VOSGreateCoefficient,
             .cool = row.f_VOSCoolCoefficient,
             .bad = row.f_VOSBadCoefficient},
      critNoteRatio(row.f_VOSBurstCoefficient),
      vosConfig(row) {
    // This has to wait for the body: it reads the members set above and fills later ones, whose
    // default initialisers would otherwise wipe the results.
    CalculateNoteTotalScore(notes);
}

uint32_t VOSScoring::BasePoint(const VOSNote& note) const {
    // Only the head earns the double's points, which matches the total, where the end of a double
    // has no steps.
    if (note.doubleNoteType == eVOSDoubleType::Head) return doublePoint;
    if (note.IsLong()) return longPoint;
    return note.Type == eVOSNoteType::滑键 ? slidePoint : singlePoint;
}

void VOSScoring::CalculateNoteTotalScore(const std::vector<VOSNotePtr>& notes) {
    int64_t total = 0;
    uint32_t steps = 0;
    uint32_t critSteps = 0;
    std::map<std::string, const VOSNote*> starts;
    for (const VOSNotePtr& note : notes) {
        if (note->Channel == eVOSChannel::Type) continue;
        uint32_t noteSteps = 1;
        if (note->IsLong()) {
            if (note->longNoteType == eVOSLongType::Start) starts[note->startNote] = note.get();
            if (note->longNoteType != eVOSLongType::End) continue;
            const auto start = starts.find(note->startNote);
            if (start == starts.end()) {
                // An end without its start still counts as one step.
                Log::Error("not find startNode: {}", note->startNote);
            } else {
                const VOSNote& head = *start->second;
                // With 8 slots to a beat, a start at beat 2, note 6 and an end at beat 3, note 1
                // give 8 * 1 + 1 - 6 + 1 = 4 steps.
                noteSteps = static_cast<uint32_t>(head.Slots() * (note->Beat - head.Beat) + note->Note - head.Note + 1);
            }
        } else if (note->doubleNoteType == eVOSDoubleType::End) {
            noteSteps = 0;
        }
        for (uint32_t step = 1; step <= noteSteps; ++step) {
            // In a perfect play the combo equals the number of steps so far, this one included.
            const uint32_t ratio = getComboRatio(steps + step);
            if (note->NoteType == eNoteType::Normal) {
                total += Scoring::NotePoints<int64_t>(ratios.perfect, BasePoint(*note), ratio);
            } else if (IsCritical(*note)) {
                total += Scoring::BurstPoints<int64_t>(ratios.perfect, BasePoint(*note), ratio, critNoteRatio);
                ++critSteps;
            }
        }
        steps += noteSteps;
        if (note->isCriticalEnd) {
            // With 10 steps before a stretch of 5, this stores 15, and the 15th judged step ends
            // the stretch in `calcNoteScore`.
            criteEndPoint.push_back(static_cast<int32_t>(steps));
            total += Scoring::BurstBonus<int64_t>(vosConfig.f_VOSBurstScore, std::exchange(critSteps, 0),
                                                  vosConfig.f_VOSRewardCoefficient);
        }
    }
    m_totalComboNum = steps;
    totalNoteScore = static_cast<int32_t>(total);
}

void VOSScoring::calcNoteScore(const VOSNote& note, eVOSChannel channel, eNoteJudgeLevel rank, bool isLongEnd,
                               float sourceTime) {
    calcScore = 0;
    // A step outside a stretch clears both flags; the first critical one opens the stretch with no
    // miss against it.
    if (!IsCritical(note)) {
        isOpenCrit = isMissCrit = false;
    } else if (!isOpenCrit) {
        isOpenCrit = true;
        isMissCrit = false;
    }
    ++calculateCount;
    onEffects(note, channel, rank, isOpenCrit);

    if (rank != eNoteJudgeLevel::Miss) {
        onJudged(rank);
        combo_max = std::max(combo_max, ++combo_now);
        const uint32_t ratio = getComboRatio(combo_now);
        // After a miss, the rest of the stretch scores as plain notes and no longer adds to the
        // bonus count.
        if (!IsCritical(note) || isMissCrit) {
            calcScore = Scoring::NotePoints<int64_t>(ratios.Of(rank), BasePoint(note), ratio);
        } else {
            calcScore = Scoring::BurstPoints<int64_t>(ratios.Of(rank), BasePoint(note), ratio, critNoteRatio);
            ++clickCritCount;
        }
        totalScore += static_cast<int32_t>(calcScore);
        const int32_t level = Scoring::LevelOfCombo(comboRatios, combo_now);
        // A miss does not touch the level, so a change it causes is announced by the next hit.
        if (level != currentComboLvl) {
            currentComboLvl = level;
            Events().FireNow(nullptr, DanceComboLevelChangeEventArgs::Create(level));
        }
        Events().FireNow(
            nullptr, DanceComboChangeEventArgs::Create(combo_now, static_cast<float>(ratio) / Scoring::kPlainRatio));
    } else {
        onJudged(rank);
        // Misses in a row announce a single break, because the combo is already 0 after the first.
        if (combo_now != 0) Events().FireNow(nullptr, DanceComboBreakEventArgs::Create());
        combo_now = 0;
        if (IsCritical(note)) isMissCrit = true;
    }

    if (!CurrRound) CurrRound = VOSRound{.RoundIndex = calculateCount};
    CurrRound->CloseNote(note, static_cast<int32_t>(calcScore), rank, isMissCrit);

    // After a send at 12.0, a step at 13.0 leaves the round open and one at 13.1 sends it.
    const bool send = sourceTime - sendNoteTime > kSendSeconds || isLongEnd ||
                      m_totalComboNum == static_cast<uint32_t>(calculateCount);
    const bool isCritEnd = !criteEndPoint.empty() && calculateCount >= criteEndPoint.front();
    if (isCritEnd) criteEndPoint.pop_front();
    if (!isCritEnd && !send) return;

    sendNoteTime = sourceTime;
    CurrRound->RoundIndex = calculateCount;
    // A send in the middle of a stretch passes 0 and keeps the count, so the bonus is paid once,
    // at the end of the stretch.
    SendRoundResult(isCritEnd ? std::exchange(clickCritCount, 0) : 0);
}

void VOSScoring::SendOpenRound() {
    if (CurrRound) SendRoundResult(0);
}

void VOSScoring::SendRoundResult(uint16_t critCount) {
    // A round must be open here. It is taken out before the callbacks run, and the next step
    // starts a new one.
    VOSRound round = *std::exchange(CurrRound, std::nullopt);
    if (critCount != 0) {
        round.critScore = static_cast<int32_t>(
            Scoring::BurstBonus<uint64_t>(vosConfig.f_VOSBurstScore, critCount, vosConfig.f_VOSRewardCoefficient));
    }
    onRoundScore(Network::GameMsg_C2S_SyncRoundScore::Of(static_cast<uint16_t>(round.RoundIndex),
                                                         round.RoundScore + round.critScore, critCount != 0,
                                                         std::move(round.sendList)));
    // Only the bonus is added, because `calcNoteScore` has already added the points of each step.
    totalScore += round.critScore;
    Events().FireNow(nullptr, DanceSelfScoreChangeEventArgs::Create(totalScore, totalNoteScore, round.RoundIndex));
}

}  // namespace Modules
