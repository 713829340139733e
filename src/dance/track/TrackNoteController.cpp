/*
 * Runs a track round by the music clock. `LoadAsset` fetches the chart and the line images, and
 * `InitData` builds the timeline, from which the lines and the scoring are made. While the state
 * is `Dancing`, each `Update` takes what has come due from the fronts of the timeline's queues:
 * markers, show times, rounds and notes. Notes go to the window, and their results come back as
 * events that are handed to the scoring. The queues are used up on the way, so a timeline serves
 * for one play.
 */
#include "dance/track/TrackNoteController.h"

#include "core/Messenger.h"
#include "core/module/ClientSystemManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/DanceLoaders.h"
#include "dance/IDanceModule.h"
#include "dance/track/UI_DanceTrack.h"
#include "data/tables/Config_t_dance_tra.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/ui/UiRoot.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

struct TrackTempo {
    float oneBeatTime = 0;
};

Owned<ImageAssetBundleItem> LineImage(const std::string& name) {
    return MakeOwned<ImageAssetBundleItem>("TrackLine/", name);
}

/// Takes the first moment when its time has come.
bool TakeDue(std::deque<float>& moments, float time) {
    // One moment per call: if two are overdue, the second is taken in the next frame.
    if (moments.empty() || time < moments.front()) return false;
    moments.pop_front();
    return true;
}

}  // namespace

float TrackNoteController::oneBeatTime() {
    return Service<TrackTempo>().oneBeatTime;
}

TrackNoteController::TrackNoteController(DanceBase& dance, Action<> onEndCallback)
    : m_dance(dance),
      trackWnd(UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance_track).As<UI::UI_DanceTrack>()),
      OnEndDanceCallback(std::move(onEndCallback)) {
    if (!Camera::ForLayer(UiRoot::kLayer)) Log::Error("UICamera.currentCamera = null!");
}

TrackNoteController::~TrackNoteController() = default;

Routine TrackNoteController::LoadAsset() {
    UILineRoot = Resources::Load<Template>("Prefabs/TrackLineRoot")->Instantiate(UiRoot::Current()->GetNode());
    trackLineAsset = MakeOwned<TrackLineAssetBundleItem>(m_dance->ChartName());
    m_trackImage = LineImage("TrackLine_1");
    m_redImage = LineImage("TrackLongLine_Red");
    m_blueImage = LineImage("TrackLongLine_Blue");
    m_yellowImage = LineImage("TrackLongLine_Yellow");
    co_await Loaded(
        {trackLineAsset.get(), m_trackImage.get(), m_redImage.get(), m_blueImage.get(), m_yellowImage.get()});
    // `InitData` dereferences the chart, so a song without one has to end the load here.
    if (!trackLineAsset->AssetData) throw Error("it has no track chart");
    InitData();
}

void TrackNoteController::InitData() {
    m_timeline.emplace(*m_dance->musicData, *trackLineAsset->AssetData, m_dance->DanceDiffLevel());
    // Before the lines are made, as they are given `oneBeatTime()`, which reads this value and is
    // 0 until now.
    Service<TrackTempo>().oneBeatTime = m_timeline->oneBeatTime;
    for (const auto& [begin, end] : m_timeline->showTimes) m_dance->AddShowTimePoint(begin, end);

    const TrackTextures textures{m_trackImage->TexObject, m_redImage->TexObject, m_blueImage->TexObject,
                                 m_yellowImage->TexObject};
    m_lines.emplace(*UILineRoot, trackWnd, textures, oneBeatTime());
    CreateRound();
    InitScoring();

    // Subscribed last, because the handlers use `m_lines` and `m_scoring` unchecked.
    Events().Subscribe<TrackLongNoteMissEventArgs>(Bind(this, &TrackNoteController::OnSetCurrentLongLineGrey));
    Events().Subscribe(Bind(this, &TrackNoteController::CalculeNoteScore));
    Events().Subscribe(Bind(this, &TrackNoteController::CalculeLongNoteHoldScore));
    Events().Subscribe<TrackCloseJudgeCircleEventArgs>(Bind(this, [this] { m_lines->CloseRefreshJudgeCirclePos(); }));
    Events().Subscribe<DanceComboLevelChangeEventArgs>(Bind(this, [this] { m_lines->RestoreLineTexture(); }));
}

void TrackNoteController::InitScoring() {
    m_scoring.emplace(TrackScoreValues(Config_t_dance_tra::Instance()->First()), m_timeline->noteAllList);
    m_scoring->onJudged = Bind(this, [](eNoteJudgeLevel level) { Dances().CheckDanceResult(level); });
    m_scoring->onCritMissed = Bind(trackWnd.Get(), &UI::UI_DanceTrack::OnCloseAllTrackNoteCritEff);
    m_scoring->onRoundScore = Bind(this, [](const Network::GameMsg_C2S_SyncRoundScore& score) {
        Clients().CDance().SendMsgSyncDanceScore(score);
    });
    Dances().set_TotalDanceRound(m_scoring->TotalRoundMarkCount());
}

void TrackNoteController::Update(float audioTime) {
    if (danceState != DanceModelState::Dancing) return;
    // A clock at 0 also ends the dance, but only once all notes have been handed out; at the
    // start, notes are still queued and 0 is just the beginning.
    if (audioTime >= m_timeline->musicEndTime || (m_timeline->noteQueue.empty() && audioTime == 0)) return EndDance();
    PassMarkers(audioTime);
    PassShowTime(audioTime);
    UpdateRound(audioTime);
}

void TrackNoteController::SendOpenMark() {
    m_scoring->SendOpenMark();
}

void TrackNoteController::Destroy() {
    // That ends its subscriptions too.
    Retire();
    // A round may be given up before `LoadAsset` has made the root.
    if (UILineRoot) UILineRoot->Destroy();
}

void TrackNoteController::PassMarkers(float audioTime) {
    if (TakeDue(m_timeline->challengeTimePoint, audioTime)) {
        Events().Fire(this, ShowDanceFontEventArgs::Create(ShowDanceFontEventArgs::eDanceFontType::SuperChallenge));
    }
    // Showing comes before hiding, so that when both fall due in one frame the circle ends up
    // hidden.
    if (TakeDue(m_timeline->displayCirtJudgeCirclePoint, audioTime)) {
        Messenger<bool>::Broadcast(MessengerEventDef::OnDisplayCritJudgeCircle, true);
    }
    if (TakeDue(m_timeline->hideCirtJudgeCirclePoint, audioTime)) {
        Messenger<bool>::Broadcast(MessengerEventDef::OnDisplayCritJudgeCircle, false);
    }
}

void TrackNoteController::PassShowTime(float audioTime) {
    std::deque<float>& begins = m_timeline->beginShowTimePoint;
    std::deque<float>& ends = m_timeline->endShowTimePoint;
    if (!begins.empty() && audioTime >= begins.front()) {
        // The fronts of both queues belong to the same show time, so the length must be read
        // before the begin is popped: 40 and 48 give 8 seconds. Each begin needs its end in the
        // other queue.
        Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(true, ends.front() - begins.front()));
        begins.pop_front();
        isInShowTime = true;
    }
    // An end is taken only after its begin. After a long frame both can pass in one call, and the
    // state is still switched on and then off.
    if (isInShowTime && TakeDue(ends, audioTime)) {
        isInShowTime = false;
        Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(false, 0.0f));
    }
}

void TrackNoteController::UpdateRound(float audioTime) {
    if (m_timeline->roundQueue.empty()) return;
    TrackRound& curRound = m_timeline->roundQueue.front();
    // Tested ahead of the return below, so the hints can come up before the head sets out.
    // `IsDisplay` keeps them to once per round.
    if (!curRound.IsDisplay && audioTime >= curRound.DisplayBtnTime) {
        curRound.IsDisplay = true;
        Events().FireNow(this, TrackShowButtonEventArgs::Create(true, oneBeatTime()));
    }
    if (audioTime < curRound.DisplayTime) return;

    if (!m_lines->Advance(audioTime)) GetNextRound();
    // `curRound` may be gone by now, as `GetNextRound` pops it. Placing a note needs a current
    // round in `m_lines`, and after the last one there is none.
    if (!m_timeline->roundQueue.empty()) ShowDueNote(audioTime);
}

void TrackNoteController::CreateRound() {
    if (!m_timeline->roundQueue.empty()) m_lines->CreateRound(m_timeline->roundQueue.front());
}

void TrackNoteController::GetNextRound() {
    // `TrackLines` keeps a pointer to the front round, so it must let go before the round is
    // popped.
    m_lines->ClearLine();
    m_timeline->roundQueue.pop_front();
    CreateRound();
}

/// A long note is handed over twice, its head and then its end, and the next note waits for both.
void TrackNoteController::ShowDueNote(float audioTime) {
    if (m_timeline->noteQueue.empty()) return;
    // A copy of the pointer, since the note is used beside the pop that removes it from the queue.
    const TrackNotePtr curDisplayNote = m_timeline->noteQueue.front();
    if (audioTime < curDisplayNote->DisplayTime) return;

    const float lead = m_timeline->noteLeadTime;
    if (!curDisplayNote->isShow) {
        curDisplayNote->isShow = true;
        const bool isCritical = curDisplayNote->NoteType == eNoteType::Critical && !m_scoring->IsMissCrit();
        trackWnd->OnCreateTrackNote(curDisplayNote, m_lines->HeadScreenPosition(audioTime), lead, isCritical);
        // A long note stays at the front, with `isShow` set, until its end has been handed over
        // below.
        if (!curDisplayNote->IsLong()) m_timeline->noteQueue.pop_front();
        return;
    }

    // A note shown at 10 s that lasts 6 quarters, with beats of 0.5 s, has its end shown at 10.75
    // s.
    const float endDisplayTime =
        curDisplayNote->DisplayTime + QuartersToSeconds(curDisplayNote->Duration, oneBeatTime());
    if (audioTime < endDisplayTime) return;
    // Placed by the exact end time and not by `audioTime`, so a late frame doesn't push the end
    // further along the track.
    trackWnd->OnDisplaySecondLongNote(m_lines->HeadScreenPosition(endDisplayTime), lead);
    m_timeline->noteQueue.pop_front();
}

/// Notes that were never shown are dropped.
void TrackNoteController::EndDance() {
    // Set first, so that later updates return at once. The callback comes last: it leads to
    // `TrackDance::OnEndDance`, which hides the window and calls back into `SendOpenMark`.
    danceState = DanceModelState::End;
    m_lines->ClearLine();
    trackWnd->OnRefreshBeginPointPos(Vec3(0), false);
    OnEndDanceCallback();
}

void TrackNoteController::CalculeNoteScore(const TrackCalculeNoteScoreEventArgs& event) {
    m_scoring->CalculeNoteScore(event.NoteIndex);
}

void TrackNoteController::CalculeLongNoteHoldScore(const TrackCalculeHodeScoreEventArgs& event) {
    m_scoring->CalculeLongNoteHoldScore(event.NoteIndex);
}

void TrackNoteController::OnSetCurrentLongLineGrey() {
    m_lines->GreyCurrentLongLine();
    if (m_scoring->IsCritUnbroken()) trackWnd->OnCloseAllTrackNoteCritEff();
}

}  // namespace Modules
