/*
 * Circles a camera around a target at an angle and distance that the player sets by drag, scroll
 * and pinch. Input only changes the wanted values `mouseX`, `mouseY` and `distance`; LateUpdate
 * eases the smoothed angles towards them and places the camera, closer in when something stands
 * between. Update decides whether a pinch is under way, and drags and clicks are ignored while it
 * is.
 */
#include "scene/camera/SceneCameraController.h"

#include <ranges>

#include "core/settings/SettingManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/PointerHandler.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "scene/ui/JoyStick.h"

namespace Modules {
namespace {

constexpr float kStartYaw = 300;
constexpr float kRetargetYaw = 270;
constexpr float kStartPitch = 10;
constexpr float kFullTurn = 360;

constexpr float kDefaultDragSpeed = 0.3f;
// At a speed of 0.3, a drag of 30 sideways turns the camera by 9 degrees, and one of 30 upwards or
// downwards by 6, with the sign reversed.
constexpr float kPitchPerYaw = -2.0f / 3;
/// Of a pinch, in metres a second.
constexpr float ScaleSpeed = 10;
constexpr float kMetresPerNotch = 0.8f;

/// The share of an angle's gap that a frame leaves: a critically damped spring, started from rest, whose smoothing time
/// is `MouseSmoothingFactor` frames. It does not depend on their length.
constexpr float GapKept() {
    const float x = 2 / SceneCameraController::MouseSmoothingFactor;
    return (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}
constexpr float kGapKept = GapKept();

constexpr uint32_t kObstacleLayers = 1u << 10 | 1u << 12 | 1u << 15 | 1u << 16;
/// The share of the distance that the camera keeps in front of an obstacle.
constexpr float kClearance = 0.05f;

float Approach(float angle, float target) {
    return target + kGapKept * (angle - target);
}

/// The mouse's buttons cannot pinch.
bool IsFinger(const Touch& touch) {
    return touch.id >= 0;
}

}  // namespace

float SceneCameraController::DragSpeed() {
    // A stored 0 is read as not set, so a speed of 0 cannot be chosen.
    const float stored = SettingManager::Instance().SceneCameraDragSpeedValue();
    return stored == 0 ? kDefaultDragSpeed : stored;
}

void SceneCameraController::ChangeCameraDragSpeed(float value) {
    SettingManager::Instance().set_SceneCameraDragSpeedValue(value);
}

// Whole turns come off while more than one remains, so 720 is left at 360.
float SceneCameraController::ClampAngle(float angle, float min, float max) {
    // 450 becomes 90 before it is clamped. Exact multiples would give 0, so they are set to a full
    // turn with the angle's sign.
    if (std::abs(angle) > kFullTurn) {
        const float rest = std::fmod(angle, kFullTurn);
        angle = rest != 0 ? rest : std::copysign(kFullTurn, angle);
    }
    return std::clamp(angle, min, max);
}

SceneCameraController::SceneCameraController(Camera& camera, Handle<Node> target, Action<> clickHandler)
    : CameraTrans(camera.GetNode()), TargetTrans(target), onClickScene(std::move(clickHandler)) {
    LookFrom(kStartYaw);
}

void SceneCameraController::LookFrom(float yaw) {
    distance = DefaultDistance;
    // The smoothed angles are set as well, so the camera starts there without swinging round.
    mouseX = mouseXSmooth = yaw;
    mouseY = mouseYSmooth = kStartPitch;
}

void SceneCameraController::set_Distance(float value) {
    distance = std::clamp(value, MinDistance, MaxDistance);
}

void SceneCameraController::set_MouseY(float value) {
    mouseY = ClampAngle(value, MinAngleY, MaxAngleY);
}

void SceneCameraController::ChangeCameraTarget(Handle<Node> position, Handle<Node> target) {
    TargetTrans = target;
    // Without a position the view starts over behind the new target; with one, the camera is put
    // there at once. If there is no target, LateUpdate then leaves it standing.
    if (!position) return LookFrom(kRetargetYaw);

    CameraTrans->SetPosition(position->Position());
    CameraTrans->SetRotation(position->Rotation());
    const Vec3 angles = position->Euler();
    mouseX = angles.y;
    // Euler angles may come as 350 where -10 is meant. The signed difference from 0 keeps the
    // clamp from taking that for a steep pitch.
    set_MouseY(DeltaAngle(0, angles.x));
    if (target) CameraTrans->LookAt(target->Position());
}

// ---- Following the target

void SceneCameraController::LateUpdate() {
    if (CanUse && TargetTrans) ResetCamera();
}

/// An obstacle pulls the camera in at once, and it eases back out afterwards.
void SceneCameraController::ResetCamera() {
    mouseXSmooth = Approach(mouseXSmooth, mouseX);
    mouseYSmooth = Approach(mouseYSmooth, mouseY);
    // The ray runs from the target backwards along the view, so it meets the obstacle nearest to
    // the target first.
    const Ray back{TargetTrans->Position(), FromEuler({mouseYSmooth, mouseXSmooth, 0}) * -kForward};

    if (const auto hit = CastRay(back, distance, kObstacleLayers)) {
        // At a distance of 5 with a hit at 3, the share is 0.6 less 0.05, so the camera stands at
        // 2.75. The lower bound keeps it from reaching or passing the target.
        coverDistance = std::max(hit->distance / distance - kClearance, kClearance);
    } else {
        // Closes part of the gap in each frame: from 0.55, a frame of 0.02 seconds leads to 0.559.
        coverDistance = Lerp(coverDistance, 1.0f, Time::Delta());
    }
    CameraTrans->SetPosition(back.At(distance * coverDistance));
    CameraTrans->LookAt(back.origin);
}

// ---- The player's touches

void SceneCameraController::OnDrag(Vec2 delta) {
    if (toAdjustDistance) return;
    const Vec2 turn = delta * DragSpeed();
    mouseX += turn.x;
    set_MouseY(mouseY + turn.y * kPitchPerYaw);
}

void SceneCameraController::OnClick() {
    if (!toAdjustDistance && m_isDiplayUI) onClickScene();
}

void SceneCameraController::OnScroll(float amount) {
    // Scrolling by one notch in the positive direction brings the camera 0.8 closer, within the
    // limits of set_Distance.
    if (CanUse) set_Distance(distance - amount / PointerHandler::kScrollPerNotch * kMetresPerNotch);
}

void SceneCameraController::OnPress(bool pressed) {
    PointerRouter& router = PointerRouter::Get();
    if (pressed) {
        // Mouse buttons have negative IDs and count as finger 0. Fingers beyond the list are not
        // tracked.
        const auto finger = static_cast<size_t>(std::max(router.Current().id, 0));
        if (finger < touchPressList.size()) touchPressList[finger] = true;
        return;
    }
    // The pointer being lifted is still in the count, hence the 1 taken off. Marks are cleared
    // once at most one pointer remains, which ends the pinch.
    const int staying = router.PointerCount() - 1;
    if (staying <= 1) touchPressList = {};
}

void SceneCameraController::Update() {
    if (!CanUse) return;
    auto fingers = Input::Current().Touches() | std::views::filter(IsFinger);
    toAdjustDistance = std::ranges::distance(fingers) > 1 && !JoyStick::Shared().isUsingJoyStick;
    // Both fingers must have been pressed on the scene itself. Forgetting the old positions keeps
    // the next pinch from being compared with this one.
    if (!toAdjustDistance || !touchPressList[0] || !touchPressList[1]) return m_oldTouches.reset();

    const Touch& first = *fingers.begin();
    const Touch& second = *std::next(fingers.begin());
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;

    const Fingers now{first.position, second.position};
    // A pinch's first movement is only recorded. After that just the direction counts: spreading
    // the fingers for a frame of 0.02 seconds brings the camera 0.2 closer, however far they
    // moved.
    if (m_oldTouches) set_Distance(distance + (IsEnlarge(*m_oldTouches, now) ? -1 : 1) * ScaleSpeed * Time::Delta());
    m_oldTouches = now;
}

bool SceneCameraController::IsEnlarge(const Fingers& before, const Fingers& now) {
    return glm::distance(now[0], now[1]) > glm::distance(before[0], before[1]);
}

}  // namespace Modules
