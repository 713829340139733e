/*
 * Runs the party hall: it takes dance and camera points from the stage, decides who has an avatar,
 * and keeps one dance controller per dancing role id. Dances found on entry and dances announced
 * by events both go through StartOrAwaitShowDance, which starts them or queues the role id for
 * Update to retry. The points must be collected first, because a dance whose position has no point
 * is dropped. Controllers leave the map only through ReleaseShowDance, which also clears the
 * queue. A local player without a seat gets a fixed camera point instead of an avatar to follow.
 */
#include "features/party/scene/SceneParty.h"

#include "character/Player.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/utility/Utility.h"
#include "dance/stage/PartyDanceAnimController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/ScenePlayer.h"
#include "scene/SceneTree.h"
#include "scene/camera/SceneCameraController.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Event;

const SceneClass kClass = SceneClass::Of<SceneParty>(SceneType::PartyRoom);

/// The static parts of the hall are drawn with the scenery.
constexpr int kStageLayer = SceneTree::kCapitalLayer;

std::shared_ptr<Client::ClientPartyRoomInfo> Room() {
    return Clients().CParty().PartyRoomInfo();
}

}  // namespace

// Defined here because the header only forward-declares PartyDanceAnimController, while the map
// owns such controllers and needs the full type to destroy them.
SceneParty::~SceneParty() = default;

Handle<SceneParty> SceneParty::Current() {
    if (!AppInterface::SceneModule) return nullptr;
    return AppInterface::SceneModule->CurrentScene().As<SceneParty>();
}

bool SceneParty::HaveAvatar(const RoomPlayerInfo& player) const {
    return player.m_nRoomPos < Utility::PartyRoomMaxAvatarCount;
}

// ---- The load

void SceneParty::LoadOther() {
    StartRoutine(OpenWindows());
}

// The flag is set last, after both frame breaks, so this part of the load does not count as
// complete while a window is still to be opened.
Routine SceneParty::OpenWindows() {
    UI::UIManager::ShowUISync(UI::UIFlag::ui_party_room);
    UI::UIManager::ShowUISync(UI::UIFlag::ui_joystick);
    co_await NextFrame();
    UI::UI_SceneCommonWnd::CreateWnd();
    co_await NextFrame();
    isLoadOtherComplete = true;
}

void SceneParty::RegisterMessage() {
    SceneBase::RegisterMessage();
    // Both handlers are bound to this object instead of the scene, so RemoveMessage ends them
    // together by dropping it.
    m_partySubscriber = MakeOwned<Object>();
    Events().Subscribe<PartyRoomChangeDancingStateEventArgs>(
        Bind(m_partySubscriber.get(),
             [this](const PartyRoomChangeDancingStateEventArgs& event) { OnChangeDancingState(event); }));
    Events().Subscribe<ChangeAudienceCameraPosEventArgs>(
        Bind(m_partySubscriber.get(),
             [this](const ChangeAudienceCameraPosEventArgs& event) { OnChangeAudienceCameraPos(event); }));
}

void SceneParty::RemoveMessage() {
    SceneBase::RemoveMessage();
    m_partySubscriber.reset();
}

void SceneParty::CollectPoints() {
    for (const char* name : {"static", "notstatic"}) {
        if (const Handle<Node> part = StageRoot()->Find(name)) part->SetLayerOfTree(kStageLayer);
    }
    if (const Handle<Node> dancePos = StageUtilityRoot()->Find("DancePos")) {
        danceOrginPos = dancePos->Position();
        // The child's index is the dance position that the room's data refers to, so the order of
        // children under DancePos matters.
        for (int i = 0; i < dancePos->ChildCount(); ++i) dancePoints[static_cast<uint8_t>(i)] = dancePos->Child(i);
    }
    if (const Handle<Node> cameraPos = StageUtilityRoot()->Find("CameraPos")) {
        for (int i = 0; i < cameraPos->ChildCount(); ++i) {
            Node& point = cameraPos->Child(i);
            // A point without a child is skipped before either list grows, which keeps the two
            // lists parallel. If the second of three points has no child, the third gets index 1
            // in both.
            if (point.ChildCount() == 0) {
                Log::Warning("SceneParty LoadComplete, camera point {} looks at nothing", point.Name());
                continue;
            }
            staticCameraPosList.push_back(point);
            staticCameraTargetPosList.push_back(point.Child(0));
        }
    }
}

// No function tips wait for a party: the load ends here.
void SceneParty::LoadComplete() {
    CollectPoints();
    CreateCameraCtrl();
    // Needs the two calls above: ShowCameraPoint does nothing without a camera controller or a
    // collected point.
    if (!SelfHaveAvatar()) ChooseRandomCameraPoint();
    isLoadComplete = true;
}

// Picks up the dances already running when the local player comes in. One clock reading serves
// them all, so they are placed in time against the same moment.
void SceneParty::InitEnterAcion() {
    SceneBase::InitEnterAcion();
    const auto room = Room();
    if (!room) return;
    const int32_t now = LocalRole::ServerTime();
    for (const auto& [roleID, pos] : room->roleIDShowPos) StartOrAwaitShowDance(roleID, now);
}

// Reads the dance from the room afresh on every call, so a queued dancer who has stopped in the
// meantime is dropped. An avatar that is still missing puts the role id in the queue, once at
// most.
void SceneParty::StartOrAwaitShowDance(uint32_t roleID, int32_t serverTime) {
    const auto room = Room();
    const auto dance = room ? room->GetDancingData(roleID) : std::nullopt;
    if (!dance || !dancePoints.contains(dance->pos)) return;
    if (FindPlayer(roleID)) return StartShowDance(roleID, dance->pos, dance->note, serverTime);
    // Only a seat has an avatar; the audience dances nowhere.
    const auto player = CurrentRoom().GetPlayerByID(roleID);
    if (player && HaveAvatar(*player) && std::ranges::find(m_awaitedDancers, roleID) == m_awaitedDancers.end())
        m_awaitedDancers.push_back(roleID);
}

void SceneParty::StartAwaitedShowDances() {
    // The queue is emptied before the loop because the calls change it: a dancer still without an
    // avatar is queued again, and a started one is erased by ReleaseShowDance.
    const std::vector<uint32_t> awaited = std::exchange(m_awaitedDancers, {});
    for (const uint32_t roleID : awaited) StartOrAwaitShowDance(roleID, LocalRole::ServerTime());
}

void SceneParty::OnLoadSelfModelComplete() {
    // The model may arrive before the load is complete or the camera exists; then there is nothing
    // to aim yet.
    if (!isLoadComplete || !CameraCtrl() || !SelfPlayer()) return;
    CameraCtrl()->ChangeCameraTarget(nullptr, SelfPlayer()->PlayerMode()->TopTrans());
}

// ---- Frames

void SceneParty::Update() {
    SceneBase::Update();
    // Checked after the base update, which may have ended the scene.
    if (!IsAlive() || !isLoadComplete) return;
    if (!m_awaitedDancers.empty()) StartAwaitedShowDances();
    CheckDanceArea();
}

void SceneParty::CheckDanceArea() {
    const Handle<ScenePlayer> self = SelfPlayer();
    if (!self) {
        if (isSelfInDanceArea) SetInDanceArea(false);
        return;
    }
    if (++checkCount < kCheckFrames) return;
    checkCount = 0;
    const float distance = glm::distance(danceOrginPos, self->Model().Position());
    if (isSelfInDanceArea && distance > exitDistance) SetInDanceArea(false);
    if (!isSelfInDanceArea && distance < enterDistance) SetInDanceArea(true);
}

void SceneParty::SetInDanceArea(bool isIn) {
    // Set before the event fires, so a listener that asks IsSelfInDanceArea gets the new state.
    isSelfInDanceArea = isIn;
    Events().FireNow(this, OnEnterOrExitDancePosEventArgs::Create(isIn));
}

void SceneParty::OnClickScene() {
    if (UI::UI_PhotoGraphWnd::IsPhotoGraph()) return;
    SceneBase::OnClickScene();
}

// ---- The audience's cameras

void SceneParty::ShowCameraPoint(int index) {
    if (index < 0 || index >= std::ssize(staticCameraPosList) || !CameraCtrl()) return;
    // Recorded only once the index and controller have passed the check, so a refused call leaves
    // the current index alone.
    currentCameraPosIndex = index;
    CameraCtrl()->ChangeCameraTarget(staticCameraPosList[index], staticCameraTargetPosList[index]);
}

void SceneParty::ChooseRandomCameraPoint() {
    if (staticCameraPosList.empty()) return Log::Warning("SceneParty, the stage has no camera point");
    ShowCameraPoint(Random::Shared().Range(0, static_cast<int>(staticCameraPosList.size())));
}

void SceneParty::OnChangeAudienceCameraPos(const ChangeAudienceCameraPosEventArgs&) {
    if (staticCameraPosList.empty()) return;
    // Wraps round: with four points, 3 is followed by 0. The initial -1 leads to 0.
    ShowCameraPoint((currentCameraPosIndex + 1) % static_cast<int>(staticCameraPosList.size()));
}

void SceneParty::OnPlayerQuitScene(uint32_t roleID) {
    // Taken before the base call, which can remove the local avatar. Comparing before and after
    // shows whether it was the local player who lost their seat.
    const bool hadAvatar = SelfHaveAvatar();
    SceneBase::OnPlayerQuitScene(roleID);
    ReleaseShowDance(roleID, false);
    if (!hadAvatar || SelfHaveAvatar()) return;
    // Down in the audience: the camera leaves the avatar for a point of its own, and the dance area is left at once.
    ChooseRandomCameraPoint();
    if (isSelfInDanceArea) SetInDanceArea(false);
}

// ---- Show dances

void SceneParty::StartShowDance(uint32_t roleID, uint8_t pos, const ShowDanceNote& note, int32_t serverTime) {
    const Handle<ScenePlayer> dancer = FindPlayer(roleID);
    const auto point = dancePoints.find(pos);
    if (!dancer || point == dancePoints.end() || !point->second) return;
    // An earlier dance is stopped before the avatar is moved, so two controllers never drive the
    // same dancer.
    ReleaseShowDance(roleID, true);
    dancer->StopMove();
    dancer->Model().SetPosition(point->second->Position());
    dancer->Model().SetRotation(point->second->Rotation());
    dancer->PlayerMode()->RideDownVehicle();
    // Widened to 64 bits because the begin time is unsigned. With server time 998 and begin time
    // 1000 this gives -2, which is clamped to 0, where 32-bit arithmetic would wrap to over four
    // billion. At 1007 the dance starts seven seconds in.
    const int64_t elapsed = int64_t{serverTime} - int64_t{note.m_nBeginTime};
    Owned<PartyDanceAnimController> controller = MakeOwned<PartyDanceAnimController>(*dancer->PlayerMode(), true);
    controller->BeginDance(note.m_listShowDanceNote, note.SpeedFactor(),
                           static_cast<float>(std::max<int64_t>(elapsed, 0)));
    showDancePlayers[roleID] = std::move(controller);
}

void SceneParty::ReleaseShowDance(uint32_t roleID, bool stop) {
    // Also forgets a dance that is still waiting for its avatar; otherwise it could be retried
    // after it ended.
    std::erase(m_awaitedDancers, roleID);
    const auto found = showDancePlayers.find(roleID);
    if (found == showDancePlayers.end()) return;
    // Taken out of the map before Stop and Dispose run, so IsShowDancing is already false while
    // they do.
    const Owned<PartyDanceAnimController> controller = std::move(found->second);
    showDancePlayers.erase(found);
    if (stop) controller->Stop();
    controller->Dispose();
}

void SceneParty::OnChangeDancingState(const PartyRoomChangeDancingStateEventArgs& event) {
    if (!event.IsDancing) {
        // Comes before the avatar check, so the controller and queue entry go even when the dancer
        // cannot be found. The calls after it undo what StartShowDance did to the position and the
        // vehicle.
        ReleaseShowDance(event.RoleID, true);
        const Handle<ScenePlayer> dancer = FindPlayer(event.RoleID);
        if (!dancer) return;
        dancer->ResetPlayerPos();
        dancer->PlayerMode()->RideOnVehicle();
        dancer->PlayerMode()->PlayIdleAnim();
        return;
    }
    StartOrAwaitShowDance(event.RoleID, LocalRole::ServerTime());
}

// ---- Teardown

void SceneParty::Destroy() {
    Client::VoiceChatManager::Singleton().LeaveChannel();
    while (!showDancePlayers.empty()) ReleaseShowDance(showDancePlayers.begin()->first, true);
    // The controllers were built on the avatars, so the loop stops them before the base takes the
    // scene down. It ends because each release erases the entry it was given.
    SceneBase::Destroy();
}

}  // namespace Modules
