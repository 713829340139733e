/// Scrolls the content of the clipping panel on its node: by dragging anything inside it, by the wheel, by a bar.
///
/// Scrolling moves the node and moves the panel's clip offset back by as much. Both are zero at rest, so the node is
/// given its place by a parent. Positions here are the node's local ones: they grow as the content moves up or right.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Centering;
class Panel;
class Slider;

NAMED_ENUM(ScrollAxis, int, Horizontal, Vertical);

class ScrollView : public Component, public PointerHandler {
    REFLECTED(ScrollView, Component)

    Panel& GetPanel() const;
    bool IsVertical() const { return axis == ScrollAxis::Vertical; }
    bool IsDragging() const { return m_pointer.has_value(); }
    /// False when the content fits.
    bool CanScroll() const;

    /// From 0 at the top or left of the content to 1 at its other end; 0 when it fits.
    float Progress() const;
    void SetProgress(float progress);
    /// Stops, and jumps to the start of the content, or with `startsAtEnd` to its end.
    void ResetPosition();
    /// Stops, and jumps to where the layout has it.
    void ReturnToOrigin();
    void SpringTo(const Vec3& position, float strength);
    /// Glides as the wheel makes it.
    void Scroll(float amount);
    void StopMomentum() { m_velocity = 0; }
    /// Ends the momentum and any spring.
    void Stop();

    /// Content that begins at the top or left of the resting view and is this long, in place of its widgets' bounds.
    void SetContentLength(std::optional<float> length);
    /// Brings the view back within the content at the end of the frame, should that have shrunk.
    void NoteContentChanged() { m_contentChanged = true; }

    ScrollAxis axis = ScrollAxis::Vertical;
    bool restrictToContent = true;  ///< Springs back when it has been pulled past the content.
    bool disableDragIfFits = true;
    bool startsAtEnd = false;
    float padding = 0;  ///< Room kept beyond the content's widgets.
    Handle<Slider> bar;

    CallbackList<> onDragStart, onDragEnd;
    CallbackList<> onMove;  ///< Whatever moved it: a drag, momentum, a spring or a jump.
    /// With each step of a drag: by how much it would spring back if it were let go.
    CallbackList<Vec2> onPull;
    FIELDS(axis, restrictToContent, disableDragIfFits, startsAtEnd, padding, bar, onDragStart, onDragEnd, onMove)

private:
    friend class Centering;

    /// The positions at which the view shows the two ends of the content.
    struct Range {
        float start = 0;
        float end = 0;

        float Length() const { return std::abs(end - start); }
        float Clamp(float position) const { return std::clamp(position, std::min(start, end), std::max(start, end)); }
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnPressInside() override;
    bool ClaimsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    bool OnScroll(float amount) override;

    int AxisIndex() const { return IsVertical() ? 1 : 0; }
    /// The sign of a move towards the content's end.
    float Onward() const { return IsVertical() ? 1 : -1; }
    float Position() const;
    Vec3 PositionAt(float position) const;
    void MoveTo(float position);
    Range MeasureRange() const;
    /// The move that brings the view back within the content.
    float WayBack() const;
    bool IsSpringing() const;

    void Coast();
    void SpringBack();
    void OnBarChange();
    void ShowOnBar(const Range& range);

    std::optional<int> m_pointer;  // the one that drags
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<float> m_contentLength;
    bool m_contentChanged = false;
    bool m_settingBar = false;
    Handle<Centering> m_centering;
};

/// Moves a panel's content to a position, quickly at first and slowing as it arrives.
class PanelSpring : public Component {
    REFLECTED(PanelSpring, Component)

    /// Reuses the node's spring. Disabling the spring stops it.
    static PanelSpring& Begin(Node& panelNode, const Vec3& target, float strength);

    Vec3 target{0};
    float strength = 10;  ///< Each second leaves e^-strength of the distance.
    CallbackList<> onFinish;
    FIELDS(target, strength, onFinish)

private:
    void OnUpdate() override;
};

}  // namespace Engine
