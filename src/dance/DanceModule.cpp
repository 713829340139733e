/*
 * Runs at most one round at a time, held in `danceCtrl`. `StartDance` makes the mode's controller,
 * `Update` drives it, and both ways of ending pass through `EndRound`, differing only in the
 * `DanceBase` method that it calls. The round count and the result class live beside the
 * controller and are reset when a round starts.
 */
#include "dance/DanceModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "dance/DanceBase.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneStepHook.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {
namespace {

constexpr uint32_t kGuideSong = 29999;

/// A round still held when the server puts the player into another room ends, and leaves the stage to that room.
const SceneStepHook kRoomEntered = SceneStepHook::On(SceneStep::RoomEntered, [] { Dances().DisposeFinish(); });

// The comma expression registers the answer while this constant is initialized. The lambda tests
// the module pointer first, since `Dances()` dereferences it.
const bool kAnswersIsInDance = (AnswerIsInDance([] { return AppInterface::DanceModule && Dances().Dance(); }), true);

}  // namespace

DanceModule::DanceModule() = default;
DanceModule::~DanceModule() = default;

void DanceModule::Update() {
    if (danceCtrl) danceCtrl->Update();
}

Handle<DanceBase> DanceModule::Dance() const {
    return danceCtrl.get();
}

void DanceModule::CheckDanceResult(eNoteJudgeLevel level) {
    // The class only gets worse: a Miss gives `Finish` from any state, while Bad or Cool only
    // turns `AP` into `AC`. Thus `AP` followed by Cool, Miss, Cool ends as `Finish`. From `None`,
    // Bad and Cool change nothing, so `AP` has to be set first.
    const bool isSloppy = level == eNoteJudgeLevel::Bad || level == eNoteJudgeLevel::Cool;
    if (level == eNoteJudgeLevel::Miss) m_minResultType = DanceResultType::Finish;
    if (isSloppy && m_minResultType == DanceResultType::AP) m_minResultType = DanceResultType::AC;
}

void DanceModule::StartDance(const DanceParameter& param) {
    // The old round ends before the values are reset, and they are reset before `Start`, so that
    // what the new mode sets while loading is kept.
    DisposeFinish();
    m_totalDanceRound = 0;
    m_minResultType = DanceResultType::None;

    danceCtrl = DanceMode::Create(param.danceMode);
    // With no controller to report or leave the round, both are done here, and no game start is
    // sent.
    if (!danceCtrl) {
        Log::Error("StartDance, there is no dance mode {}", static_cast<int>(param.danceMode));
        DanceBase::ReportFailedLoad(param.danceType);
        return DanceBase::ReturnToScene(param.danceType);
    }

    danceCtrl->Start(param);
    AnalyticsManager::Instance().Send_GameStart(static_cast<uint8_t>(param.danceMode), param.musicID,
                                                static_cast<uint8_t>(param.diffLevel));
}

void DanceModule::FinishDance() {
    EndRound(&DanceBase::FinishDance);
}

void DanceModule::DisposeFinish() {
    EndRound(&DanceBase::Dispose);
}

/// The round stays current while it ends, since its windows still ask for it as they hide.
void DanceModule::EndRound(void (DanceBase::*end)()) {
    // Ending a round may lead back here, for instance through `kRoomEntered`; the flag makes that
    // inner call return without ending the round twice.
    if (!danceCtrl || m_isEnding) return;
    m_isEnding = true;
    Guarded("DanceModule EndRound", [&] { (*danceCtrl.*end)(); });
    m_isEnding = false;
    danceCtrl.reset();
}

void DanceModule::StartGuideDance_VOS() {
    // Read before the scene is quit, so a player without a room keeps the present scene and sees
    // no loading window.
    const auto self = CurrentRoom().SelfInfo();
    if (!self) return Log::Error("StartGuideDance_VOS, the player is in no room");

    UI::UIMessageMgr::ShowLoadingWnd(0, false);
    AppInterface::SceneModule->QuitScene();
    StartDance({.stageAssetName = DanceParameter::kDefaultStage,
                .musicID = kGuideSong,
                .danceMode = DanceModeType::VOS_Guide,
                .diffLevel = DanceDifficultyLevel::Easy,
                .danceType = DanceType::VOSGuide,
                .dancerList = {self}});
}

}  // namespace Modules
