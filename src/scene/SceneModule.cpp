/*
 * Owns the current scene and replaces it whenever the room changes, passing frame updates and
 * joystick input on to it. A created room leads through EnterWaitRoom to EnterScene, which quits
 * the old scene, builds the new one and ends in OnSceneLoaded or OnSceneFailed. It also remembers
 * a friend's room to follow: TraceRoom stores the target, and NeedTraceRoom carries the wish over
 * to the next arrival in the capital, where CheckEnterTraceRoom asks for confirmation.
 */
#include "scene/SceneModule.h"

#include "core/event/IEventModule.h"
#include "core/module/GameRestart.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/SceneEvents.h"
#include "scene/SceneStepHook.h"
#include "scene/SceneTree.h"
#include "scene/camera/CameraHelpers.h"
#include "scene/ui/JoyStick.h"
#include "scene/units/SceneUnitManager.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {

using UI::UIMessageMgr;

namespace {

constexpr int32_t kOfflineLine = -1;

bool IsInCapital() {
    return CurrentRoom().RoomType() == ERoomType::ERoomType_MainScene;
}

/// Every other room leads back to the capital, and the capital to the login.
void LeaveBrokenScene() {
    // Quitting the room cannot help in the capital, since that is where quitting leads, so the
    // game restarts instead.
    if (IsInCapital()) return GameRestart::Restart();
    CurrentRoom().SendMsgQuitRoom();
}

}  // namespace

SceneModule::SceneModule() = default;

SceneModule::~SceneModule() = default;

void SceneModule::Start() {
    m_sceneRoot = World::Current().Find(SceneTree::kRoot);
    // The world must already hold the scene root and its camera, as neither lookup is checked.
    m_sceneCamera = m_sceneRoot->Find(SceneTree::kCamera)->GetComponent<Camera>();
    m_sceneCamera->GetNode().GetOrAddComponent<SceneCameraEnable>();
    // QuitScene uses the unit manager without a check, so it has to exist before the first scene
    // is entered.
    m_unitManager = MakeOwned<SceneUnitManager>();
    JoyStick::Shared().Ev_JsCont.Add(Bind(this, &SceneModule::OnJoyStickCtrl));
    Events().Subscribe<CreateRoomSucEventArgs>(Bind(this, &SceneModule::OnRoomCreate));
}

void SceneModule::Update() {
    if (scene) scene->Update();
}

void SceneModule::LateUpdate() {
    if (scene) scene->LateUpdate();
}

void SceneModule::Clear() {
    // An equal Bind names the handler that Start added. Input is cut off before the scene goes
    // away.
    JoyStick::Shared().Ev_JsCont.Remove(Bind(this, &SceneModule::OnJoyStickCtrl));
    QuitScene();
    Events().Unsubscribe<CreateRoomSucEventArgs>(Bind(this, &SceneModule::OnRoomCreate));
}

Handle<SceneBase> SceneModule::CurrentScene() const {
    return scene.get();
}

SceneType SceneModule::GetCurrentSceneType() const {
    // None is also the answer during a dance, because EnterScene keeps no scene object for it.
    return scene ? scene->SceneParam().Type() : SceneType::None;
}

void SceneModule::OnJoyStickCtrl(float angle, float runRatio) {
    if (scene) scene->ControlModel(angle, runRatio);
}

// ---- Changing scenes

void SceneModule::OnRoomCreate() {
    UIMessageMgr::ShowMsgWait(false);
    UIMessageMgr::ShowLoadingWnd(0, false);
    // Handlers of this step still find the previous scene in place, since it is quit only by
    // EnterWaitRoom below.
    SceneStepHook::Fire(SceneStep::RoomEntered);
    EnterWaitRoom();
}

void SceneModule::EnterWaitRoom() {
    EnterSceneByID(CurrentRoom().SceneID());
}

void SceneModule::EnterCapital() {
    EnterSceneByID(kCapitalSceneID);
}

void SceneModule::EnterDanceClub() {
    EnterSceneByID(kDanceClubSceneID);
}

void SceneModule::EnterSceneByID(int32_t sceneID) {
    EnterScene(Config_t_scene::Instance()->GetSceneParamByID(sceneID));
}

void SceneModule::EnterScene(const SceneParam& param) {
    // The old scene goes first in every case, so even a dance or a failed creation leaves none
    // behind.
    QuitScene();
    // A dance builds its own stage, and goes on with the loading window.
    if (param.Type() == SceneType::Dance) return;

    scene = SceneClass::Create(param);
    if (!scene) {
        Log::Error("SceneModule EnterScene, there is no scene '{}' of type {}", param.Name(), EnumName(param.Type()));
        return OnSceneFailed();
    }
    // The scene is stored before loading starts because both callbacks work through this module,
    // and OnSceneFailed destroys whatever the member holds.
    scene->Load(Bind(this, &SceneModule::OnSceneLoaded), Bind(this, &SceneModule::OnSceneFailed));
}

void SceneModule::OnSceneLoaded() {
    m_unitManager->OnEnterScene();
    Events().Fire(this, OnSceneChangedEventArgs::Create());
    AppInterface::FunctionOpen->OnSceneChanged();
}

void SceneModule::OnSceneFailed() {
    QuitScene();
    // A pending trace is dropped, or the next arrival in the capital would still ask about the
    // friend's room.
    CancelTraceRoom();
    AppInterface::FunctionOpen->ChangeGotoSceneState();
    UIMessageMgr::HideLoadingWnd();
    const Action<> leave = Bind(this, [] { LeaveBrokenScene(); });
    // Both callbacks get the same action, so either one leads out of the broken scene.
    UIMessageMgr::ShowSystemMessageBox(UI::SystemMsgBoxType::OK, Localize("场景加载失败"), leave, leave);
}

void SceneModule::QuitScene() {
    m_unitManager->Clean();
    // The member is emptied before Destroy runs, so code called during the teardown sees no
    // current scene. A repeated call finds nothing left to destroy.
    if (const Owned<SceneBase> old = std::move(scene)) old->Destroy();
}

// ---- Following a friend. The way always leads through the capital.

void SceneModule::TraceRoom(ERoomType traceRoomType, uint32_t traceRoomID, int32_t traceLine) {
    if (traceLine == kOfflineLine) return UIMessageMgr::ShowMessageTips(Localize("你的好友不在线"));
    const bool isSameLine = traceLine == CurrentRoom().CurrentLine();
    // Line, room type and room number must all match, as the same number on another line or in
    // another type is a different room.
    if (isSameLine && traceRoomType == CurrentRoom().RoomType() && traceRoomID == CurrentRoom().RoomNumb()) {
        return UIMessageMgr::ShowMessageTips(Localize("你和你的好友在同一个房间"));
    }
    // The target is stored before any question is answered. Declining does no harm, because
    // NeedTraceRoom is set only on confirmation or directly in the capital.
    TraceRoomType = traceRoomType;
    TraceRoomID = traceRoomID;
    TraceLine = traceLine;

    if (!isSameLine && traceRoomType == ERoomType::ERoomType_Common) {
        const char* question = IsInCapital() ? "准备前往好友所在的房间，即将切换至{0}线，是否确认？"
                                             : "准备前往好友所在的房间，即将退出房间并切换至{0}线，是否确认？";
        UIMessageMgr::ShowMessageBoxOKCancel(Utility::Text::FormatLocalized(question, int64_t{TraceLine} + 1),
                                             Bind(this, &SceneModule::ChangeLineAndTraceRoom));
    } else if (IsInCapital()) {
        // The player is already where the question is asked, so the flag is set and used up at
        // once.
        NeedTraceRoom = true;
        CheckEnterTraceRoom();
    } else {
        UIMessageMgr::ShowMessageBoxOKCancel(Localize("准备前往好友所在的房间，即将退出房间，是否确认？"),
                                             Bind(this, &SceneModule::QuitRoomAndTraceRoom));
    }
}

void SceneModule::ChangeLineAndTraceRoom() {
    NeedTraceRoom = true;
    CurrentRoom().SendMsgSwitchLine(TraceLine);
}

void SceneModule::QuitRoomAndTraceRoom() {
    // The flag must be set before the room is left, for it is what the capital checks on arrival.
    NeedTraceRoom = true;
    CurrentRoom().SendMsgQuitRoom();
}

bool SceneModule::CheckEnterTraceRoom() {
    // Reading the flag also clears it, so each wish is asked about once, even if the player
    // declines. The result tells the capital whether a question was shown, in which case it does
    // not announce CapitalReady.
    if (!std::exchange(NeedTraceRoom, false)) return false;
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("即将进入好友所在房间，是否确认？"),
                                         Bind(this, &SceneModule::EnterTraceRoom));
    return true;
}

void SceneModule::EnterTraceRoom() {
    CurrentRoom().SendMsgEnterRoom(TraceRoomType, TraceRoomID, "");
}

}  // namespace Modules
