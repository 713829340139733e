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
    Release();
}

void JoyStick::OnPress(bool pressed) {
    const int finger = PointerRouter::Get().Current().id;
    if (pressed && !m_finger) m_finger = finger;
    if (!pressed && m_finger == finger) Release();
}

void JoyStick::OnUpdate() {
    if (!Shared().bool_canMove) return Shared().Ev_JsCont(0, kReleased);
    const std::optional<Vec2> offset = m_finger ? FingerOffset() : KeyOffset();
    if (offset) return ControlSpr(*offset);
    Release();
}

float JoyStick::Radius() const {
    return boxCol_js->LocalRect().width / 2;
}

std::optional<Vec2> JoyStick::FingerOffset() const {
    const auto touches = Input::Current().Touches();
    const auto touch = std::ranges::find(touches, *m_finger, &Touch::id);
    return touch == touches.end() ? std::nullopt : ScreenToPlane(GetNode(), touch->position);
}

/// Keys reach the stick only when a finger could.
std::optional<Vec2> JoyStick::KeyOffset() const {
    const Vec2 direction{Held(Key::Right, Key::D) - Held(Key::Left, Key::A),
                         Held(Key::Up, Key::W) - Held(Key::Down, Key::S)};
    if (direction == Vec2(0) || Input::Current().textEntry) return std::nullopt;
    if (HitArea::At(boxCol_js->ScreenCenter()).node.Get() != &GetNode()) return std::nullopt;
    return direction * Radius();
}

void JoyStick::ControlSpr(Vec2 offset) {
    bool_InJoy = true;
    const float angle = glm::degrees(std::atan2(offset.x, offset.y));
    const float strength = Clamp01(glm::length(offset) / Radius());
    tra_pre->SetLocalPosition(Vec3(Normalized(offset) * strength * Radius(), 0));
    tra_tail->SetLocalRotation(tra_tail->LocalRotation() * AngleAxis(-angle * Time::Delta(), kForward));
    Shared().Ev_JsCont(angle, strength);
}

void JoyStick::Release() {
    m_finger.reset();
    if (!std::exchange(bool_InJoy, false)) return;
    tra_pre->SetLocalPosition(Vec3(0));
    Shared().Ev_JsCont(0, kReleased);
}

}  // namespace Modules
