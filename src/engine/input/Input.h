/// What the player is doing this frame: fingers, the mouse as one more finger, the wheel, keys and typing.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are in pixels from the screen's bottom left corner.
struct Touch {
    static constexpr int kMouse = -1;
    static constexpr int kSecondaryMouse = -2;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A key press or repeat, or else text that was typed.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

/// Moves the pointer, and the mouse's touches with it.
struct PointerEvent {
    Vec2 position{0};
};

struct WheelEvent {
    Vec2 notches{0};
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct TextEvent {
    std::string text;
    bool composing = false;  ///< The input method's text so far, which is not typed yet.
};

using InputEvent = std::variant<TouchEvent, PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// The window's events and those of a test go through the same queue, which becomes state as a frame begins.
/// A touch or key changes at most once a frame: the end of a quick tap waits for the next one, so no tap is lost.
/// Fingers wait only for themselves, but the keyboard and the pointers keep their order between them, so that text
/// typed before a tap lands in the field that had the focus before it.
class Input {
public:
    Input();
    static Input& Current();

    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    void ReleaseAll();

    /// In the order in which they began, including those that end this frame.
    std::span<const Touch> Touches() const { return m_touches; }
    /// Where the mouse is, or the last finger was.
    Vec2 PointerPosition() const { return m_pointer; }
    /// In notches; y is positive away from the player, which scrolls up and pinches open.
    Vec2 Wheel() const { return m_wheel; }

    bool KeyDown(Key key) const { return m_changedKeys.contains(key) && KeyHeld(key); }
    bool KeyHeld(Key key) const { return m_heldKeys.contains(key); }
    bool KeyUp(Key key) const { return m_changedKeys.contains(key) && !KeyHeld(key); }

    /// This frame's keys and text in the order in which they came, for editing.
    std::span<const Keystroke> Keystrokes() const { return m_keystrokes; }
    const std::string& Composition() const { return m_composition; }

    /// Where on the screen text is being edited. The keyboard's input method is on only while there is such a place.
    std::optional<Rect> textEntry;

private:
    void BeginFrame();

    // Each is false when its event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const PointerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);

    Touch* FindTouch(int id);

    std::deque<InputEvent> m_queue;
    std::deque<InputEvent> m_applying;
    std::vector<Touch> m_touches;
    Vec2 m_pointer{0};
    Vec2 m_wheel{0};
    std::set<Key> m_heldKeys;
    std::set<Key> m_changedKeys;
    std::set<Key> m_waitingKeys;  ///< Those with an event that waits for the next frame.
    bool m_keyboardWaits = false;
    bool m_pointerWaits = false;
    std::vector<Keystroke> m_keystrokes;
    std::string m_composition;
};

}  // namespace Engine
