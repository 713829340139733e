/// What widgets and panels have in common: a rectangle, an alpha that passes to everything inside, and anchors that
/// tie the rectangle's sides to another frame.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Panel;

/// A place along one axis of the target.
struct Anchor {
    float relative = 0;  ///< 0 at the target's left or bottom, 1 at its right or top.
    float offset = 0;
    FIELDS(relative, offset)
};

/// One anchored side moves a frame along that axis; two stretch it.
struct Anchors {
    std::optional<Anchor> left, bottom, right, top;
};

class Frame : public Component {
    REFLECTED(Frame, Component)

    /// In the space of its node.
    virtual Rect LocalRect() const = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Its own alpha times that of every frame around it.
    float FinalAlpha() const;

    /// The nearest enabled frame around this one.
    Handle<Frame> Enclosing() const;
    /// The nearest enabled panel around this frame; for a widget, the one that draws it.
    Handle<Panel> GetPanel() const;

    /// Without a target the anchors refer to the enclosing frame.
    void SetAnchors(const Anchors& anchors, Handle<Node> target = {});
    Handle<Node> AnchorTarget() const { return m_anchorTarget; }
    bool IsAnchored() const { return m_anchorLeft || m_anchorBottom || m_anchorRight || m_anchorTop; }
    /// Applies the anchors now. Otherwise they apply only when the target's rectangle or the frame's size changes,
    /// which leaves animations free to move an anchored frame.
    void UpdateAnchors();
    /// Keeps sides that are anchored to the screen this many pixels away from its left or right edge.
    void SetNotch(float pixels, bool onLeft);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    /// Takes up a rectangle of the parent node's space.
    virtual void Place(const Rect& rect) = 0;
    /// Whether its rectangle is the screen's.
    virtual bool IsScreen() const { return false; }
    /// The rectangle that it now takes up in the parent node's space, leaving rotation and scale aside.
    Rect PlaceInParent() const;

private:
    friend class Panel;

    struct Anchoring {
        Rect target;
        Vec2 size;
    };

    /// A sibling's rectangle as it was last brought into the parent's space, which only the sibling's own placement
    /// changes: a name plate's pill follows its label.
    struct SiblingRect {
        Lifeline sibling;
        uint32_t version = 0;
        Rect own;
        Rect inParent;
    };

    void FollowAnchors();
    /// The frame whose rectangle the anchors follow: the anchor target's, else the enclosing one; none for the screen.
    Frame* Target();
    /// The node of the frame that the anchors follow; none where they follow the screen.
    const Node* AnchorsFollow();
    std::optional<Rect> TargetRect();
    void TellPanels();

    Handle<Node> m_anchorTarget;
    std::optional<Anchor> m_anchorLeft, m_anchorBottom, m_anchorRight, m_anchorTop;
    FIELDS(m_anchorTarget, m_anchorLeft, m_anchorBottom, m_anchorRight, m_anchorTop)

    float m_notchPixels = 0;
    bool m_notchOnLeft = true;
    Handle<Frame> m_target;
    std::optional<Anchoring> m_lastAnchoring;
    std::optional<SiblingRect> m_siblingRect;
    bool m_isFollowing = false;  // ends the chase when frames are anchored to each other
    Handle<Panel> m_listedIn;
};

/// From the space of one node to that of another. It depends only on the nodes between the two, so it stays exact
/// while both are moved or scaled together. None when `to` has no extent.
std::optional<Mat4> RelativeMatrix(const Node& from, const Node& to);

}  // namespace Engine
