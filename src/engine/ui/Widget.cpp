#include "engine/ui/Widget.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Shape.h"

namespace Engine {
namespace {

void AddBounds(const Node& node, const Mat4& toSpace, bool isTop, std::optional<Rect>& bounds) {
    const auto add = [&](const Frame& frame) {
        const Rect rect = Transformed(frame.LocalRect(), toSpace);
        bounds = bounds ? Union(*bounds, rect) : rect;
    };
    if (const Handle<Panel> panel = node.GetComponent<Panel>(); panel && panel->Clips() && !isTop) return add(*panel);
    if (const Handle<Widget> widget = node.GetComponent<Widget>(); widget && widget->IsEnabled()) add(*widget);
    for (int index = 0; index < node.ChildCount(); ++index) {
        const Node& child = node.Child(index);
        if (child.IsActiveSelf()) AddBounds(child, toSpace * child.LocalMatrix(), false, bounds);
    }
}

}  // namespace

REFLECT(Widget);

// Made with the widget, so that one first shown in mid-song, such as a bar of the spectrum, allocates nothing then.
Widget::Widget() : m_shape(std::make_unique<Shape>()) {
    constexpr size_t kQuadrilateral = 4;
    m_shape->vertices.reserve(kQuadrilateral);
}

Widget::~Widget() = default;

void Widget::SetSize(Vec2 size) {
    size = glm::max(size, Vec2(0));
    if (size == m_size) return;
    m_size = size;
    InvalidateShape();
    OnResized();
}

void Widget::KeepAspect(AspectSource source) {
    m_aspectSource = IsEmpty(LocalRect()) ? AspectSource::None : source;
    if (m_aspectSource != AspectSource::None) m_aspect = Width() / Height();
}

void Widget::SetPivot(Vec2 pivot) {
    Change(m_pivot, pivot);
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void Widget::SetDepth(int depth) {
    if (depth == m_depth) return;
    m_depth = depth;
    if (const Handle<Panel> panel = GetPanel()) panel->OnContentsChanged();
}

void Widget::SetAlpha(float alpha) {
    const float clamped = Clamp01(alpha);
    if (clamped == m_color.a) return;
    m_color.a = clamped;
    NoteChange();
}

void Widget::InvalidateShape() {
    m_shapeIsStale = true;
    NoteChange();
}

void Widget::SetColor(const Color& color) {
    Change(m_color, color.WithAlpha(m_color.a));
    SetAlpha(color.a);
}

bool Widget::IsVisible() const {
    const Handle<Panel> panel = GetPanel();
    return IsRunning() && panel && FinalAlpha() >= Panel::kFaintestAlpha && panel->Shows(*this);
}

void Widget::OnFieldsWritten() {
    Frame::OnFieldsWritten();
    InvalidateShape();
    OnResized();
    OnHierarchyChanged();  // its depth may have changed
}

void Widget::OnEnable() {
    // The language, the resolution or the glyph sheet may have changed while it was away.
    InvalidateShape();
    Frame::OnEnable();
}

void Widget::Place(const Rect& rect) {
    Rect place = rect;
    if (m_aspectSource == AspectSource::Width) place = RectAround(rect.Center(), {rect.width, rect.width / m_aspect});
    if (m_aspectSource == AspectSource::Height)
        place = RectAround(rect.Center(), {rect.height * m_aspect, rect.height});

    // An axis that is not stretched keeps the size that was set, which a growing label does not report.
    const Vec2 present = Size();
    SetSize({place.width == present.x ? m_size.x : place.width, place.height == present.y ? m_size.y : place.height});
    Node& node = GetNode();
    node.SetLocalPosition(Vec3(place.Min() + m_pivot * place.Size(), node.LocalPosition().z));
}

// The shape of a hidden widget must not keep a texture alive that its window has given up.
void Widget::OnDisable() {
    Frame::OnDisable();
    if (m_shape) m_shape->Clear();
    InvalidateShape();
}

void Widget::ReserveShape(size_t quads) {
    if (!m_shape) m_shape = std::make_unique<Shape>();
    if (m_shape->vertices.capacity() >= 4 * quads) return;
    m_shape->vertices.reserve(4 * quads);
    TellPanelOfNeeds();
}

// Also while the window is hidden, which is when it is being filled.
void Widget::TellPanelOfNeeds() {
    if (const Handle<Panel> panel = GetPanel()) panel->AskToPrepare();
}

void Widget::RebuildShape() {
    m_shapeIsStale = false;
    if (!m_shape) m_shape = std::make_unique<Shape>();
    m_shape->Clear();
    Guarded(GetNode().Name(), [this] { BuildShape(*m_shape); });
    m_shapeBounds = m_shape->Bounds();
}

REFLECT(Swatch);

void Swatch::BuildShape(Shape& shape) const {
    shape.AddFromGlyphSheet({LocalRect(), Service<GlyphSheet>().SolidUv()}, Color32::From(GetColor().WithAlpha(1)));
}

std::optional<Rect> BoundsOfWidgets(const Node& content, const Node& space) {
    std::optional<Rect> bounds;
    if (const std::optional<Mat4> toSpace = RelativeMatrix(content, space)) AddBounds(content, *toSpace, true, bounds);
    return bounds;
}

}  // namespace Engine
