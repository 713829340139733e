/// Gives every element of a layout its box: stacks, rows, columns and grids are worked out here, at build time.
#pragma once

#include "tools/content/layouts/Element.h"

namespace Content {

/// Distances from the four sides of a box: left and bottom, right and top.
struct Sides {
    Engine::Vec2 min;
    Engine::Vec2 max;

    /// Reads one number, [horizontal, vertical] or [left, top, right, bottom].
    static Sides Read(const Source& sides);

    Engine::Vec2 Total() const { return min + max; }
    Engine::Rect Inside(const Engine::Rect& box) const {
        return Engine::Rect::FromCorners(box.Min() + min, box.Max() - max);
    }
};

Engine::Rect ScreenBox(Screen screen);
void Arrange(Element& root, const Theme& theme);

}  // namespace Content
