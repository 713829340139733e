/// Makes the enclosing scroll view come to rest with one of this node's children in its middle.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ScrollView;

class Centering : public Component {
    REFLECTED(Centering, Component)

    Handle<Node> Centered() const { return m_centered; }
    void CenterOn(Node& child);
    /// On the active child that is nearest to the middle.
    void Recenter();
    /// On the child that many places further right or down, as far as there are any.
    void Step(int places);

    float strength = 8;
    bool paged = false;            ///< A drag turns one child on, however short or fast it is.
    CallbackList<Node&> onCenter;  ///< As it sets off towards a child.
    CallbackList<> onFinish;       ///< As it arrives.
    FIELDS(strength, paged, onCenter, onFinish)

private:
    friend class ScrollView;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// After a drag whose momentum would carry the content `glide` further.
    void Settle(float glide);
    void OnArrived() { onFinish(); }

    ScrollView& View() const;
    /// The view's position that has the child in its middle.
    float PositionFor(const Node& child) const;
    Handle<Node> NearestTo(float position) const;

    Handle<Node> m_centered;
};

}  // namespace Engine
