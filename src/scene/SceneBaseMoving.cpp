/*
 * Turns joystick input and taps into movement of the local player's avatar and reports it to the
 * room. Joystick input passes from ControlModel to ControlModelMove, while a tap becomes a ray
 * that is handed to the unit it hits. ControlModelMove and ClickMoveTo both report through
 * SelfPlayerSyncPosition.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/SceneHooks.h"
#include "scene/ScenePlayer.h"
#include "scene/ui/JoyStick.h"
#include "scene/units/SceneUnitManager.h"

namespace Modules {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kTapReach = 500;

}  // namespace

void SceneBase::ControlModel(float angle, float runRatio) {
    const bool isReleased = runRatio <= 0;
    JoyStick::Shared().isUsingJoyStick = !isReleased;
    // A ratio of 0.05 lies in the dead zone and neither moves nor stops the avatar, whereas 0
    // passes as a release.
    if (isReleased || runRatio > kDeadZone) ControlModelMove(angle, isReleased);
}

void SceneBase::ControlModelMove(float angle, bool stop) {
    const Handle<ScenePlayer> self = SelfPlayer();
    if (!self || !self->CanMove()) return;
    const Vec3 position = self->Model().Position();
    if (stop) {
        self->StopMove();
        return SelfPlayerSyncPosition(position);
    }

    const Vec3 view = m_sceneCamera->GetNode().Forward();
    const Vec3 step = AngleAxis(angle, kUp) * Normalized(Vec3(view.x, 0, view.z));
    // Only accepted steps count towards a report, which carries the position from before the step.
    if (!self->MoveTo(position + step) || ++moveCount < kStepsPerReport) return;
    moveCount = 0;
    SelfPlayerSyncPosition(position);
}

void SceneBase::ClickMoveTo(const Vec3& point, Action<> finishMove) {
    const Handle<ScenePlayer> self = SelfPlayer();
    // The destination is reported at once, not the points on the way.
    if (self && self->MoveTo(point, std::move(finishMove))) SelfPlayerSyncPosition(point);
}

void SceneBase::SelfPlayerSyncPosition(const Vec3& position) {
    CurrentRoom().SendMsgPlayerMoveTo(position, SelfPlayer()->Model().Euler().y);
}

void SceneBase::OnClickScene() {
    bool ignore = false;
    SceneTapHook::Fire(ignore);
    if (ignore) return;
    const Ray ray = m_sceneCamera->ScreenToRay(PointerRouter::Get().Current().position);
    if (const auto hit = CastRay(ray, kTapReach)) AppInterface::SceneModule->UnitManager().DoClickUnit(*hit);
}

}  // namespace Modules
