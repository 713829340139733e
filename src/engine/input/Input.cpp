#include "engine/input/Input.h"

#include "engine/base/Service.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

bool IsMouse(const Touch& touch) {
    return touch.id == Touch::kMouse || touch.id == Touch::kSecondaryMouse;
}

bool BeganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.IsOver();
}

void Move(Touch& touch, Vec2 position) {
    if (position == touch.position) return;
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
}

}  // namespace

Input::Input() {
    World::Current().On(Phase::Poll).Add([] { Current().BeginFrame(); });
}

Input& Input::Current() {
    return Service<Input>();
}

void Input::ReleaseAll() {
    m_queue.clear();
    for (const Touch& touch : m_touches) Push(TouchEvent{touch.id, TouchPhase::Cancelled, touch.position});
    for (const Key key : m_heldKeys) Push(KeyEvent{key, false});
}

void Input::BeginFrame() {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    m_wheel = Vec2(0);
    m_changedKeys.clear();
    m_waitingKeys.clear();
    m_keystrokes.clear();
    m_keyboardWaits = false;
    m_pointerWaits = false;

    // What cannot be applied yet goes back to the queue; the two queues keep their storage from frame to frame.
    m_applying.swap(m_queue);
    for (InputEvent& event : m_applying) {
        if (!std::visit([this](const auto& kind) { return Apply(kind); }, event)) Push(std::move(event));
    }
    m_applying.clear();
}

bool Input::Apply(const TouchEvent& event) {
    if (m_keyboardWaits) return false;
    Touch* touch = FindTouch(event.id);
    if (touch && BeganOrEnded(*touch)) {
        m_pointerWaits = true;
        return false;
    }

    m_pointer = event.position;
    if (!touch) {
        if (event.phase == TouchPhase::Began) m_touches.push_back({event.id, event.phase, event.position});
        return true;
    }
    Move(*touch, event.position);
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) touch->phase = event.phase;
    return true;
}

bool Input::Apply(const PointerEvent& event) {
    if (m_keyboardWaits) return false;
    if (std::ranges::any_of(m_touches, [](const Touch& touch) { return IsMouse(touch) && BeganOrEnded(touch); })) {
        m_pointerWaits = true;
        return false;
    }

    m_pointer = event.position;
    for (Touch& touch : m_touches) {
        if (IsMouse(touch)) Move(touch, event.position);
    }
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    m_wheel += event.notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    // A key changes once a frame, and its later events wait behind it. While text is edited every key waits behind the
    // first one that does, so that the typing keeps its order; otherwise the other keys go on, so that a quick run over
    // several keys takes two frames and not one for each key, and the keys cannot fall further and further behind on a
    // slow machine, holding up the taps that follow them.
    const bool waits = m_pointerWaits || m_changedKeys.contains(event.key) || m_waitingKeys.contains(event.key) ||
                       (m_keyboardWaits && textEntry);
    if (waits) {
        m_keyboardWaits = true;
        m_waitingKeys.insert(event.key);
        return false;
    }

    const bool changed = event.down ? m_heldKeys.insert(event.key).second : m_heldKeys.erase(event.key) > 0;
    if (changed) m_changedKeys.insert(event.key);
    if (event.down) m_keystrokes.push_back({event.key, {}, KeyHeld(Key::Shift), KeyHeld(Key::Control)});
    return true;
}

bool Input::Apply(const TextEvent& event) {
    m_keyboardWaits |= m_pointerWaits;
    if (m_keyboardWaits) return false;
    m_composition = event.composing ? event.text : "";
    if (!event.composing) m_keystrokes.push_back({.text = event.text});
    return true;
}

Touch* Input::FindTouch(int id) {
    const auto found = std::ranges::find(m_touches, id, &Touch::id);
    return found == m_touches.end() ? nullptr : &*found;
}

}  // namespace Engine
