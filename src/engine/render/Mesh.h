/// Triangles, with what is needed to light, skin and morph them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/AffineRows.h"
#include "engine/base/Revision.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
};

/// The bones that move a vertex, as indices into the mesh's bind poses, and their shares.
struct SkinWeights {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// A run of indices that is drawn with one material.
struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// How far each vertex and normal moves at full weight. `normals` may be empty.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// A half-open run of vertex indices.
struct VertexRun {
    size_t first = 0;
    size_t end = 0;
};

struct BoundingSphere {
    Vec3 center{0};
    float radius = 0;

    BoundingSphere Transformed(const Mat4& matrix) const;
    /// The same, to the bit, by an affine matrix's rows.
    BoundingSphere Transformed(const AffineRows& rows) const;
};

/// A triangle faces the side from which its corners run clockwise. Call `MarkChanged` after editing a mesh in use.
class Mesh final : public Asset {
public:
    static constexpr int kMaxBones = 64;

    /// Two triangles, from corners that run clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Empties the mesh but keeps its memory, for one that is rebuilt often.
    void Clear();
    /// Gives every vertex the average normal of the triangles that meet there.
    void ComputeNormals();
    void MarkChanged();
    /// Changes whenever the mesh is marked as changed.
    uint64_t Revision() const { return m_revision; }

    const BoundingSphere& Bounds() const;
    /// For each bind pose, the bounds of the vertices that its bone moves, in the mesh's space; a bone that moves none
    /// has none. A skinned vertex lies between where its bones put it, so the skin lies within these as its bones place
    /// them. Worked out again after each change.
    const std::vector<std::optional<BoundingSphere>>& BoneBounds() const;
    size_t SubmeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Submesh SubmeshAt(size_t index) const;
    /// For each blend shape, the run of vertices that it moves or turns the normals of; empty for one that moves none.
    /// Worked out once for all the renderers that share the mesh.
    const std::vector<VertexRun>& BlendShapeRuns() const;
    /// The bind poses transposed, each column one of a pose's rows, from which a skin's pose is worked out faster.
    /// Worked out once for all the renderers that share the mesh.
    const std::vector<Mat4>& BindPoseRows() const {
        // Poses added or taken away since are seen too.
        if (!m_bindPoseRowsAreStale && m_bindPoseRows.size() == bindPoses.size()) return m_bindPoseRows;
        return WorkOutBindPoseRows();
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;  ///< None stands for one that holds every triangle.

    // Each of these three is empty, or has an entry for every vertex.
    std::vector<Vec3> normals;
    std::vector<Vec2> lightmapUvs;
    std::vector<SkinWeights> skin;

    std::vector<Mat4> bindPoses;  ///< From the mesh's space to each bone's.
    std::vector<BlendShape> blendShapes;

private:
    friend class GlDevice;
    friend class GlMesh;

    const std::vector<Mat4>& WorkOutBindPoseRows() const;

    // What the bounds and the pose of a skin read lies in the first five lines: its renderers fetch those ahead.
    uint64_t m_revision = NewRevision();
    mutable std::optional<BoundingSphere> m_bounds;
    mutable bool m_bindPoseRowsAreStale = true;
    /// Kept with its memory when the mesh changes, so that working the rows out again takes none.
    mutable std::vector<Mat4> m_bindPoseRows;
    mutable std::optional<std::vector<VertexRun>> m_blendShapeRuns;
    mutable std::vector<std::optional<BoundingSphere>> m_boneBounds;
    mutable uint64_t m_boneBoundsRevision = 0;
    GpuCopy m_gpu;
};

}  // namespace Engine
