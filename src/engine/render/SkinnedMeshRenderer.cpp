#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/base/FetchAhead.h"
#include "engine/base/MatrixProduct.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// How far limbs may carry a mesh from where it rests beside its anchor bone, in the mesh's units.
constexpr float kReach = 1.5f;

/// What the bounds and the pose read of a mesh lies in its first bytes; asking for bytes past the end of a smaller one
/// reads nothing and can do no harm.
constexpr size_t kMeshBytes = 5 * kCacheLine;

/// How many of the first bones a culled skin's bounds are expected to look at.
constexpr size_t kBoundsBonesFetched = 2;

std::atomic<uint64_t> g_changes = 0;

}  // namespace

REFLECT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const bool followsBones = !mesh->skin.empty() && !bones.empty();
    SubmitMesh(
        list, ShapedMesh(),
        {.objectToWorld = &GetNode().WorldMatrix(), .bones = followsBones ? Pose() : std::span<const AffineRows>()});
}

// A crowd that comes in under a loading screen would otherwise make all its poses in the first frame that draws it.
uint64_t SkinnedMeshRenderer::Changes() {
    return g_changes.load(std::memory_order_relaxed);
}

void SkinnedMeshRenderer::OnEnable() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
    Renderer::OnEnable();
    if (!mesh) return;
    m_pose.resize(mesh->bindPoses.size());
    // Also the rows of the bind poses, once for all the skins that wear the mesh.
    mesh->BindPoseRows();
}

void SkinnedMeshRenderer::OnDisable() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
    Renderer::OnDisable();
}

void SkinnedMeshRenderer::OnHierarchyChanged() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
    Renderer::OnHierarchyChanged();
}

std::optional<BoundingSphere> SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return std::nullopt;
    BoundingSphere bounds = mesh->Bounds();
    bounds.radius += kReach;
    const std::optional<size_t> anchor = AnchorBone();
    if (!anchor) return bounds.Transformed(GetNode().WorldMatrix());
    return bounds.Transformed(MatrixProductRows(bones[*anchor].Get()->WorldMatrix(), mesh->BindPoseRows()[*anchor]));
}

// The list of bones and the pose, which each skin has of its own, the mesh, which a crowd wears in many kinds, and the
// node, whose world matrix every call carries.
void SkinnedMeshRenderer::FetchParts() const {
    Renderer::FetchParts();
    FetchAhead(mesh.get(), kMeshBytes);
    FetchAhead(bones.data(), bones.size() * sizeof(Handle<Node>));
    // The pose is written over, so its lines are asked for as ones to be written.
    FetchAhead(m_pose.data(), m_pose.size() * sizeof(AffineRows), FetchFor::Writing);
}

// The rows of the mesh's bind poses and the bones' nodes, whose world matrices the bounds and the pose multiply.
void SkinnedMeshRenderer::FetchPartsOfParts() const {
    if (!mesh) return;
    const std::vector<Mat4>& bindPoseRows = mesh->BindPoseRows();
    FetchAhead(bindPoseRows.data(), bindPoseRows.size() * sizeof(Mat4));
    for (const Handle<Node>& bone : bones) {
        if (const Node* node = bone.Get()) FetchAhead(node, Node::kPlacementBytes);
    }
}

// The mesh and the first bones' handles: the anchor is mostly the first bone, or the root near the front. The node is
// read only by a skin without bones: a crowd's culled skins are most of a view's renderers, and their nodes would
// take three lines each for nothing.
void SkinnedMeshRenderer::FetchBoundsParts() const {
    if (bones.empty()) Renderer::FetchBoundsParts();
    FetchAhead(mesh.get(), kMeshBytes);
    FetchAhead(bones.data(), std::min(bones.size(), kBoundsBonesFetched) * sizeof(Handle<Node>));
}

// The nodes and the rows of the bones that are likely to be the anchor.
void SkinnedMeshRenderer::FetchBoundsPartsOfParts() const {
    if (!mesh) return;
    const std::vector<Mat4>& bindPoseRows = mesh->BindPoseRows();
    FetchAhead(bindPoseRows.data(), std::min(bindPoseRows.size(), kBoundsBonesFetched) * sizeof(Mat4));
    if (const Node* root = rootBone.Get()) FetchAhead(root, Node::kPlacementBytes);
    if (const Node* first = bones.empty() ? nullptr : bones.front().Get()) FetchAhead(first, Node::kPlacementBytes);
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (int index = 0; index < BlendShapeCount(); ++index) {
        if (mesh->blendShapes[index].name == name) return index;
    }
    return -1;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(m_weights) ? m_weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || weight == BlendShapeWeight(index)) return;
    if (index >= std::ssize(m_weights)) {
        // Room for all of the mesh's shapes at once.
        m_weights.reserve(static_cast<size_t>(std::max(index + 1, BlendShapeCount())));
        m_weights.resize(index + 1);
    }
    m_weights[index] = weight;
    m_weightsChanged = true;
}

void SkinnedMeshRenderer::ReserveBlendShapeWeights() {
    m_weights.reserve(static_cast<size_t>(BlendShapeCount()));
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() {
    if (m_weights.empty()) return *mesh;
    // Also a mesh that was given other vertices or shapes since.
    const bool reshaped = m_shapeSpans.size() != mesh->blendShapes.size() ||
                          m_shaped.vertices.size() != mesh->vertices.size() ||
                          m_shaped.normals.size() != mesh->normals.size();
    const bool copied = m_shapedFrom != mesh || reshaped;
    if (copied) CopyShapedFrom();
    if (std::exchange(m_weightsChanged, false)) ApplyBlendShapes(copied);
    return m_shaped;
}

void SkinnedMeshRenderer::ShapeAhead() {
    if (!mesh || mesh->blendShapes.empty()) return;
    // A weight for every shape, so that the mesh is shaped though none has been set yet.
    if (m_weights.empty()) m_weights.resize(mesh->blendShapes.size());
    ShapedMesh();
}

// Each bone's handle is asked once whether its node lives; the anchor is found only if a bone is missing.
std::span<const AffineRows> SkinnedMeshRenderer::Pose() {
    const std::span<const Mat4> bindPoseRows = mesh->BindPoseRows();
    m_pose.resize(bindPoseRows.size());
    // Through spans of its own: for all that the compiler knows, writing a bone's rows could change the lists' sizes,
    // and it would read them again for every bone.
    const std::span<AffineRows> pose = m_pose;
    const std::span<const Handle<Node>> boneHandles = bones;
    std::optional<AffineRows> missingBonesPose;
    for (size_t index = 0; index < pose.size(); ++index) {
        if (const Node* bone = index < boneHandles.size() ? boneHandles[index].Get() : nullptr) {
            WriteMatrixProductRows(bone->WorldMatrix(), bindPoseRows[index], pose[index]);
            continue;
        }
        if (!missingBonesPose) {
            const std::optional<size_t> anchor = AnchorBone();
            missingBonesPose = anchor ? MatrixProductRows(bones[*anchor].Get()->WorldMatrix(), bindPoseRows[*anchor])
                                      : RowsOf(GetNode().WorldMatrix());
        }
        pose[index] = *missingBonesPose;
    }
    return m_pose;
}

// The root is looked for in a loop of its own, which does nothing else: the skins of a crowd's clothes mostly lack it,
// and then find their first bone at once.
std::optional<size_t> SkinnedMeshRenderer::AnchorBone() const {
    const size_t count = std::min(bones.size(), mesh->bindPoses.size());
    if (const Node* root = rootBone.Get()) {
        for (size_t index = 0; index < count; ++index) {
            if (bones[index].Holds(root)) return index;
        }
    }
    for (size_t index = 0; index < count; ++index) {
        if (bones[index].Get()) return index;
    }
    return std::nullopt;
}

void SkinnedMeshRenderer::CopyShapedFrom() {
    m_shapedFrom = mesh;
    m_shaped.vertices = mesh->vertices;
    m_shaped.normals = mesh->normals;
    m_shaped.indices = mesh->indices;
    m_shaped.submeshes = mesh->submeshes;
    m_shaped.skin = mesh->skin;
    m_weightsChanged = true;
    m_shapeSpans = mesh->BlendShapeRuns();
}

// A face's shapes move a few of its vertices, and its clips and blinks mostly change a few of its weights at a time.
// So only the vertices that the changed shapes move are put back and shaped again, by every shape that moves them, in
// the same order as a fresh copy is: each vertex ends as it would if the whole mesh were shaped anew.
void SkinnedMeshRenderer::ApplyBlendShapes(bool fresh) {
    const int count = BlendShapeCount();
    VertexRun changed = fresh ? VertexRun{0, std::max(m_shaped.vertices.size(), m_shaped.normals.size())}
                              : VertexRun{std::numeric_limits<size_t>::max(), 0};
    for (int index = 0; index < count && !fresh; ++index) {
        const float applied = index < std::ssize(m_appliedWeights) ? m_appliedWeights[index] : 0;
        const VertexRun span = m_shapeSpans[index];
        if (BlendShapeWeight(index) == applied || span.end == 0) continue;
        changed = {std::min(changed.first, span.first), std::max(changed.end, span.end)};
    }
    m_appliedWeights.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) m_appliedWeights[index] = BlendShapeWeight(index);
    if (!fresh && changed.end <= changed.first) return;

    if (!fresh) {
        const size_t verticesEnd = std::min(changed.end, m_shaped.vertices.size());
        for (size_t i = changed.first; i < verticesEnd; ++i) {
            m_shaped.vertices[i].position = mesh->vertices[i].position;
        }
        const size_t normalsEnd = std::min(changed.end, m_shaped.normals.size());
        for (size_t i = changed.first; i < normalsEnd; ++i) m_shaped.normals[i] = mesh->normals[i];
    }
    for (int index = 0; index < count; ++index) {
        const float share = BlendShapeWeight(index) / kFullWeight;
        if (share == 0) continue;
        const BlendShape& shape = mesh->blendShapes[index];
        const VertexRun span = m_shapeSpans[index];
        const size_t first = std::max(span.first, changed.first);
        const size_t positionsEnd = std::min({span.end, changed.end, shape.positions.size(), m_shaped.vertices.size()});
        for (size_t i = first; i < positionsEnd; ++i) m_shaped.vertices[i].position += shape.positions[i] * share;
        const size_t normalsEnd = std::min({span.end, changed.end, shape.normals.size(), m_shaped.normals.size()});
        for (size_t i = first; i < normalsEnd; ++i) m_shaped.normals[i] += shape.normals[i] * share;
    }
    m_shaped.MarkChanged();
}

}  // namespace Engine
