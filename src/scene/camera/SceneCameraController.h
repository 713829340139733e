/// Orbits the scene camera round a target: drags turn it, a pinch or the wheel moves it, and scenery pushes it in.
#pragma once

#include <array>
#include <optional>

#include "core/Game.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
}

namespace Modules {

class SceneCameraController final : public Object {
public:
    /// How many frames the yaw and the pitch take to follow a turn.
    static constexpr float MouseSmoothingFactor = 3;
    static constexpr float MinDistance = 1;
    static constexpr float MaxDistance = 16;
    static constexpr float DefaultDistance = 8;
    /// The range of the pitch.
    static constexpr float MinAngleY = -30;
    static constexpr float MaxAngleY = 60;
    /// The range that the settings offer.
    static constexpr float MinDragSpeed = 0.2f;
    static constexpr float MaxDragSpeed = 0.5f;

    /// Degrees of turn for each pixel of a drag. It is a stored setting.
    static float DragSpeed();
    static void ChangeCameraDragSpeed(float value);
    /// Takes off whole turns first.
    static float ClampAngle(float angle, float min, float max);

    SceneCameraController(Camera& camera, Handle<Node> target, Action<> clickHandler);

    /// Starts from the place of `position`, or else from the usual one.
    void ChangeCameraTarget(Handle<Node> position, Handle<Node> target);
    void Update();
    void LateUpdate();

    // The camera panel's events.
    void OnDrag(Vec2 delta);
    void OnClick();
    void OnPress(bool pressed);
    void OnScroll(float amount);

    float Distance() const { return distance; }
    void set_Distance(float value);
    /// The yaw and the pitch that the camera is turning to.
    float MouseX() const { return mouseX; }
    float MouseY() const { return mouseY; }
    void set_MouseX(float value) { mouseX = value; }
    void set_MouseY(float value);

    Handle<Node> CameraTrans;
    Handle<Node> TargetTrans;
    bool CanUse = true;

private:
    using Fingers = std::array<Vec2, 2>;

    static bool IsEnlarge(const Fingers& before, const Fingers& now);
    void LookFrom(float yaw);
    void ResetCamera();

    Action<> onClickScene;
    float distance = DefaultDistance;
    float mouseX = 0;
    float mouseY = 0;
    float mouseXSmooth = 0;
    float mouseYSmooth = 0;
    /// The share of the distance that is free of obstacles.
    float coverDistance = 1;

    /// Whether the first and the second finger are on the camera panel.
    std::array<bool, 2> touchPressList{};
    /// A pinch is under way, which is neither a drag nor a tap.
    bool toAdjustDistance = false;
    /// Taps reach the scene.
    bool m_isDiplayUI = true;
    std::optional<Fingers> m_oldTouches;
};

}  // namespace Modules
