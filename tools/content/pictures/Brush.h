/// A colour or gradient, laid over the box of the shape that it paints.
#pragma once

#include <vector>

#include "tools/content/pictures/Canvas.h"
#include "tools/content/pictures/Palette.h"

namespace Content {

class Brush {
public:
    /// Reads a colour, a list of colours from top to bottom, or `{colors, stops, angle | radial}`. `toBox` takes a
    /// pixel to the shape's box, which runs from 0 to 1.
    Brush(const Source& paint, const Palette& palette, const Transform& toBox);

    void Paint(Canvas& canvas, const Mask& mask, float opacity, Blend blend) const;

private:
    Premultiplied ColorAt(Vec2 pixel) const;

    std::vector<Premultiplied> m_colors;
    std::vector<float> m_stops;
    Transform m_toBox;
    Vec2 m_direction{0, 1};
    bool m_isRadial = false;
};

}  // namespace Content
