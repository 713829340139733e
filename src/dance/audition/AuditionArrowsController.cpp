/*
 * Runs a round's arrow groups as a queue driven by the music's time. `Init` lays the chart and
 * queues its groups behind a lead-in; `Update` then shows or closes `currGroup`, and closing a
 * group scores it, reports it and takes the next. The window gets the same shared `AuditionGroup`,
 * whose hit flag and judge level are read back here. Show time runs alongside with its own end
 * time. `EndDance` settles what is open and calls the callback from `Init`, while `Stop` alone
 * fires and sends nothing.
 */
#include "dance/audition/AuditionArrowsController.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/audition/AuditionEvents.h"
#include "data/tables/Config_t_system_config.h"

namespace Modules {

void AuditionArrowsController::Init(const SongRecord& musicData, DanceDifficultyLevel difficulty, Action<> onEndDance) {
    OnEndDanceCallback = std::move(onEndDance);
    m_chart.emplace(musicData, difficulty, Config_t_system_config::Instance()->AuJudgeRange());
    m_scoring = AuditionScoring::FromTable();

    const AuditionGroups& groups = m_chart->totalGroup;
    // The lead-in stays out of the queue, so it counts neither toward the full score nor toward
    // the number of rounds.
    currGroup = m_chart->LeadIn();
    groupQueue.assign(groups.begin(), groups.end());
    totalNoteScore = m_scoring.FullScore(groups);
    Dances().set_TotalDanceRound(static_cast<int32_t>(groups.size()));
    for (const auto& group : groups) {
        if (group->isShowTime) Dances().Dance()->AddShowTimePoint(group->displayTime, m_chart->EndOf(*group));
    }
}

void AuditionArrowsController::Stop() {
    danceState = DanceModelState::End;
    groupQueue.clear();
    currGroup.reset();
}

void AuditionArrowsController::Update(float time) {
    if (danceState != DanceModelState::Dancing) return;
    sourceTime = time;
    // A time of 0 means "not started" until another time has been seen; after that it ends the
    // round.
    if (time != 0) isBeginMusic = true;
    if (isBeginMusic && (time == 0 || time >= m_chart->musicEndTime)) return EndDance();
    Advance();
    if (isShowtime) UpdateShowtime();
}

void AuditionArrowsController::Advance() {
    if (!currGroup || sourceTime < currGroup->displayTime) return;
    // A group shows in one frame and closes in a later one at the earliest, even if both times
    // have passed.
    if (!currGroup->isShow) return ShowGroup();
    if (currGroup->isHitBeat || sourceTime >= currGroup->hideTime) CloseGroup();
}

void AuditionArrowsController::ShowGroup() {
    currGroup->isShow = true;
    if (currGroup->levelState != AuditionLevelState::Wait)
        return Events().FireNow(this,
                                AuditionChangeArrowsActiveEventArgs::Create(true, currGroup, m_chart->oneBeatTime));
    // The lead-in has no arrows: it only brings up the bar and gives way here, so it never reaches
    // `CloseGroup` to be scored.
    TakeNextGroup();
    ShowBar(true);
}

void AuditionArrowsController::CloseGroup() {
    const std::shared_ptr<AuditionGroup> group = currGroup;
    Events().FireNow(this, AuditionChangeArrowsActiveEventArgs::Create(false));
    // Show time starts whatever the group's judge level, a miss included.
    if (group->isShowTime) BeginShowtime(*group);
    CheckHitRoundLevel(*group);
    TakeNextGroup();
}

void AuditionArrowsController::TakeNextGroup() {
    currGroup.reset();
    if (groupQueue.empty()) return;
    currGroup = groupQueue.front();
    groupQueue.pop_front();
}

void AuditionArrowsController::CheckHitRoundLevel(const AuditionGroup& group) {
    if (group.judgeLevel == eNoteJudgeLevel::Perfect) {
        ++perfectComboNum;
    } else {
        perfectComboNum = 0;
        Dances().CheckDanceResult(group.judgeLevel);
    }
    Events().FireNow(this, AuditionShowJudgeLevelEventArgs::Create(group.judgeLevel, perfectComboNum));

    // The run is updated first, so a Perfect group already counts in the combo that scores it.
    const int32_t score = m_scoring.Points(group, group.judgeLevel, perfectComboNum);
    totalScore += score;
    SendRoundScore(group, score);
    Events().FireNow(this, DanceSelfScoreChangeEventArgs::Create(totalScore, totalNoteScore, group.groupIndex + 1));
}

void AuditionArrowsController::SendRoundScore(const AuditionGroup& group, int32_t score) const {
    // Sent from 1 up: a miss goes out as 1 and a Perfect as 5.
    const RankInfo rank{.m_nRank = static_cast<uint8_t>(static_cast<int>(group.judgeLevel) + 1),
                        .m_bShowTime = group.isShowTime,
                        .m_nNoteLevel = static_cast<uint8_t>(group.levelState)};
    const auto round = static_cast<uint16_t>(group.groupIndex + 1);
    Clients().CDance().SendMsgSyncDanceScore(
        Network::GameMsg_C2S_SyncRoundScore::Of(round, score, false, std::vector{rank}));
}

void AuditionArrowsController::ShowBar(bool isShow) {
    const float sweep = isShow ? m_chart->leadDisplayTime : 0;
    // The origin is the same after show time, so the sweeps stay in step with the bars.
    const float begin = isShow ? m_chart->musicBeginTime - sweep : 0;
    Events().FireNow(this, AuditionChangeUIActiveEventArgs::Create(isShow, sweep, begin));
}

// The clock stands still from here on: a group on show is scored as it stands, and those never shown are dropped.
void AuditionArrowsController::EndDance() {
    // If this group opens show time, the next line ends it again, so listeners get both events.
    if (currGroup && currGroup->isShow) CloseGroup();
    if (isShowtime) QuitShowtime();
    Stop();
    ShowBar(false);
    Clients().CDance().SelfTotalScore = totalScore;
    OnEndDanceCallback();
}

void AuditionArrowsController::BeginShowtime(const AuditionGroup& group) {
    isShowtime = true;
    showtimeEndTime = m_chart->EndOf(group);
    // At 120 BPM a 32-beat group displayed at 10 ends at 26.5, and the bar returns at 24.5.
    showUITime = showtimeEndTime - m_chart->leadDisplayTime;
    isSendDisplayUI = false;
    ShowBar(false);
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(true, showtimeEndTime - group.displayTime));
}

void AuditionArrowsController::UpdateShowtime() {
    if (sourceTime >= showUITime && !std::exchange(isSendDisplayUI, true)) ShowBar(true);
    if (sourceTime >= showtimeEndTime) QuitShowtime();
}

void AuditionArrowsController::QuitShowtime() {
    isShowtime = false;
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(false, 0.0f));
}

}  // namespace Modules
