/*
 * Shrinks its node while pressed and blackens its face while unavailable. OnPress counts presses
 * and starts FollowPress, which eases the scale until the count is back at 0 and the squeeze has
 * gone.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine {
namespace {

constexpr float kSqueezeSeconds = 0.08f;

}  // namespace

REFLECT(Button);

void Button::SetAvailable(bool available) {
    m_available = available;
    ShowAvailability();
}

void Button::OnCreate() {
    ShowAvailability();
}

void Button::OnDisable() {
    StopAllRoutines();
    Rest();
}

void Button::OnPress(bool pressed) {
    // Rest may have zeroed the count before a release arrives, so it is held at 0.
    m_presses = std::max(m_presses + (pressed ? 1 : -1), 0);
    if (!pressed) return;
    PointerRouter::Get().Current().clickRule = Pointer::ClickRule::IfStillOrOverTarget;
    // A set m_restingScale means that FollowPress is running; a second run would take the squeezed
    // scale for the resting one.
    if (IsRunning() && !m_restingScale && pressedScale != 1) StartRoutine(FollowPress());
}

void Button::ShowAvailability() {
    GetNode().GetOrAddComponent<HitArea>().muted = !m_available;
    const Handle<Widget> widget = face ? face : GetNode().GetComponent<Widget>();
    // Returns when the face already matches, so that black is never saved as m_faceColor.
    if (!widget || m_grey != m_available) return;

    m_grey = !m_available;
    if (m_grey) m_faceColor = widget->GetColor();
    widget->SetColor((m_grey ? Color::kBlack : m_faceColor).WithAlpha(widget->Alpha()));
}

Routine Button::FollowPress() {
    m_restingScale = GetNode().LocalScale();
    float squeeze = 0;
    while (m_presses > 0 || squeeze > 0) {
        squeeze = MoveTowards(squeeze, m_presses > 0 ? 1.0f : 0.0f, Time::RealDelta() / kSqueezeSeconds);
        GetNode().SetLocalScale(*m_restingScale * Lerp(1.0f, pressedScale, squeeze));
        co_await NextFrame();
    }
    Rest();
}

void Button::Rest() {
    m_presses = 0;
    if (m_restingScale) GetNode().SetLocalScale(*std::exchange(m_restingScale, std::nullopt));
}

}  // namespace Engine
