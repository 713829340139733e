/*
 * Turns a flat line of points into a mesh with a quad for each drawn segment, welded to its
 * neighbours where the turn allows. `Rebuild` makes the mesh and `Submit` only passes on the last
 * one made, so changed points, widths or colours show after the next `Rebuild`. Texture
 * coordinates are measured before the quads, which read them at both ends.
 */
#include "engine/render/Polyline.h"

#include "engine/reflect/Class.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

REFLECT(Polyline);

void Polyline::OnCreate() {
    if (materials.empty()) materials = {std::make_shared<Material>("Effect/Blend")};
}

void Polyline::Submit(DrawList& list) {
    SubmitMesh(list, m_mesh, {.mainTexture = texture.get(), .objectToWorld = &GetNode().WorldMatrix()});
}

void Polyline::SetColor(const Color& color) {
    m_color = Color32::From(color);
    // One colour for the whole line replaces those set for single segments.
    m_segmentColors.clear();
}

void Polyline::SetColor(const Color& color, int segment) {
    if (segment < 0 || segment >= std::ssize(points)) return;
    // Segments that have no colour of their own yet take the line's present one.
    if (segment >= std::ssize(m_segmentColors)) m_segmentColors.resize(points.size(), m_color);
    m_segmentColors[segment] = Color32::From(color);
}

Color32 Polyline::SegmentColor(int segment) const {
    return segment < std::ssize(m_segmentColors) ? m_segmentColors.at(segment) : m_color;
}

void Polyline::Rebuild() {
    m_mesh.Clear();
    // Measured coordinates run past 1 when the texture repeats, so it has to wrap.
    if (texture && textureScale > 0) texture->wrap = TextureWrap::Repeat;
    // With room for the whole line, one that grows from frame to frame allocates only once.
    Reserve(points.size());
    MeasureTexture();
    const std::vector<float>& u = m_textureCoordinates;
    for (int segment = DrawStart(); segment < DrawEnd(); ++segment) {
        const Color32 color = SegmentColor(segment);
        auto corner = [&](Vec2 place, float along, float side) { return Vertex{{place, 0}, {along, side}, color}; };
        const Vec2 from = points[segment];
        const Vec2 to = points[segment + 1];
        const Vec2 fromOffset = CornerOffset(segment, segment - 1);
        const Vec2 toOffset = CornerOffset(segment, segment + 1);
        // Without measured coordinates each segment shows the whole texture, from 0 to 1.
        const float fromU = u.empty() ? 0 : u[segment];
        const float toU = u.empty() ? 1 : u[segment + 1];
        // For a segment that runs to the right the offset points up, so the corners go bottom
        // left, top left, top right, bottom right: clockwise, as `AddQuad` needs.
        m_mesh.AddQuad(corner(from - fromOffset, fromU, 0), corner(from + fromOffset, fromU, 1),
                       corner(to + toOffset, toU, 1), corner(to - toOffset, toU, 0));
    }
}

void Polyline::Reserve(size_t pointCount) {
    points.reserve(pointCount);
    m_textureCoordinates.reserve(pointCount);
    m_mesh.vertices.reserve(4 * pointCount);
    m_mesh.indices.reserve(6 * pointCount);
}

int Polyline::ClampToPoints(int index) const {
    // The inner `max` keeps the upper limit from falling to -1 for an empty line, which `clamp`
    // does not allow.
    return std::clamp(index, 0, std::max(static_cast<int>(points.size()) - 1, 0));
}

/// The unit vector to the left of a segment.
Vec2 Polyline::Across(int segment) const {
    const Vec2 along = Normalized(points[segment + 1] - points[segment]);
    return {-along.y, along.x};
}

/// From the point that a segment shares with its neighbour to the segment's left corner there.
Vec2 Polyline::CornerOffset(int segment, int neighbour) const {
    constexpr float kSharpestTurn = 0.05f;
    const Vec2 across = Across(segment);
    const Vec2 square = across * (width / 2);
    // The line's two ends have no neighbour there and are cut square.
    if (neighbour < 0 || neighbour + 1 >= std::ssize(points)) return square;

    const Vec2 bisector = Normalized(across + Across(neighbour));
    const float cosine = glm::dot(bisector, across);
    // As the line doubles back the cosine nears 0, and dividing by it would throw the corner far
    // out.
    if (cosine < kSharpestTurn) return square;
    // Both segments at a joint reach the same corner. At a right angle with width 2 the cosine is
    // 0.707, so the corner lies 1.41 from the point and 1 from the square one, and welds if
    // `maxWeldDistance` is at least 1.
    const Vec2 welded = bisector * (width / 2 / cosine);
    return glm::distance(welded, square) <= maxWeldDistance ? welded : square;
}

void Polyline::MeasureTexture() {
    std::vector<float>& u = m_textureCoordinates;
    u.clear();
    const bool repeats = textureScale > 0 && texture;
    if (points.empty() || (!repeats && !continuousTexture)) return;

    u.reserve(points.size());
    u.push_back(0);
    for (size_t i = 1; i < points.size(); ++i) u.push_back(u.back() + glm::distance(points[i - 1], points[i]));
    // A copy keeps the texture's proportions: at scale 1 and width 2, a 64 by 32 texture is 4
    // long, so a line of length 10 ends at 2.5. Without repeating, one copy spans the line.
    const float copyLength = repeats ? textureScale * width * texture->Width() / texture->Height() : u.back();
    // Points that all coincide give length 0; clearing avoids the division and leaves `Rebuild`
    // its 0 to 1.
    if (copyLength <= 0) return u.clear();
    for (float& value : u) value /= copyLength;
}

}  // namespace Engine
