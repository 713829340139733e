/*
 * Gathers the triangles of static opaque renderers into one mesh per look, then gives each mesh a
 * renderer on a new child of the root. The tree is walked first: each accepted renderer's
 * submeshes are appended in the root's space, and the renderer is then disabled. Lightmap
 * placement is baked into the vertices, so it must be final before this runs.
 */
#include "engine/render/StaticBatching.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// What meshes must share to be drawn at once.
struct Look {
    std::shared_ptr<Material> material;
    int layer;
    int lightmapIndex;
    int sortingOrder;

    bool operator==(const Look&) const = default;
};

using Combined = std::vector<std::pair<Look, std::shared_ptr<Mesh>>>;

/// What can be seen through has to be sorted piece by piece.
bool CanCombine(const MeshRenderer& renderer) {
    auto isOpaque = [](const auto& material) { return material && material->Queue() <= RenderQueue::kLastOpaque; };
    // One material that is missing or see-through keeps the whole renderer out, as do properties
    // of its own, which the merged renderer would not carry.
    return renderer.isStatic && renderer.IsEnabled() && renderer.mesh && renderer.properties.IsEmpty() &&
           std::ranges::all_of(renderer.materials, isOpaque);
}

// The list may grow later, but the reference stays good because each mesh is held by pointer.
Mesh& MeshFor(Combined& combined, const Look& look) {
    const auto found = std::ranges::find(combined, look, &Combined::value_type::first);
    return found != combined.end() ? *found->second : *combined.emplace_back(look, std::make_shared<Mesh>()).second;
}

void Append(Mesh& whole, const MeshRenderer& renderer, size_t submesh, const Mat4& toRoot) {
    const Mesh& part = *renderer.mesh;
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 normalToRoot = glm::transpose(glm::inverse(glm::mat3(toRoot)));
    const Vec4 placement = renderer.lightmapScaleOffset;
    auto copyVertex = [&](uint32_t index) {
        Vertex& vertex = whole.vertices.emplace_back(part.vertices[index]);
        vertex.position = toRoot * Vec4(vertex.position, 1);
        whole.normals.push_back(Normalized(normalToRoot * (part.normals.empty() ? kUp : part.normals[index])));
        const Vec2 lightmapUv = part.lightmapUvs.empty() ? Vec2(0) : part.lightmapUvs[index];
        // With a placement of (0.5, 0.5, 0.25, 0), the corner (1, 1) lands at (0.75, 0.5).
        whole.lightmapUvs.push_back(lightmapUv * Vec2(placement) + Vec2(placement.z, placement.w));
        return static_cast<uint32_t>(whole.vertices.size() - 1);
    };

    const Submesh range = part.SubmeshAt(submesh);
    // Vertices shared within the submesh are copied once: indices 0 1 2 2 1 3 add four vertices
    // and six indices.
    std::vector<std::optional<uint32_t>> copies(part.vertices.size());
    for (const uint32_t index : std::span(part.indices).subspan(range.firstIndex, range.indexCount)) {
        if (!copies[index]) copies[index] = copyVertex(index);
        whole.indices.push_back(*copies[index]);
    }
    // Mirroring flips the winding; reversing 0 1 2 3 4 5 to 5 4 3 2 1 0 turns each triangle back
    // and keeps its corners together.
    const bool mirrored = glm::determinant(toRoot) < 0;
    if (mirrored) std::reverse(whole.indices.end() - range.indexCount, whole.indices.end());
}

}  // namespace

void CombineStaticMeshes(Node& root) {
    const Mat4 worldToRoot = glm::inverse(root.WorldMatrix());
    Combined combined;
    for (MeshRenderer* renderer : root.GetComponentsInTree<MeshRenderer>(Node::Inactive::Skip)) {
        if (!CanCombine(*renderer)) continue;
        const Node& node = renderer->GetNode();
        // A submesh without a material of its own is not copied.
        for (size_t i = 0; i < std::min(renderer->mesh->SubmeshCount(), renderer->materials.size()); ++i) {
            const Look look{renderer->materials[i], node.Layer(), renderer->lightmapIndex, renderer->sortingOrder};
            Append(MeshFor(combined, look), *renderer, i, worldToRoot * node.WorldMatrix());
        }
        renderer->SetEnabled(false);
    }

    for (const auto& [look, mesh] : combined) {
        Node& node = Node::Create("Combined", root);
        node.SetLayer(look.layer);
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = {look.material};
        renderer.lightmapIndex = look.lightmapIndex;
        renderer.sortingOrder = look.sortingOrder;
    }
}

}  // namespace Engine
