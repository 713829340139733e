/// The part of a node that pointers can hit. It also keeps them from whatever is drawn behind it.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a screen position meets the frontmost area. Empty when there is none.
struct Hit {
    Handle<Node> node;
    Vec3 point{0};
};

class HitArea : public Component {
    REFLECTED(HitArea, Component)

    /// Areas lie in the order in which they are drawn; what a panel clips away or has faded out cannot be hit.
    static Hit At(Vec2 screenPosition);

    /// In the node's space: the box given below, or else that of the node's widget, of its panel's view, or of the
    /// widgets below it.
    Rect LocalRect() const;
    Vec2 ScreenCenter() const;
    /// The box round it on the screen, in pixels from the bottom left corner.
    Rect ScreenRect() const;

    Vec2 size{0};  ///< Zero follows the node.
    Vec2 center{0};
    float margin = 0;    ///< Added on every side, so that a small button is easy to hit.
    bool muted = false;  ///< Still stops pointers, but tells its node nothing.
    /// Stops pointers everywhere but in its box, where they reach whatever lies behind, as a shade with a hole does.
    bool outside = false;
    FIELDS(size, center, margin, muted, outside)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Vec3> Test(Vec2 screenPosition) const;
};

/// Where a screen position falls on the node's xy plane, in the node's space.
std::optional<Vec2> ScreenToPlane(const Node& node, Vec2 screenPosition);

}  // namespace Engine
