/// A shade over everything but a rectangle: it draws its colour round its own box and stops the pointers there, while
/// those in the box reach whatever lies behind it. Moving and sizing the widget moves and sizes the hole.
#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class HoleMask final : public Widget {
    REFLECTED(HoleMask, Widget)

    /// How far the shade reaches beyond the hole on each side, in the widget's units; enough for any screen.
    float reach = 1500;
    FIELDS(reach)

private:
    void OnCreate() override;
    void BuildShape(Shape& shape) const override;
};

}  // namespace Engine
