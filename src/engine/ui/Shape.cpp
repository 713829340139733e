/*
 * Gathers a widget's quadrilaterals as runs of four vertices, marks those that read the glyph
 * sheet by their u, and measures the whole.
 */
#include "engine/ui/Shape.h"

namespace Engine {

void Shape::Add(const Patch& patch, Color32 color) {
    const Vec2 min = patch.box.Min();
    const Vec2 max = patch.box.Max();
    const Vec2 uvMin = patch.uv.Min();
    const Vec2 uvMax = patch.uv.Max();
    // Room for a whole quadrilateral at once, growing as the vector would.
    if (vertices.capacity() < vertices.size() + 4)
        vertices.reserve(std::max(2 * vertices.capacity(), vertices.size() + 4));
    vertices.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
}

void Shape::AddFromGlyphSheet(Patch patch, Color32 color) {
    usesGlyphSheet = true;
    // A u of 0.25 becomes 2.25; the patch is a copy, so the caller's keeps its uv.
    patch.uv.x += kGlyphSheetU;
    Add(patch, color);
}

void Shape::Clear() {
    // The emptied vector keeps its capacity and moves into a fresh shape, which resets the other
    // fields.
    vertices.clear();
    *this = {std::move(vertices)};
}

Rect Shape::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 min(vertices.front().position);
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace Engine
