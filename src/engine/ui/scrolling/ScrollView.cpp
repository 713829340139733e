/*
 * Moves a panel's node along one axis and shifts its clip offset the other way. While a finger
 * drags, OnDrag moves the content and OnLateUpdate turns the frame's steps into a velocity. On
 * release that velocity coasts, gives way to a spring back into the content, or is handed to the
 * Centering. SpringTo ends the momentum and a new drag ends both, so they do not pull against each
 * other. The bar is brought into line at the end of the frame.
 */
#include "engine/ui/scrolling/ScrollView.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/scrolling/Centering.h"

namespace Engine {
namespace {

// Rates are per second: momentum that decays at rate r carries the view its velocity / r further.
constexpr float kCoastDecay = 4;
constexpr float kOvershootDecay = 40;
// At 60 frames a second the newest frame counts for about 34%, as e^(-25/60) is about 0.66.
constexpr float kVelocitySmoothing = 25;
constexpr float kSpringBackStrength = 13;
constexpr float kWheelStrength = 18;

constexpr float kPullResistance = 0.45f;
constexpr float kUnitsPerScroll = 90 / PointerHandler::kScrollPerNotch;
constexpr float kRestingSpeed = 12;
/// A press on a view that is faster than this only catches it.
constexpr float kCatchSpeed = 200;
constexpr float kCloseEnough = 0.5f;

// The share that is left after this frame. Shares multiply, so two frames of 10 ms leave as much
// as one of 20 ms.
float Decay(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

/// Leaves the panel's window where it is on the screen.
void MoveContent(Node& node, const Vec3& position) {
    const Vec2 step = position - node.LocalPosition();
    node.SetLocalPosition(position);
    if (const Handle<Panel> panel = node.GetComponent<Panel>()) panel->SetClipOffset(panel->ClipOffset() - step);
    // Comes last, so that handlers find the node and the clip offset in step.
    if (const Handle<ScrollView> view = node.GetComponent<ScrollView>()) view->onMove();
}

}  // namespace

REFLECT(ScrollView);

Panel& ScrollView::GetPanel() const {
    return *GetNode().GetComponent<Panel>();
}

bool ScrollView::CanScroll() const {
    return MeasureRange().Length() > kCloseEnough;
}

float ScrollView::Progress() const {
    const Range range = MeasureRange();
    return InverseLerp(range.start, range.end, Position());
}

void ScrollView::SetProgress(float progress) {
    Stop();
    const Range range = MeasureRange();
    MoveTo(Lerp(range.start, range.end, progress));
}

void ScrollView::ResetPosition() {
    SetProgress(startsAtEnd ? 1 : 0);
}

void ScrollView::ReturnToOrigin() {
    Stop();
    GetNode().SetLocalPosition(Vec3(0));
    GetPanel().SetClipOffset(Vec2(0));
    onMove();
}

void ScrollView::SpringTo(const Vec3& position, float strength) {
    // A correction still pending would otherwise make the view jump once the spring has ended.
    m_contentChanged = false;
    StopMomentum();
    PanelSpring::Begin(GetNode(), position, strength);
}

void ScrollView::Scroll(float amount) {
    // Counts from where a running spring is heading, so that quick notches add up: two of them
    // from 0 aim at 180, even if the view has only reached 40 when the second comes.
    const float from = IsSpringing() ? GetNode().GetComponent<PanelSpring>()->target[AxisIndex()] : Position();
    SpringTo(PositionAt(MeasureRange().Clamp(from - amount * kUnitsPerScroll * Onward())), kWheelStrength);
}

void ScrollView::Stop() {
    StopMomentum();
    if (const Handle<PanelSpring> spring = GetNode().GetComponent<PanelSpring>()) spring->SetEnabled(false);
}

void ScrollView::SetContentLength(std::optional<float> length) {
    m_contentLength = length;
    NoteContentChanged();
}

void ScrollView::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

void ScrollView::OnFirstFrame() {
    if (bar) bar->onChange.Add(Bind(this, &ScrollView::OnBarChange));
}

void ScrollView::OnDisable() {
    StopMomentum();
    m_pointer.reset();
    // A view that was disabled while past its end is brought back when it runs again.
    NoteContentChanged();
}

void ScrollView::OnLateUpdate() {
    std::optional<Range> range;
    if (IsDragging()) {
        // A frame without a step counts as speed 0, so the momentum fades under a finger that
        // rests before it lifts. The floor keeps a delta of zero from being divided by.
        const float speed = std::exchange(m_draggedThisFrame, 0) / std::max(Time::RealDelta(), 1e-4f);
        m_velocity = Lerp(speed, m_velocity, Decay(kVelocitySmoothing));
    } else if (m_velocity != 0) {
        Coast();
    } else if (!IsSpringing() && std::exchange(m_contentChanged, false) && restrictToContent && !m_centering) {
        // Measuring walks the whole content, so the bar is shown on the same range unless the view moved, since
        // whoever follows its moves may change the content.
        range = MeasureRange();
        if (const float wayBack = range->Clamp(Position()) - Position(); wayBack != 0) {
            MoveTo(Position() + wayBack);
            range.reset();
        }
    }
    if (bar) ShowOnBar(range ? *range : MeasureRange());
}

// Without momentum a press changes nothing, so a running spring goes on. Otherwise the view stops
// under the finger, and springs back if it was caught past an end.
void ScrollView::OnPressInside() {
    if (IsDragging() || m_velocity == 0) return;
    if (std::abs(m_velocity) > kCatchSpeed) PointerRouter::Get().Current().clickRule = Pointer::ClickRule::Never;
    StopMomentum();
    SpringBack();
}

bool ScrollView::ClaimsDrag(Vec2 direction) const {
    const bool isAlongAxis = std::abs(direction[AxisIndex()]) >= std::abs(direction[1 - AxisIndex()]);
    // With a Centering, even content that fits can be dragged, since there are still children to
    // turn to.
    return isAlongAxis && !IsDragging() && (m_centering || !disableDragIfFits || CanScroll());
}

// The view's own node is told of every drag that began on it, claimed or not, so dragging begins with a step.
void ScrollView::OnDrag(Vec2 delta) {
    const Pointer& pointer = PointerRouter::Get().Current();
    if (pointer.dragOwner != Handle(GetNode())) return;
    if (!IsDragging()) {
        // A spring left running would pull against the finger.
        Stop();
        m_pointer = pointer.id;
        m_draggedThisFrame = 0;
        onDragStart();
    }
    if (m_pointer != pointer.id) return;

    // The resistance is decided before the move: a step that crosses the end counts in full, and
    // once past it 20 units of drag move the content by 9.
    const float step = DragStepIn(GetNode(), delta)[AxisIndex()] * (WayBack() != 0 ? kPullResistance : 1);
    m_draggedThisFrame += step;
    MoveTo(Position() + step);
    if (!onPull.IsEmpty()) onPull(IsVertical() ? Vec2(0, WayBack()) : Vec2(WayBack(), 0));
}

void ScrollView::OnDragEnd() {
    if (m_pointer != PointerRouter::Get().Current().id) return;
    m_pointer.reset();
    if (m_centering && m_centering->IsRunning()) {
        m_centering->Settle(m_velocity / kCoastDecay);
    } else {
        SpringBack();
    }
    if (bar) ShowOnBar(MeasureRange());
    onDragEnd();
}

bool ScrollView::OnScroll(float amount) {
    if (IsDragging()) return true;
    if (m_centering && m_centering->IsRunning()) {
        m_centering->Step(amount < 0 ? 1 : -1);
        return true;
    }
    if (!CanScroll()) return false;
    Scroll(amount);
    return true;
}

float ScrollView::Position() const {
    return GetNode().LocalPosition()[AxisIndex()];
}

Vec3 ScrollView::PositionAt(float position) const {
    Vec3 whole = GetNode().LocalPosition();
    whole[AxisIndex()] = position;
    return whole;
}

void ScrollView::MoveTo(float position) {
    MoveContent(GetNode(), PositionAt(position));
}

// The resting position is always within the range, so content that fits stays where the layout put it.
ScrollView::Range ScrollView::MeasureRange() const {
    const int index = AxisIndex();
    const Rect view = GetPanel().LocalRect();
    // A view of 500 with a length of 800 gives 0 to 300 when vertical and 0 to -300 when
    // horizontal; a length below 500 gives 0 to 0.
    if (m_contentLength) return {0, Onward() * std::max(*m_contentLength - view.Size()[index], 0.0f)};

    const std::optional<Rect> content = BoundsOfWidgets(GetNode(), GetNode());
    if (!content) return {};
    // Taking the clip offset off puts the window back at its resting place, so the range stays the
    // same while the view scrolls. Without padding, a vertical window from -250 to 250 over
    // content from 250 down to -550 gives 0 to 300.
    const float offset = GetPanel().ClipOffset()[index];
    const float lowest = std::min(view.Max()[index] - offset - content->Max()[index] - padding, 0.0f);
    const float highest = std::max(view.Min()[index] - offset - content->Min()[index] + padding, 0.0f);
    return IsVertical() ? Range{lowest, highest} : Range{highest, lowest};
}

float ScrollView::WayBack() const {
    if (!restrictToContent || m_centering) return 0;
    return MeasureRange().Clamp(Position()) - Position();
}

bool ScrollView::IsSpringing() const {
    const Handle<PanelSpring> spring = GetNode().GetComponent<PanelSpring>();
    return spring && spring->IsEnabled();
}

void ScrollView::Coast() {
    // A spring may have been started by PanelSpring::Begin alone, which leaves the momentum as it
    // was; the spring wins.
    if (IsSpringing()) {
        StopMomentum();
        return;
    }
    const float rate = WayBack() != 0 ? kOvershootDecay : kCoastDecay;
    const float lost = m_velocity * (1 - Decay(rate));
    m_velocity -= lost;
    // This is the exact way covered by a speed that decays through the frame, so the total is the
    // same at any frame rate: 400 units a second at rate 4 carry the view 100.
    MoveTo(Position() + lost / rate);
    // The limit is 12 units a second within the content and 120 beyond it; at either, 3 units of
    // way would be left.
    if (std::abs(m_velocity) > kRestingSpeed * rate / kCoastDecay) return;
    StopMomentum();
    SpringBack();
}

void ScrollView::SpringBack() {
    const float wayBack = WayBack();
    if (wayBack != 0) SpringTo(PositionAt(Position() + wayBack), kSpringBackStrength);
}

void ScrollView::OnBarChange() {
    // ShowOnBar sets the bar every frame. Were that taken for the user's doing, SetProgress would
    // stop the momentum each time.
    if (!m_settingBar) SetProgress(bar->Value());
}

void ScrollView::ShowOnBar(const Range& range) {
    const float view = GetPanel().LocalRect().Size()[AxisIndex()];
    const float hidden = range.Length() > kCloseEnough ? range.Length() : 0;
    // A view of 500 with 300 hidden shows 500 / 800 = 0.625 of its content.
    if (const Handle<ScrollBar> sized = bar.As<ScrollBar>()) sized->SetVisibleShare(view / (view + hidden));
    m_settingBar = true;
    bar->SetValue(InverseLerp(range.start, range.end, Position()));
    m_settingBar = false;
}

REFLECT(PanelSpring);

PanelSpring& PanelSpring::Begin(Node& panelNode, const Vec3& target, float strength) {
    PanelSpring& spring = panelNode.GetOrAddComponent<PanelSpring>();
    spring.target = target;
    spring.strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void PanelSpring::OnUpdate() {
    const Vec3 next = Lerp(target, GetNode().LocalPosition(), Decay(strength));
    const bool arrives = glm::distance(next, target) < kCloseEnough;
    // Goes before the move and onFinish, so that a handler of either can begin a new spring and
    // have it stay enabled.
    if (arrives) SetEnabled(false);
    MoveContent(GetNode(), arrives ? target : next);
    if (arrives) onFinish();
}

}  // namespace Engine
