/// The on-screen stick. It turns the finger that holds it, or the arrow and WASD keys, into a direction and a strength.
#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {
struct Touch;
}

namespace Modules {

class JoyStick final : public Component, public PointerHandler {
    REFLECTED(JoyStick, Component)

    static constexpr float kReleased = -1;

    /// What outlasts the sticks of single scenes.
    struct SharedState {
        /// Hears degrees clockwise from up and a strength from 0 to 1.
        using JsControlModel = CallbackList<float, float>;
        /// Hears every frame in which the stick is held, and then `kReleased` once.
        JsControlModel Ev_JsCont;
        /// Kept by the scene, for the camera: a finger on the stick is not half of a pinch.
        bool isUsingJoyStick = false;
        bool bool_canMove = true;
    };
    static SharedState& Shared();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnUpdate() override;

    void SetTouchIndex(int finger);
    float Radius() const;
    void TouchControlJoys(const Touch& touch);
    /// Nothing when the keys do not drive the stick.
    std::optional<Vec2> KeyOffset() const;
    /// From up, clockwise.
    float Axis2Angle(bool inDegrees) const;
    /// Puts the knob at `ve2_move` and reports.
    void ControlSpr();
    void Release();

    /// The knob.
    Handle<Node> tra_pre;
    Handle<Node> tra_tail;
    Handle<HitArea> boxCol_js;
    /// The id of the finger that holds it.
    std::optional<int> m_finger;
    /// From the centre to the finger, in the stick's own units.
    Vec2 ve2_move{0};
    bool bool_InJoy = false;
};

}  // namespace Modules
