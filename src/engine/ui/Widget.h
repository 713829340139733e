/// A rectangle of the interface. By itself it draws nothing, and serves to anchor, fade or touch what it holds.
#pragma once

#include <memory>

#include "engine/reflect/Enum.h"
#include "engine/ui/Frame.h"

namespace Engine {

struct Shape;
class Texture;

/// Which side of an anchored widget decides the other, so that it keeps its proportions.
NAMED_ENUM(AspectSource, int, None, Width, Height);

class Widget : public Frame {
    REFLECTED(Widget, Frame)

    Widget();
    ~Widget() override;

    virtual Vec2 Size() const { return m_size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }
    /// Holds the present proportions when anchors stretch the widget.
    void KeepAspect(AspectSource source);

    /// The point of the rectangle that lies on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Rect LocalRect() const final;

    /// Within a panel, greater depths draw later, and equal ones in the order of the tree.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    /// Its place among its panel's widgets when they were last drawn.
    int DrawOrder() const { return m_drawOrder; }

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    float Alpha() const final { return m_color.a; }
    void SetAlpha(float alpha) final;

    /// Running, not faded out, and not wholly clipped away.
    bool IsVisible() const;

    void OnFieldsWritten() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Place(const Rect& rect) final;

    /// Describes the widget's looks, in its colour but without its alpha. `shape` arrives empty.
    virtual void BuildShape(Shape&) const {}
    /// The texture that the shape will be cut from, known before it is built, so that a panel can foresee its draw
    /// calls. Glyphs and plain colour need none.
    virtual const Texture* ShapeTexture() const { return nullptr; }
    virtual void OnResized() {}
    /// Also notes the change on its node, by which its panel finds it.
    void InvalidateShape();
    /// Makes room for this many quadrilaterals, so that the shape does not grow while it is shown.
    void ReserveShape(size_t quads);
    /// Tells the panel that the shape's room or texture changed, so that it counts what it needs before it next draws.
    void TellPanelOfNeeds();

    /// Sets a field that the shape depends on.
    template <class T>
    void Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        InvalidateShape();
    }

private:
    friend class Panel;

    void RebuildShape();

    Vec2 m_size{100, 100};
    Vec2 m_pivot{0.5f, 0.5f};
    int m_depth = 0;
    Color m_color;
    AspectSource m_aspectSource = AspectSource::None;
    float m_aspect = 1;
    FIELDS(m_size, m_pivot, m_depth, m_color, m_aspectSource, m_aspect)

    std::unique_ptr<Shape> m_shape;
    Rect m_shapeBounds;
    bool m_shapeIsStale = true;
    int m_drawOrder = 0;
};

/// A rectangle of plain colour. It needs no atlas and fits into any draw call.
class Swatch final : public Widget {
    REFLECTED(Swatch, Widget)

private:
    void BuildShape(Shape& shape) const override;
};

/// The rectangle, in the space of `space`, round the enabled widgets on `content` and its active descendants. A
/// clipping panel further down counts as its clip rectangle. None when there are no such widgets.
std::optional<Rect> BoundsOfWidgets(const Node& content, const Node& space);

}  // namespace Engine
