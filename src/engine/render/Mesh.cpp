/*
 * Builds triangle meshes and works out what drawing and culling read from them. Bounds, bone
 * bounds, blend shape runs and transposed bind poses are computed when first asked for and then
 * cached in mutable members. `MarkChanged` makes all of these out of date, so it has to follow
 * direct edits to the public vectors. The const getters write to those caches, so a first call is
 * not a pure read.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

/// The sphere round a box.
BoundingSphere Around(const Vec3& low, const Vec3& high) {
    return {(low + high) / 2.0f, glm::distance(low, high) / 2};
}

}  // namespace

// The longest axis is found by its square, and one root taken: the root rounds the same whichever way, so the scale is
// the same to the bit as the longest of the three lengths.
BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
    const auto square = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
    // The longest axis decides: axes at right angles with lengths 1, 2 and 3 give three times the
    // radius, which covers the stretch in every direction.
    const float scale = std::sqrt(std::max({square(0), square(1), square(2)}));
    return {Vec3(matrix * Vec4(center, 1)), radius * scale};
}

// In the order of the sums above: a matrix's product with a vector adds the first two columns' shares and the last two.
BoundingSphere BoundingSphere::Transformed(const AffineRows& rows) const {
    const auto square = [&](int axis) {
        return rows[0][axis] * rows[0][axis] + rows[1][axis] * rows[1][axis] + rows[2][axis] * rows[2][axis];
    };
    const float scale = std::sqrt(std::max({square(0), square(1), square(2)}));
    const auto placed = [&](int row) {
        return (rows[row][0] * center.x + rows[row][1] * center.y) + (rows[row][2] * center.z + rows[row][3]);
    };
    return {{placed(0), placed(1), placed(2)}, radius * scale};
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // The triangles a-b-c and a-c-d share a diagonal. In a mesh that has 4 vertices already, the
    // indices are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    submeshes.clear();
    normals.clear();
    lightmapUvs.clear();
    skin.clear();
    MarkChanged();
}

void Mesh::ComputeNormals() {
    normals.assign(vertices.size(), Vec3(0));
    // Adding 2 to `i`, instead of taking it from the unsigned size, keeps an empty list from
    // wrapping round, and a leftover index or two is skipped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // `at` throws for an index beyond the vertices, which keeps the unchecked writes to
        // `normals` below in range.
        const Vec3 a = vertices.at(indices[i]).position;
        const Vec3 b = vertices.at(indices[i + 1]).position;
        const Vec3 c = vertices.at(indices[i + 2]).position;
        // The cross product is as long as twice the triangle's area, so large triangles count for
        // more in the average.
        for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += glm::cross(b - a, c - a);
    }
    // A vertex in no triangle, or one whose triangles cancel out, has a zero sum that cannot be
    // normalised, so it points up.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(normal);
    MarkChanged();
}

// Bone bounds need no reset here, since they remember the revision that they were made for.
void Mesh::MarkChanged() {
    m_revision = NewRevision();
    m_bounds.reset();
    m_blendShapeRuns.reset();
    m_bindPoseRowsAreStale = true;
}

const BoundingSphere& Mesh::Bounds() const {
    if (m_bounds) return *m_bounds;

    // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a sphere of
    // radius 0 at the origin.
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return m_bounds.emplace(Around(low, high));
}

const std::vector<std::optional<BoundingSphere>>& Mesh::BoneBounds() const {
    if (m_boneBoundsRevision == m_revision) return m_boneBounds;
    m_boneBoundsRevision = m_revision;
    // Each box starts inside out, so the first vertex sets both corners. One that is still inside
    // out at the end belongs to a bone that moves nothing.
    std::vector<std::pair<Vec3, Vec3>> boxes(bindPoses.size(), {Vec3(INFINITY), Vec3(-INFINITY)});
    for (size_t index = 0; index < std::min(vertices.size(), skin.size()); ++index) {
        for (size_t slot = 0; slot < 4; ++slot) {
            const size_t bone = skin[index].joints[slot];
            // An unused slot has weight 0 but still names a joint, 0 by default, whose box would
            // otherwise grow by mistake.
            if (skin[index].weights[slot] == 0 || bone >= boxes.size()) continue;
            boxes[bone].first = glm::min(boxes[bone].first, vertices[index].position);
            boxes[bone].second = glm::max(boxes[bone].second, vertices[index].position);
        }
    }
    m_boneBounds.assign(boxes.size(), std::nullopt);
    for (size_t bone = 0; bone < boxes.size(); ++bone) {
        const auto [low, high] = boxes[bone];
        if (low.x <= high.x) m_boneBounds[bone] = Around(low, high);
    }
    return m_boneBounds;
}

const std::vector<Mat4>& Mesh::WorkOutBindPoseRows() const {
    m_bindPoseRows.resize(bindPoses.size());
    for (size_t index = 0; index < bindPoses.size(); ++index) m_bindPoseRows[index] = glm::transpose(bindPoses[index]);
    m_bindPoseRowsAreStale = false;
    return m_bindPoseRows;
}

const std::vector<VertexRun>& Mesh::BlendShapeRuns() const {
    // Shapes added or taken away since are seen too.
    if (m_blendShapeRuns && m_blendShapeRuns->size() == blendShapes.size()) return *m_blendShapeRuns;

    std::vector<VertexRun>& runs = m_blendShapeRuns.emplace();
    runs.reserve(blendShapes.size());
    for (const BlendShape& shape : blendShapes) {
        // The run also starts inside out and closes in on the deltas that are not zero: if only
        // entries 1 and 3 of 5 move, it becomes 1 to 4.
        VertexRun run{.first = std::max(shape.positions.size(), shape.normals.size()), .end = 0};
        const auto note = [&run](const std::vector<Vec3>& deltas) {
            for (size_t i = 0; i < deltas.size(); ++i) {
                if (deltas[i] == Vec3(0)) continue;
                run.first = std::min(run.first, i);
                run.end = std::max(run.end, i + 1);
            }
        };
        note(shape.positions);
        note(shape.normals);
        // Without any movement `first` still holds the shape's length, so it is brought back to
        // make the run 0 to 0.
        if (run.end == 0) run.first = 0;
        runs.push_back(run);
    }
    return runs;
}

Submesh Mesh::SubmeshAt(size_t index) const {
    // With no submeshes listed, `index` is ignored and every index is drawn; otherwise one past
    // the end throws.
    return submeshes.empty() ? Submesh{0, static_cast<uint32_t>(indices.size())} : submeshes.at(index);
}

}  // namespace Engine
