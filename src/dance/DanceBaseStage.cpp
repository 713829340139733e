/*
 * Places the dancers, takes leavers off and decides whether the camera draws the stage. A dancer's
 * `Pos` links these: rankings set it, the cameras follow the lowest one, and the ending shot keeps
 * only place 0. Quits and kicks are first noted in `delPlayerIDs`, and `DeleteQuitHalfwayPlayer`
 * works the list off when the dancers are there. Events can arrive before loading has made the
 * effects or the timeline, hence the null checks.
 */
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Format.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/stage/DanceEffectController.h"
#include "dance/stage/DanceTimelineController.h"
#include "dance/stage/DancerController.h"
#include "dance/stage/EndDanceShot.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/SceneTree.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {
namespace {

// `LoadStage` puts the whole stage tree on this layer, so clearing the bit hides it without
// touching the dancers' layer.
constexpr uint32_t kStageMask = 1u << SceneTree::kPlateLayer;
/// The height to which computer dancers are lifted out of sight.
constexpr float kOutOfSight = 500;

}  // namespace

// ---- Places

Vec3 DanceBase::SetDancerPosition(int index) {
    // Place 0 is in front, nearest the camera, and the others stand behind it. An index outside 0
    // to 2 gets the last place.
    switch (index) {
        case 0: return {0, 0, 0};
        case 1: return {1.75f, 0, -1.5f};
        case 2: return {-2, 0, -1.5f};
        default: return {-0.75f, 0, -3};
    }
}

// The pointer stays owned by `dancers` and is dead once its entry is erased.
DancerController* DanceBase::FindDancer(uint32_t roleID) const {
    const auto found = std::ranges::find(dancers, roleID, [](const auto& dancer) { return dancer->RoleID(); });
    return found == dancers.end() ? nullptr : found->get();
}

DanceParameter::Dancers DanceBase::GetOtherRealDancer(uint32_t selfRoleID) const {
    DanceParameter::Dancers others = m_param.dancerList;
    std::erase_if(others,
                  [&](const auto& player) { return player->m_nRoleID == 0 || player->m_nRoleID == selfRoleID; });
    return others;
}

void DanceBase::UpdateDancerPos(const UpdateDancerPosEventArgs& event) {
    if ((m_param.dancerList.size() <= 1 && isUpdatePosEnd) || IsInShowTime()) return;

    const std::vector<uint32_t>& ranking = event.RankRoleID;
    // A 0 ends the ranking: {7, 9, 0, 0} moves role 7 to place 0 and role 9 to place 1. A role
    // without a dancer is skipped, but its place is not passed on to the next.
    for (int place = 0; place < std::ssize(ranking) && ranking[place] != 0; ++place) {
        DancerController* dancer = FindDancer(ranking[place]);
        if (!dancer) continue;
        dancer->Pos = place;
        dancer->MoveTo(SetDancerPosition(place));
        if (place == 0 && timelineCtrl) timelineCtrl->SetVirtualCameraLookAt(dancer->Avatar());
    }
}

void DanceBase::FollowLeader() {
    // The lowest place need not be 0: when the leader has left and places 1 and 3 remain, the
    // cameras turn to 1.
    const auto leader = std::ranges::min_element(dancers, {}, [](const auto& dancer) { return dancer->Pos; });
    if (leader != dancers.end() && timelineCtrl) timelineCtrl->SetVirtualCameraLookAt((*leader)->Avatar());
}

void DanceBase::OpenEndDanceShot([[maybe_unused]] bool isWin) {
    if (m_endShot) m_endShot->Play(m_camera->GetNode());
    for (const auto& dancer : dancers) {
        if (dancer->Pos == 0) {
            dancer->PlayDaneEndingAnim(true);
        } else if (dancer->Body()) {
            dancer->Body()->SetActive(false);
        }
    }
    OnChangeNPCState(false);
}

// ---- Leavers

void DanceBase::OnQuitHalfwayPlayer(const DanceQuitHalfwayEventArgs& event) {
    if (event.RoleID != Clients().CPlayer().RoleInfo()->RoleID) MarkAsGone(event.RoleID);
    // Before the dance begins the leaver is only noted; the end of loading, the start message and
    // the count-down each work off the list.
    if (isBeginDancing) DeleteQuitHalfwayPlayer();
}

void DanceBase::OnDancingKickPlayer(const NotifyDancingKickEventArgs& event) {
    for (const uint32_t roleID : event.ListID) MarkAsGone(roleID);
    if (isBeginDancing) DeleteQuitHalfwayPlayer();
}

void DanceBase::MarkAsGone(uint32_t roleID) {
    // A role may be reported both as quitting and as kicked. A second entry would find no dancer
    // and log an error.
    if (std::ranges::count(delPlayerIDs, roleID) == 0) delPlayerIDs.push_back(roleID);
}

void DanceBase::DeleteQuitHalfwayPlayer() {
    // Until the dancers have loaded there is nobody to take off.
    if (delPlayerIDs.empty() || nowLoadCharacterCount < kPlaces) return;

    std::string names;
    // The list is emptied as it is taken, so a role that is not found is logged once and not tried
    // again.
    for (const uint32_t roleID : std::exchange(delPlayerIDs, {})) {
        DancerController* leaver = FindDancer(roleID);
        if (!leaver) {
            Log::Error("DeleteQuitHalfwayPlayer Not Find RoleID:{}", roleID);
            continue;
        }
        // The name is taken while the dancer still exists; the erase below releases it.
        names += Literal(leaver->RoleName()) + ",";
        leaver->Destroy();
        std::erase_if(dancers, [&](const auto& dancer) { return dancer.get() == leaver; });
    }
    if (!names.empty()) UI::UIMessageMgr::ShowMessageTips(Utility::Text::Format(Localize("玩家 {0}退出房间！"), names));

    // Also true when nobody is left at all. Finishing disposes of the round, so nothing may follow
    // it here, and callers that go on must ask `IsAlive`.
    if (std::ranges::all_of(dancers, [](const auto& dancer) { return dancer->IsComputer(); })) {
        return Dances().FinishDance();
    }
    FollowLeader();
}

// ---- Show time and the HUD's options

bool DanceBase::IsInShowTime() const {
    return danceEffectCtrl && danceEffectCtrl->isInShowTime();
}

void DanceBase::OnChangeShowtimeState(const ChangeShowtimeStateEventArgs& event) {
    // The effects change first, because `ChangeStageActive` asks them whether a show time is on.
    // In the other order the stage would stay hidden when one closes.
    if (danceEffectCtrl) danceEffectCtrl->OnChangeShowTimeState(event.IsOpen);
    ChangeStageActive(!event.IsOpen);
}

void DanceBase::ChangeStageActive(bool isOpen) {
    const bool isSwitchedOff =
        Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_DanceScene);
    // Hiding needs no condition, but showing needs both the show time over and the player's switch
    // not set against the stage.
    if (!isOpen) {
        m_camera->layerMask &= ~kStageMask;
    } else if (!IsInShowTime() && !isSwitchedOff) {
        m_camera->layerMask |= kStageMask;
    }
}

void DanceBase::OnChangeNPCState(bool isOpen) {
    for (const auto& dancer : dancers) {
        if (!dancer->IsComputer() || !dancer->Body()) continue;
        Vec3 position = dancer->Body()->LocalPosition();
        // Only the height changes, so a dancer brought back stands where it stood.
        position.y = isOpen ? 0 : kOutOfSight;
        dancer->Body()->SetLocalPosition(position);
    }
}

void DanceBase::ChangeVirtualCameraState(bool isOpen) {
    if (timelineCtrl) timelineCtrl->ChangeVirtualCameraState(isOpen);
}

void DanceBase::OnChangeCostumesEffectState(const DancerHideCostumesEffectEventArgs& event) {
    for (const auto& dancer : dancers) dancer->ChangeCostumesEffectState(event.IsHide);
}

}  // namespace Modules
