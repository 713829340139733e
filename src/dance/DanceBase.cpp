/*
 * Runs a round from its start to the way out. `Start` launches the loading routine, which ends in
 * the count-down; `BeginDance` then starts the song, and from there `Update` reads the music clock
 * until it reaches `musicEndTime`. The mode calls `OnEndDance`, and the event that brings the
 * result leads to the result window. `FinishDance` can cut in at other points, so the steps rely
 * on `Dispose` to stop the routines and callbacks that are still waiting.
 */
#include "dance/DanceBase.h"

#include <map>

#include "commons/bgm/ClientBGM.h"
#include "commons/chat/MarqueeEvents.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "dance/DanceLoaders.h"
#include "dance/IDanceModule.h"
#include "dance/stage/Choreography.h"
#include "dance/stage/DanceEffectController.h"
#include "dance/stage/DanceTimelineController.h"
#include "dance/stage/DancerController.h"
#include "dance/stage/EndDanceShot.h"
#include "dance/ui/UI_DanceInfoPanel.h"
#include "dance/ui/UI_DanceResult.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "features/activity/ClientActivity.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/ModelLoaders.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneTree.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace UI;

namespace {

// The setting counts milliseconds and the judge's offset seconds: a setting of 50 becomes 0.05.
constexpr float kMillisecond = 0.001f;
constexpr Vec3 kCameraPosition{0, 1.96f, 6.94f};
constexpr Vec3 kCameraAngles{4.83f, 180, 0};
constexpr float kCameraFieldOfView = 30;
constexpr double kSecondsBeforeResult = 3;

// Modes register from constants in their own source files, whose order of initialization is not
// fixed. A static inside a function exists by its first use, whichever file comes first.
auto& Controllers() {
    static std::map<DanceModeType, Owned<DanceBase> (*)()> controllers;
    return controllers;
}

ShowDanceFontEventArgs::eDanceFontType FontFor(DanceResultType result) {
    using enum ShowDanceFontEventArgs::eDanceFontType;
    if (result == DanceResultType::AP) return AllPerfect;
    return result == DanceResultType::AC ? AllCombo : Complete;
}

/// The window that lies over the HUD in the training camp and on the yacht.
UIFlag OverlayOf(DanceType type) {
    if (type == DanceType::TrainCamp) return UIFlag::ui_dance_traincamp;
    return type == DanceType::Yacht ? UIFlag::ui_dance_yacht : UIFlag::none;
}

UIFlag ResultWindowOf(DanceType type) {
    return type == DanceType::TrainCamp ? UIFlag::ui_dance_result_traincamp : UIFlag::ui_dance_result;
}

}  // namespace

// A second registration for the same mode replaces the first.
DanceMode::DanceMode(DanceModeType mode, Owned<DanceBase> (*create)()) {
    Controllers()[mode] = create;
}

Owned<DanceBase> DanceMode::Create(DanceModeType mode) {
    const auto found = Controllers().find(mode);
    return found == Controllers().end() ? nullptr : found->second();
}

DanceBase::DanceBase(DanceModeType modeType) : m_modeType(modeType) {}
// Stands here because the header only declares the types that the round owns, and they are
// complete in this file.
DanceBase::~DanceBase() = default;

void DanceBase::Start(const DanceParameter& param) {
    m_param = param;
    NoteJudgeRange::AdjustOffset() =
        static_cast<float>(SettingManager::Instance().GetNoteAdjustValue(0)) * kMillisecond;
    // `FontFor` reads this at the end, so nothing may carry over from the round before.
    Dances().set_MinResultType(DanceResultType::AP);
    Events().FireNow(this, IsOpenMarqueeEventArgs::Create(false));

    m_root = AppInterface::SceneModule->SceneRoot();
    m_camera = AppInterface::SceneModule->SceneCamera();
    // The parameter, root and camera are set by now, because the loading hands them to the stage,
    // the effects and the timeline.
    StartRoutine(*this, LoadOrGiveUp());
    RegisterMessenger();

    m_camera->GetNode().SetLocalPosition(kCameraPosition);
    m_camera->GetNode().SetLocalEuler(kCameraAngles);
    m_camera->fieldOfView = kCameraFieldOfView;
}

// Handlers that take no argument must name their event; for the others it follows from the
// handler's parameter.
void DanceBase::RegisterMessenger() {
    Events().Subscribe(Bind(this, &DanceBase::OnChangeCostumesEffectState));
    Events().Subscribe(Bind(this, &DanceBase::OnChangeShowtimeState));
    Events().Subscribe<DanceEnterDancingSceneEventArgs>(Bind(this, &DanceBase::SyncEnterDancingScene));
    Events().Subscribe<DanceStartDancingEventArgs>(Bind(this, &DanceBase::SyncStartDancingMsg));
    Events().Subscribe(Bind(this, &DanceBase::OnQuitHalfwayPlayer));
    Events().Subscribe(Bind(this, &DanceBase::OnDancingKickPlayer));
    Events().Subscribe(Bind(this, &DanceBase::SyncEndDancingMsg));
    Events().Subscribe(Bind(this, &DanceBase::UpdateDancerPos));
    Events().Subscribe<ShowLoadingFullEventArgs>(Bind(this, &DanceBase::OnLoadingFull));
}

// ---- Beginning

void DanceBase::SyncStartDancingMsg() {
    // This does not begin the dance, which waits for the count-down. It only clears those who left
    // in the meantime, and that may finish the round.
    DeleteQuitHalfwayPlayer();
}

// Opening them later then only shows them: the count-down, the song's first frame and the result make none of it.
Routine DanceBase::MakeWindowsAhead() {
    std::vector<UIFlag> windows{UIFlag::ui_dance_info, UIFlag::ui_dance};
    if (const UIFlag overlay = OverlayOf(m_param.danceType); overlay != UIFlag::none) windows.push_back(overlay);
    // The guide's round ends without a result.
    if (m_param.danceType != DanceType::VOSGuide) windows.push_back(ResultWindowOf(m_param.danceType));
    for (const UIFlag window : windows) co_await UIManager::MakeAhead(window);
}

void DanceBase::ShowDanceUI() {
    StartRoutine(*this, CountDown());
}

Routine DanceBase::CountDown() {
    const UIDanceInfoParam param{Bind(this, &DanceBase::BeginIfAnyoneIsLeft)};
    co_await UIManager::ShowAsync<UI_DanceInfoPanel>(param);
    // The others will not wait for a count-down that cannot be shown.
    if (!UIManager::ContainsShowing(UIFlag::ui_dance_info)) BeginIfAnyoneIsLeft();
}

// Both the panel's callback and the fallback in `CountDown` lead here, and `isBeginDancing` lets
// only the first begin. Taking off leavers can finish the round, so `IsAlive` has to be asked
// after it.
void DanceBase::BeginIfAnyoneIsLeft() {
    DeleteQuitHalfwayPlayer();
    if (IsAlive() && !isBeginDancing) BeginDance();
}

void DanceBase::BeginDance() {
    UIManager::ShowUISync(UIFlag::ui_dance);
    if (danceEffectCtrl) danceEffectCtrl->SetUIEffect();
    if (const UIFlag overlay = OverlayOf(m_param.danceType); overlay != UIFlag::none) {
        UIManager::ShowUISync(overlay, musicData);
    }
    for (const auto& dancer : dancers) dancer->BeginDance(m_choreography->Emotions());

    // A looping song would start over instead of stopping, and `ReadMusicClock` takes a stopped
    // source for the end.
    AudioManager::Instance().BgmAudioSource().SetLoop(false);
    AudioManager::Instance().PlayAudio(musicData->Name, AudioChannel::BGM);
    // Set once the song has been started: with this flag up, a source that is not playing ends the
    // dance.
    isDancing = true;
    isBeginDancing = true;
    // Gives the cameras their target before they begin.
    FollowLeader();
    timelineCtrl->BeginCamera();
}

// ---- Dancing

void DanceBase::Update() {
    // The dancers are updated before and after the song as well; only the clock depends on
    // `isDancing`.
    for (const auto& dancer : dancers) dancer->Update();
    if (isDancing) ReadMusicClock();
}

void DanceBase::ReadMusicClock() {
    const AudioManager& audio = AudioManager::Instance();
    // A paused source is not playing either, so it is told apart here, or a pause would end the
    // round.
    const bool hasStopped = !audio.BgmAudioSource().IsPlaying() && !audio.BgmAudioSource().IsPaused();
    // With an end at 120 seconds, a source that stops at 118 reads 120 and ends the dance, while
    // one still playing at 119.9 goes on.
    nowAudioTime = hasStopped ? musicEndTime : audio.GetBGMAudioTime();
    if (nowAudioTime < musicEndTime) return;

    // Clearing the flag keeps `Update` from coming here again, so the cameras are ended once.
    isDancing = false;
    timelineCtrl->EndCamera();
}

void DanceBase::AddShowTimePoint(float begin, float end) {
    // There is no timeline until `LoadStage` has made it, and a show time added before that is
    // dropped.
    if (timelineCtrl) timelineCtrl->AddShowTimeTrack(begin, end);
}

// ---- Ending

void DanceBase::OnEndDance() {
    // `UpdateDancerPos` ignores rankings during a show time, so one that is still open is closed
    // before the result can arrive.
    if (IsInShowTime()) Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(false, 0.f));
    Clients().CDance().SendMsgWaitToEnd();
}

void DanceBase::SyncEndDancingMsg(const DanceEndDancingEventArgs& event) {
    // The routine runs on after this call, so it gets the shared result and not the event.
    StartRoutine(*this, WaitToShowResultUI(event.Result));
    // A dance may have changed what the dance party's draws and wishes can pay for.
    if (Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eDancerParty))
        Clients().CActivity().RefDancerPartyRp();
}

Routine DanceBase::WaitToShowResultUI(std::shared_ptr<ClientDanceResult> result) {
    std::vector<uint32_t> ranking;
    for (const ClientDanceResultPlayer& player : result->playerList) ranking.push_back(player.Result.m_nRoleID);
    Events().FireNow(this, ChangeAllUIBillboardStateEventArgs::Create(false));
    Events().FireNow(this, UpdateDancerPosEventArgs::Create(ranking));
    // Set after the ranking has been fired, so that this last placing still gets through. From
    // then on a round with a single real dancer takes no more rankings.
    isUpdatePosEnd = true;
    Events().FireNow(this, ShowDanceFontEventArgs::Create(FontFor(Dances().MinResultType())));
    // If the round is disposed of during this wait, `StopRoutines` ends the routine and no result
    // window opens.
    co_await Seconds(kSecondsBeforeResult);

    // Its window is the way out, which shows the loading window.
    UIMessageMgr::DecodeLoadingPictureAhead();
    const UIFlag window = ResultWindowOf(m_param.danceType);
    UIManager::HideUIWnd(OverlayOf(m_param.danceType));
    UIManager::HideUIWnd(UIFlag::ui_dance);
    // Only this window's class is known here; the training camp's is opened by its flag, with the
    // same result.
    if (window == FlagOf<UI_DanceResult>()) {
        co_await UIManager::ShowAsync<UI_DanceResult>(result);
    } else {
        co_await UIManager::ShowUIAsync(window, result);
    }
    // That window is the only way out.
    if (!UIManager::ContainsShowing(window)) Dances().FinishDance();
}

// ---- Leaving

void DanceBase::FinishDance() {
    UIMessageMgr::ShowLoadingWnd(0, false);
    Dispose();
    // `Dispose` leaves `m_param` as it is, so the type can still be read.
    ReturnToScene(m_param.danceType);
}

void DanceBase::ReturnToScene(DanceType type) {
    ISceneModule& scenes = *AppInterface::SceneModule;
    switch (type) {
        case DanceType::TrainCamp: return scenes.EnterCapital();
        case DanceType::VOSGuide:
            // The tutorial is danced from a waiting room that the server holds the player in all along, with her seat
            // and, for a host, the room itself; she comes back to it, as from any round danced there.
            if (CurrentRoom().RoomType() == ERoomType::ERoomType_Common) return scenes.EnterWaitRoom();
            // A tutorial started from anywhere but a common room ends in the capital.
            return scenes.EnterCapital();
        case DanceType::Yacht: return scenes.EnterDanceClub();
        default: return scenes.EnterWaitRoom();
    }
}

// Can run while the round is still loading, so whatever the loading makes is checked for null
// before it is destroyed.
void DanceBase::Dispose() {
    UIMessageMgr::DecodeLoadingPictureAhead();
    for (const UIFlag window : {UIFlag::ui_dance_loading, UIFlag::ui_dance_info, UIFlag::ui_dance}) {
        UIManager::HideUIWnd(window);
    }
    // Callbacks and routines end before the stage, controllers and dancers that they use are
    // destroyed below.
    Retire();
    StopRoutines(*this);

    // Undoes the `SetDataState(false)` of `LoadAudio`.
    Clients().CBGM().SetDataState(true, nullptr);
    AudioManager::Instance().Dispose();
    Events().FireNow(nullptr, IsOpenMarqueeEventArgs::Create(true));
    Events().FireNow(nullptr, ChangeAllUIBillboardStateEventArgs::Create(true));

    if (m_endShot) m_endShot->Destroy();
    // The round may end in a show time, or with the stage switched off by the player, when this
    // bit is cleared. The camera belongs to the scene and outlasts the round, so the layer is
    // given back.
    if (m_camera) m_camera->layerMask |= 1u << SceneTree::kPlateLayer;
    if (m_stage) m_stage->Destroy();
    if (danceEffectCtrl) danceEffectCtrl->Destroy();
    if (timelineCtrl) timelineCtrl->Destroy();
    // The member is emptied first, so nothing that `Destroy` sets off can find a half-destroyed
    // dancer in it.
    for (const auto& dancer : std::exchange(dancers, {})) dancer->Destroy();
}

}  // namespace Modules
