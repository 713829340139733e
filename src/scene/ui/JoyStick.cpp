/*
 * Turns a finger or the direction keys into an angle and a strength for the listeners of
 * `Ev_JsCont`. A press claims a finger, and OnUpdate then reads that finger's position frame by
 * frame, so a drag needs no event of its own. Both sources end in `ve2_move` and ControlSpr; a
 * lifted finger, a vanished touch and a disabled stick end in Release.
 */
#include "scene/ui/JoyStick.h"

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Modules {
namespace {

/// 1 while either key is held.
float Held(Key arrow, Key letter) {
    return Input::Current().KeyHeld(arrow) || Input::Current().KeyHeld(letter) ? 1 : 0;
}

}  // namespace

REFLECT(JoyStick);

JoyStick::SharedState& JoyStick::Shared() {
    return Service<SharedState>();
}

void JoyStick::OnCreate() {
    tra_pre = GetNode().Find("Spr_Pre");
    tra_tail = GetNode().Find("Spr_Tail");
    boxCol_js = GetNode().GetComponent<HitArea>();
}

void JoyStick::OnDisable() {
    // Listeners must hear that the stick was let go even when it is switched off in mid-hold.
    Release();
}

void JoyStick::OnPress(bool pressed) {
    const int finger = PointerRouter::Get().Current().id;
    if (pressed) return SetTouchIndex(finger);
    // Another finger lifted from the stick must not end the hold.
    if (m_finger == finger) Release();
}

/// The stick's own press says that the finger landed on it.
void JoyStick::SetTouchIndex(int finger) {
    if (!m_finger) m_finger = finger;
}

void JoyStick::OnUpdate() {
    if (!Shared().bool_canMove) return Shared().Ev_JsCont(0, kReleased);
    // While a finger holds the stick the keys are not asked. If its touch is gone without a
    // release event, control falls through to Release.
    if (m_finger) {
        const auto touches = Input::Current().Touches();
        const auto touch = std::ranges::find(touches, *m_finger, &Touch::id);
        if (touch != touches.end()) return TouchControlJoys(*touch);
    } else if (const std::optional<Vec2> offset = KeyOffset()) {
        ve2_move = *offset;
        return ControlSpr();
    }
    Release();
}

float JoyStick::Radius() const {
    return boxCol_js->LocalRect().width / 2;
}

void JoyStick::TouchControlJoys(const Touch& touch) {
    const std::optional<Vec2> offset = ScreenToPlane(GetNode(), touch.position);
    if (!offset) return Release();
    ve2_move = *offset;
    ControlSpr();
}

/// Keys reach the stick only when a finger could.
std::optional<Vec2> JoyStick::KeyOffset() const {
    // Opposite keys cancel out. Up with right gives (1, 1), longer than the radius once scaled;
    // ControlSpr cuts its strength to 1.
    const Vec2 direction{Held(Key::Right, Key::D) - Held(Key::Left, Key::A),
                         Held(Key::Up, Key::W) - Held(Key::Down, Key::S)};
    // Letters typed into a text field must not walk the player.
    if (direction == Vec2(0) || Input::Current().textEntry) return std::nullopt;
    if (HitArea::At(boxCol_js->ScreenCenter()).node.Get() != &GetNode()) return std::nullopt;
    return direction * Radius();
}

float JoyStick::Axis2Angle(bool inDegrees) const {
    // With x before y, zero points up and the angle grows clockwise: (1, 0) gives 90 degrees, (-1,
    // 0) gives -90.
    const float radians = std::atan2(ve2_move.x, ve2_move.y);
    return inDegrees ? glm::degrees(radians) : radians;
}

void JoyStick::ControlSpr() {
    bool_InJoy = true;
    const float angle = Axis2Angle(true);
    // With a radius of 100, an offset of 50 gives 0.5 and one of 150 gives 1, so the knob stays
    // within the circle.
    const float strength = Clamp01(glm::length(ve2_move) / Radius());
    tra_pre->SetLocalPosition(Vec3(Normalized(ve2_move) * strength * Radius(), 0));
    tra_tail->SetLocalRotation(tra_tail->LocalRotation() * AngleAxis(-angle * Time::Delta(), kForward));
    Shared().Ev_JsCont(angle, strength);
}

void JoyStick::Release() {
    m_finger.reset();
    // OnUpdate also comes here on idle frames; the flag limits the reset and the report to one per
    // hold.
    if (!std::exchange(bool_InJoy, false)) return;
    tra_pre->SetLocalPosition(Vec3(0));
    Shared().Ev_JsCont(0, kReleased);
}

}  // namespace Modules
