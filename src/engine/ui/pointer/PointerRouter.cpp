/*
 * Turns touches, keys and the wheel into calls on the handlers of nodes. Update runs in the input
 * phase: it drops a selection that has become inactive, ages the quiet area, then routes touches,
 * keys and the wheel. Each press adds a pointer that remembers its node until release, and With
 * copies it into m_current for Press, Move and Release to work on. Tell reaches only nodes that
 * hear, whereas TellEnd also reaches inactive or muted ones, so that what began gets its end.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {
namespace {

// As shares of the screen's height, so that they feel the same on every display.
constexpr float kDragThreshold = 8 / 720.0f;
// On a screen 720 high a drag begins beyond 8 pixels and a pointer has strayed beyond 24; in
// between, a drag that nobody claims can still click.
constexpr float kClickTolerance = 24 / 720.0f;

constexpr double kDoubleClickSeconds = 0.35;
/// However long a wait holds it, an area is quiet no longer than this.
constexpr double kLongestQuiet = 10;

std::vector<Handle<Component>> HandlersOf(const Node& node) {
    // Handles, taken before the first call, outlast handlers that add or remove components.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : node.Components()) {
        const bool listens = component->IsEnabled() && dynamic_cast<PointerHandler*>(component.get());
        if (listens) handlers.emplace_back(*component);
    }
    return handlers;
}

/// Also reaches an inactive node.
template <class Event, class... Args>
void TellEnd(Handle<Node> node, Event event, Args... args) {
    if (!node) return;
    for (const Handle<Component>& component : HandlersOf(*node)) {
        if (!component) continue;
        Guarded("PointerRouter", [&] { std::invoke(event, dynamic_cast<PointerHandler&>(*component), args...); });
    }
}

bool Hears(Handle<Node> node) {
    if (!node || !node->IsActiveInWorld()) return false;
    const Handle<HitArea> area = node->GetComponent<HitArea>();
    // An ancestor need not have an area of its own to hear.
    return !area || !area->muted;
}

template <class Event, class... Args>
void Tell(Handle<Node> node, Event event, Args... args) {
    if (Hears(node)) TellEnd(node, event, args...);
}

/// The node, or its nearest ancestor, with a handler that says yes.
template <class Question, class... Args>
Handle<Node> AskUpwards(Handle<Node> node, Question question, Args... args) {
    // The node is tested again because a handler may have destroyed it.
    for (; node; node = node ? node->Parent() : nullptr) {
        bool yes = false;
        // Asks each handler of the node, even after one has said yes; a muted or inactive node
        // counts as no.
        Tell(node, [&](PointerHandler& handler) { yes = std::invoke(question, handler, args...) || yes; });
        if (yes) return node;
    }
    return nullptr;
}

int IdOf(Key key) {
    return Pointer::kFirstKeyId + static_cast<int>(key);
}

}  // namespace

PointerRouter& PointerRouter::Get() {
    return Service<PointerRouter>();
}

PointerRouter::PointerRouter() {
    World::Current().On(Phase::Input).Add(Bind(this, &PointerRouter::Update));
}

void PointerRouter::Select(Handle<Node> node) {
    if (node == m_selected) return;
    // The selection changes before anyone is told, so a handler may call Select itself; the test
    // below then drops the outdated news.
    TellEnd(std::exchange(m_selected, node), &PointerHandler::OnSelect, false);
    if (node == m_selected) Tell(node, &PointerHandler::OnSelect, true);
}

void PointerRouter::Quiet(Rect area, double seconds) {
    const double now = Time::RealNow();
    m_quiet = QuietArea{area, seconds, now, now};
}

void PointerRouter::KeepQuiet() {
    if (!m_quiet) return;
    const double now = Time::RealNow();
    // While held, the countdown starts over: 2 seconds held for 3 end after 5, and a hold that
    // goes on is cut at 10.
    if (m_quietHeld) m_quiet->running = now;
    if (now - m_quiet->running >= m_quiet->seconds || now - m_quiet->begun >= kLongestQuiet) m_quiet.reset();
}

void PointerRouter::Update() {
    if (m_selected && !m_selected->IsActiveInWorld()) Select(nullptr);
    KeepQuiet();
    for (const Touch& touch : Input::Current().Touches()) Route(touch);
    RouteKeys();
    RouteWheel();
}

template <class Step>
void PointerRouter::With(int id, Step step) {
    const auto pointer = std::ranges::find(m_pointers, id, &Pointer::id);
    if (pointer == m_pointers.end()) return;
    // Handlers read this copy through Current. The step must leave m_pointers as it is, since the
    // result is written back afterwards; callers therefore erase after With.
    m_current = *pointer;
    step();
    *pointer = m_current;
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A finger that comes down in a quiet area is not followed: its moves and its lifting find no pointer.
        if (!m_quiet || !m_quiet->area.Contains(touch.position)) Press(touch.id, touch.position, HitAt(touch.position));
        return;
    }
    With(touch.id, [&] {
        Move(touch.position);
        if (touch.IsOver()) Release(touch.phase == TouchPhase::Cancelled);
    });
    if (touch.IsOver()) std::erase_if(m_pointers, [&](const Pointer& pointer) { return pointer.id == touch.id; });
}

void PointerRouter::RouteKeys() {
    const Input& input = Input::Current();
    const auto isLetGo = [&](const Pointer& pointer) {
        return pointer.id >= Pointer::kFirstKeyId && !input.KeyHeld(Key(pointer.id - Pointer::kFirstKeyId));
    };
    for (const Pointer& pointer : m_pointers) {
        if (isLetGo(pointer)) With(pointer.id, [&] { Release(false); });
    }
    std::erase_if(m_pointers, isLetGo);
    // Keys that were let go have been released above; typing only stops new presses.
    if (input.textEntry) return;

    m_triggers.assign(Roster<KeyTrigger>::All().begin(), Roster<KeyTrigger>::All().end());
    // By place: a press may enable a trigger, which makes room in the list.
    for (size_t i = 0; i < m_triggers.size(); ++i) {
        const KeyTrigger* trigger = m_triggers[i];
        for (const Key key : trigger->keys) {
            // When two triggers share a key, the first to press takes it until it is let go.
            const bool isTaken = std::ranges::count(m_pointers, IdOf(key), &Pointer::id) > 0;
            if (!input.KeyDown(key) || isTaken || !trigger->IsRunning()) continue;
            Node& node = trigger->GetNode();
            const Vec2 position = node.GetComponent<HitArea>()->ScreenCenter();
            const Hit hit = HitArea::At(position);
            // Something in front that does not belong to the node blocks the key. If a descendant
            // was hit, the press still goes to the trigger's node.
            if (hit.node && hit.node->IsInside(node)) Press(IdOf(key), position, {node, hit.point});
        }
    }
}

void PointerRouter::RouteWheel() {
    const Input& input = Input::Current();
    // The sideways wheel counts only when the upright one rests, with its sign turned.
    const float notches = input.Wheel().y != 0 ? input.Wheel().y : -input.Wheel().x;
    if (notches == 0) return;
    AskUpwards(HitAt(input.PointerPosition()).node, &PointerHandler::OnScroll,
               notches * PointerHandler::kScrollPerNotch);
}

Hit PointerRouter::HitAt(Vec2 position) const {
    const Hit hit = HitArea::At(position);
    return hit.node ? hit : Hit{fallThrough};
}

void PointerRouter::Press(int id, Vec2 position, const Hit& hit) {
    Pointer& pointer = m_pointers.emplace_back();
    pointer.id = id;
    pointer.position = pointer.pressPosition = position;
    pointer.pressPoint = hit.point;
    pointer.pressed = hit.node;
    // The pointer must be in the list by now, for With looks it up by id.
    With(id, [&] {
        // A press on nothing still deselects, and the old node hears of it before the new one is
        // pressed.
        Select(hit.node);
        Tell(hit.node, &PointerHandler::OnPress, true);
        for (Handle<Node> node = hit.node; node; node = node ? node->Parent() : nullptr) {
            Tell(node, &PointerHandler::OnPressInside);
        }
    });
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 previous = std::exchange(m_current.position, position);
    if (position == previous) return;

    const float travel = glm::distance(position, m_current.pressPosition) / Screen::Size().y;
    // Stays set when the pointer returns.
    if (travel > kClickTolerance) m_current.strayed = true;
    if (m_current.dragging) {
        Drag(position - previous);
    } else if (travel > kDragThreshold) {
        m_current.dragging = true;
        Tell(m_current.pressed, &PointerHandler::OnDragStart);
        // The first step covers the whole way from the press, so the threshold's pixels are not
        // lost: pressed at 100 and now at 109, it is 9.
        Drag(position - m_current.pressPosition);
    }
}

void PointerRouter::Drag(Vec2 delta) {
    const Handle<Node> pressed = m_current.pressed;
    Handle<Node>& owner = m_current.dragOwner;
    // Asked again at each step until a node claims the drag.
    if (!owner && (owner = AskUpwards(pressed, &PointerHandler::ClaimsDrag, delta))) {
        m_current.clickRule = Pointer::ClickRule::Never;
        if (owner != pressed) Tell(owner, &PointerHandler::OnDragStart);
    }
    Tell(pressed, &PointerHandler::OnDrag, delta);
    if (owner != pressed) Tell(owner, &PointerHandler::OnDrag, delta);
    DragOver(HitAt(m_current.position).node);
}

void PointerRouter::DragOver(Handle<Node> node) {
    if (node == m_current.over) return;
    TellEnd(std::exchange(m_current.over, node), &PointerHandler::OnDragOut);
    Tell(node, &PointerHandler::OnDragOver);
}

void PointerRouter::Release(bool cancelled) {
    const Handle<Node> pressed = m_current.pressed;
    // Settled before DragOver clears the node that IsClick compares.
    const bool clicks = !cancelled && IsClick();
    if (m_current.dragging) {
        DragOver(nullptr);
        TellEnd(pressed, &PointerHandler::OnDragEnd);
        if (m_current.dragOwner != pressed) TellEnd(m_current.dragOwner, &PointerHandler::OnDragEnd);
    }
    TellEnd(pressed, &PointerHandler::OnPress, false);
    // Asked after the release was told, as that handler may hide or destroy the node.
    if (clicks && Hears(pressed)) Click(*pressed);
}

bool PointerRouter::IsClick() const {
    if (m_current.clickRule == Pointer::ClickRule::Never) return false;
    if (!m_current.strayed) return true;
    // A strayed pointer clicks under this rule alone, and then only when it is over the node it
    // pressed.
    return m_current.clickRule == Pointer::ClickRule::IfStillOrOverTarget && m_current.over == m_current.pressed;
}

void PointerRouter::Click(Node& node) {
    const Handle<Node> clicked = node;
    const bool isSecond = clicked == m_lastClicked && Time::RealNow() - m_lastClickTime < kDoubleClickSeconds;
    // Forgotten after a pair, so clicks at 0, 0.2 and 0.4 seconds give one double click, not two.
    m_lastClicked = isSecond ? nullptr : clicked;
    m_lastClickTime = Time::RealNow();

    onAnyClick(node);
    // Uses the handle, since onAnyClick may have destroyed the node.
    Tell(clicked, &PointerHandler::OnClick);
    if (isSecond) Tell(clicked, &PointerHandler::OnDoubleClick);
}

void PointerRouter::PressOn(Node& node, bool pressed) {
    Tell(Handle<Node>(node), &PointerHandler::OnPress, pressed);
}

Vec2 DragStepIn(const Node& node, Vec2 delta) {
    const Vec2 position = PointerRouter::Get().Current().position;
    const std::optional<Vec2> from = ScreenToPlane(node, position - delta);
    const std::optional<Vec2> to = ScreenToPlane(node, position);
    // Both ends are projected, so the step fits a turned or scaled node; it is zero when either
    // end misses the plane.
    return from && to ? *to - *from : Vec2(0);
}

REFLECT(KeyTrigger);

void KeyTrigger::OnEnable() {
    // RouteKeys relies on this area for the position of the press.
    GetNode().GetOrAddComponent<HitArea>();
    Roster<KeyTrigger>::Add(this);
    PointerRouter::Get().ReserveTriggers(Roster<KeyTrigger>::All().size());
}

void KeyTrigger::OnDisable() {
    Roster<KeyTrigger>::Remove(this);
}

}  // namespace Engine
