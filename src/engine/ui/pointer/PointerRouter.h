/// Turns each frame's touches, wheel and bound keys into the events of the nodes that they hit.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/CallbackList.h"
#include "engine/input/Key.h"
#include "engine/ui/pointer/HitArea.h"

namespace Engine {

struct Touch;

/// A finger, a mouse button or a bound key, from its press to its release. Positions are in screen pixels.
struct Pointer {
    enum class ClickRule { IfStill, IfStillOrOverTarget, Never };

    int id = 0;  ///< The touch's; keys count from `kFirstKeyId`.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec3 pressPoint{0};  ///< Where the press hit, in the world.
    Handle<Node> pressed;
    Handle<Node> over;       ///< While dragging.
    Handle<Node> dragOwner;  ///< The node that claimed the drag.
    bool dragging = false;
    bool strayed = false;                      ///< Has been further from the press than a click may.
    ClickRule clickRule = ClickRule::IfStill;  ///< Handlers may change it.

    static constexpr int kFirstKeyId = 1000;
};

class KeyTrigger;

class PointerRouter : public Object {
public:
    static PointerRouter& Get();
    PointerRouter();

    /// The pointer whose event is being delivered, or else the one of the latest event.
    Pointer& Current() { return m_current; }
    /// How many are down. One that is being released still counts.
    int PointerCount() const { return static_cast<int>(m_pointers.size()); }

    /// The node that was pressed last, unless code has selected another since.
    Handle<Node> Selected() const { return m_selected; }
    void Select(Handle<Node> node);

    /// Hears every click, before its node does.
    CallbackList<Node&> onAnyClick;
    /// Gets the pointers that hit nothing, such as those meant for the scene.
    Handle<Node> fallThrough;

    /// Clicks or presses a node as a finger on it would, for a stand-in that passes its touches on to the real one.
    void ClickOn(Node& node) { Click(node); }
    void PressOn(Node& node, bool pressed);

    /// For so many seconds a finger that comes down in the area, in pixels from the screen's bottom left corner,
    /// reaches nothing: the place of a control that has just gone, where a tap meant for it, coming a moment late,
    /// would land on whatever comes next. Its time runs only while no wait holds the screen.
    void Quiet(Rect area, double seconds);
    /// Something that covers the whole screen, such as a loading picture, is up, or has gone to show what comes next.
    void HoldQuiet(bool held) { m_quietHeld = held; }

    /// Makes room for that many key triggers when one is enabled, so that routing keys to them takes none later.
    void ReserveTriggers(size_t count) { m_triggers.reserve(count); }

private:
    void Update();
    void Route(const Touch& touch);
    void RouteKeys();
    void RouteWheel();

    Hit HitAt(Vec2 position) const;
    void KeepQuiet();
    /// Runs one step of the pointer with that id as the current one.
    template <class Step>
    void With(int id, Step step);

    void Press(int id, Vec2 position, const Hit& hit);
    void Move(Vec2 position);
    void Drag(Vec2 delta);
    void DragOver(Handle<Node> node);
    void Release(bool cancelled);
    bool IsClick() const;
    void Click(Node& node);

    std::vector<Pointer> m_pointers;
    /// The key triggers as they stood when this frame's keys were routed, kept so that listing them allocates nothing.
    std::vector<KeyTrigger*> m_triggers;
    Pointer m_current;
    Handle<Node> m_selected;
    struct QuietArea {
        Rect area;
        double seconds = 0;
        double begun = 0;
        double running = 0;  ///< Since when no wait has held it.
    };
    std::optional<QuietArea> m_quiet;
    bool m_quietHeld = false;
    Handle<Node> m_lastClicked;
    double m_lastClickTime = 0;
};

/// The step of the current pointer's drag, which `OnDrag` gives in pixels, in the node's own units.
Vec2 DragStepIn(const Node& node, Vec2 delta);

/// Lets keys press the node as a finger would, each on its own so that chords can be played. They do nothing while
/// the node is covered or text is being typed.
class KeyTrigger : public Component {
    REFLECTED(KeyTrigger, Component)

    std::vector<Key> keys;
    FIELDS(keys)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
