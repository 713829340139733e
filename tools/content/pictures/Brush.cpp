/*
 * Reads a paint into premultiplied colours with a stop for each, then lays it over the pixels that
 * a mask covers. For a gradient, each pixel centre is taken to the shape's box, turned into a
 * position, and coloured from two neighbouring stops.
 */
#include "tools/content/pictures/Brush.h"

namespace Content {

Brush::Brush(const Source& paint, const Palette& palette, const Transform& toBox) : m_toBox(toBox) {
    for (const Source& color : (paint.IsMap() ? paint["colors"] : paint).OneOrMany()) {
        m_colors.push_back(Premultiply(palette.Read(color)));
    }
    if (m_colors.empty()) paint.Fail("expected a colour, a list of colours, or a map with 'colors'");
    for (size_t index = 0; index < m_colors.size(); ++index) {
        // Spaced evenly: three colours get 0, 0.5 and 1. The maximum avoids dividing by zero for a
        // single colour.
        m_stops.push_back(static_cast<float>(index) / std::max<size_t>(m_colors.size() - 1, 1));
    }
    if (!paint.IsMap()) return;

    paint.AllowKeys({"colors", "stops", "angle", "radial"});
    if (paint["stops"]) m_stops = paint["stops"].Floats(m_colors.size());
    m_isRadial = paint["radial"].Or(false);
    // Scaled so that the gradient runs from corner to corner at any angle.
    const float angle = glm::radians(paint["angle"].Or(90.0f));
    // At 45 degrees this gives (0.5, 0.5), so the corner, (0.5, 0.5) from the centre, lands on
    // position 1.
    m_direction = Vec2(std::cos(angle), std::sin(angle)) / (std::abs(std::cos(angle)) + std::abs(std::sin(angle)));
}

Premultiplied Brush::ColorAt(Vec2 pixel) const {
    if (m_colors.size() == 1) return m_colors.front();
    const Vec2 fromCenter = Apply(m_toBox, pixel) - 0.5f;
    const float position = m_isRadial ? 2 * glm::length(fromCenter) : 0.5f + glm::dot(fromCenter, m_direction);

    // The search ends at the last stop, so `next` stays a valid index even for positions beyond
    // it.
    size_t next = 1;
    while (next + 1 < m_stops.size() && position > m_stops[next]) ++next;
    return glm::mix(m_colors[next - 1], m_colors[next],
                    Engine::InverseLerp(m_stops[next - 1], m_stops[next], position));
}

void Brush::Paint(Canvas& canvas, const Mask& mask, float opacity, Blend blend) const {
    // Put does not check its coordinates, so the area is clipped to the canvas first.
    const PixelArea area = mask.Area().Within(canvas.Area());
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x) {
            const float coverage = mask.At(x, y) * opacity;
            if (coverage > 0) canvas.Put(x, y, ColorAt(Vec2(x, y) + 0.5f) * coverage, blend);
        }
    }
}

}  // namespace Content
