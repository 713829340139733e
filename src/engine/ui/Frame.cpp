/*
 * Ties a frame's rectangle to another frame's or to the screen's, and multiplies alpha through the
 * frames around it. `FollowAnchors` does the tying: it asks `TargetRect` for the target in the
 * parent node's space, which first brings the target's own anchors up to date, and then moves or
 * stretches the frame through `Place`. What is found on the way is cached in `m_target`,
 * `m_lastAnchoring` and `m_siblingRect`. Changes to the hierarchy, to enabling or to the anchors
 * drop `m_target`, and `UpdateAnchors` drops `m_lastAnchoring`.
 */
#include "engine/ui/Frame.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The innermost frame of a node: a widget lies inside a panel on the same node.
Frame* FrameOn(const Node& node) {
    if (Frame* widget = EnabledOn<Widget>(node)) return widget;
    return EnabledOn<Panel>(node);
}

/// Moves and stretches the span from `start` of `length` as the anchors of its two ends ask.
void AnchorSpan(float& start, float& length, const std::optional<Anchor>& low, const std::optional<Anchor>& high,
                float targetStart, float targetLength) {
    const auto place = [&](const Anchor& anchor) {
        return targetStart + anchor.relative * targetLength + anchor.offset;
    };
    // With a target that starts at -100 and is 200 long, a low anchor {0, 10} and a high one {1,
    // -10} give the places -90 and 90, so a length of 180. Ends that cross give 0 instead of a
    // negative length.
    if (low && high) length = std::max(0.0f, place(*high) - place(*low));
    if (low) {
        start = place(*low);
    } else if (high) {
        // Keeps the length and lets the far end land on its place: at 90 with a length of 50 the
        // span starts at 40.
        start = place(*high) - length;
    }
}

// Multiplies the local matrices from the node up to, but not including, `ancestor`; null climbs to
// the root. Any other `ancestor` must be the node itself or lie above it, since nothing else ends
// the climb.
Mat4 MatrixUpTo(const Node& node, const Node* ancestor) {
    if (&node == ancestor) return Mat4(1);
    const Node* parent = node.Parent().Get();
    return parent == ancestor ? node.LocalMatrix() : MatrixUpTo(*parent, ancestor) * node.LocalMatrix();
}

}  // namespace

REFLECT(Frame);

std::array<Vec3, 4> Frame::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float right, float up) {
        return GetNode().ToWorld(Vec3(rect.Min() + rect.Size() * Vec2(right, up), 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

float Frame::FinalAlpha() const {
    const Handle<Frame> enclosing = Enclosing();
    return Alpha() * (enclosing ? enclosing->FinalAlpha() : 1);
}

Handle<Frame> Frame::Enclosing() const {
    // A widget is enclosed by the panel on its own node, while a panel finds itself there and goes
    // on to the parents.
    if (Frame* panel = EnabledOn<Panel>(GetNode()); panel && panel != this) return panel;
    for (Handle<Node> node = GetNode().Parent(); node; node = node->Parent()) {
        if (Frame* frame = FrameOn(*node)) return frame;
    }
    return nullptr;
}

Handle<Panel> Frame::GetPanel() const {
    for (Handle<Node> node = GetNode(); node; node = node->Parent()) {
        if (Panel* panel = EnabledOn<Panel>(*node); panel && panel != this) return panel;
    }
    return nullptr;
}

void Frame::SetAnchors(const Anchors& anchors, Handle<Node> target) {
    m_anchorLeft = anchors.left;
    m_anchorBottom = anchors.bottom;
    m_anchorRight = anchors.right;
    m_anchorTop = anchors.top;
    m_anchorTarget = target;
    m_target = nullptr;
    // What the anchors follow decides which members of the panel wait for a change below them.
    if (m_listedIn) m_listedIn->OnContentsChanged();
    UpdateAnchors();
}

void Frame::UpdateAnchors() {
    // Without this, `FollowAnchors` would return early when target and size are the same as last
    // time.
    m_lastAnchoring.reset();
    FollowAnchors();
}

// Takes effect at the next `FollowAnchors`: for a frame that follows the screen, the new inset
// changes what `TargetRect` answers, so the comparison with the last anchoring fails by itself.
void Frame::SetNotch(float pixels, bool onLeft) {
    m_notchPixels = pixels;
    m_notchOnLeft = onLeft;
}

void Frame::OnEnable() {
    TellPanels();
    FollowAnchors();
}

void Frame::OnDisable() {
    TellPanels();
}

void Frame::OnHierarchyChanged() {
    TellPanels();
}

void Frame::TellPanels() {
    m_target = nullptr;
    // The old panel is told before the new one is looked up, so a frame that moves between panels
    // tells both.
    if (m_listedIn) m_listedIn->OnContentsChanged();
    m_listedIn = IsRunning() ? GetPanel() : nullptr;
    if (m_listedIn) m_listedIn->OnContentsChanged();
}

Rect Frame::PlaceInParent() const {
    const Rect rect = LocalRect();
    const Vec3& position = GetNode().LocalPosition();
    return {rect.x + position.x, rect.y + position.y, rect.width, rect.height};
}

void Frame::FollowAnchors() {
    if (!IsAnchored() || m_isFollowing) return;
    m_isFollowing = true;
    const std::optional<Rect> target = TargetRect();
    m_isFollowing = false;
    if (!target) return;

    Rect rect = PlaceInParent();
    if (m_lastAnchoring && m_lastAnchoring->target == *target && m_lastAnchoring->size == rect.Size()) return;
    // A label's height may follow from its width, so the width is settled first.
    AnchorSpan(rect.x, rect.width, m_anchorLeft, m_anchorRight, target->x, target->width);
    Place(rect);
    rect = PlaceInParent();
    AnchorSpan(rect.x, rect.width, m_anchorLeft, m_anchorRight, target->x, target->width);
    AnchorSpan(rect.y, rect.height, m_anchorBottom, m_anchorTop, target->y, target->height);
    Place(rect);
    // Keeps the size after placing, which may differ from the one asked for; with the latter, the
    // comparison above could fail on each call.
    m_lastAnchoring = {*target, LocalRect().Size()};
}

Frame* Frame::Target() {
    if (!m_target) m_target = m_anchorTarget ? FrameOn(*m_anchorTarget) : Enclosing().Get();
    return m_target.Get();
}

const Node* Frame::AnchorsFollow() {
    const Frame* target = Target();
    return target && !target->IsScreen() ? &target->GetNode() : nullptr;
}

std::optional<Rect> Frame::TargetRect() {
    if (Frame* target = Target()) target->FollowAnchors();

    const bool isScreen = !m_target || m_target->IsScreen();
    Rect rect = isScreen ? RectAround({0, 0}, UiRoot::ViewSize()) : m_target->LocalRect();
    if (isScreen) {
        // A notch of 90 pixels at 3 pixels per unit takes 30 units off the width; on the left it
        // also adds 30 to x, so the right edge stays where it was.
        const float inset = m_notchPixels / UiRoot::PixelsPerUnit();
        rect = {rect.x + (m_notchOnLeft ? inset : 0), rect.y, rect.width - inset, rect.height};
    }

    const Node* from = m_target ? &m_target->GetNode() : m_anchorTarget.Get();
    const Node* parent = GetNode().Parent().Get();
    if (!from || !parent || from == parent || from == &GetNode()) return rect;
    // Siblings share a parent, so the target's local matrix alone leads into the parent's space.
    // The result is reused until the sibling, its version or its own rectangle differs.
    if (from->Parent().Get() == parent) {
        const SiblingRect known{from->GetLifeline(), from->LocalVersion(), rect, {}};
        const bool isKnown = m_siblingRect && m_siblingRect->sibling == known.sibling &&
                             m_siblingRect->version == known.version && m_siblingRect->own == rect;
        if (!isKnown) m_siblingRect = {known.sibling, known.version, rect, Transformed(rect, from->LocalMatrix())};
        return m_siblingRect->inParent;
    }
    const std::optional<Mat4> toParent = RelativeMatrix(*from, *parent);
    return toParent ? std::optional(Transformed(rect, *toParent)) : std::nullopt;
}

std::optional<Mat4> RelativeMatrix(const Node& from, const Node& to) {
    // Climbs from `to` to the nearest node that also holds `from`, or to null if there is none,
    // which `MatrixUpTo` takes as above the root. If `to` is scaled by 2 there and `from` lies at
    // x = 10, the inverse brings that to x = 5.
    const Node* common = &to;
    while (common && !from.IsInside(*common)) common = common->Parent().Get();
    if (common == &to) return MatrixUpTo(from, common);
    const Mat4 toCommon = MatrixUpTo(to, common);
    if (glm::determinant(toCommon) == 0) return std::nullopt;
    return glm::inverse(toCommon) * MatrixUpTo(from, common);
}

}  // namespace Engine
