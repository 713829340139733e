/// Draws a mesh that bones bend and blend shapes reshape.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// With bones the mesh follows them wherever its own node is; without, it sits at its node.
class SkinnedMeshRenderer : public Renderer {
    REFLECTED(SkinnedMeshRenderer, Renderer)

    static constexpr float kFullWeight = 100;

    void Submit(DrawList& list) override;
    std::optional<BoundingSphere> WorldBounds() const override;
    void FetchParts() const override;
    void FetchPartsOfParts() const override;
    void FetchBoundsParts() const override;
    void FetchBoundsPartsOfParts() const override;

    int BlendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }
    /// -1 when the mesh has no shape of that name.
    int BlendShapeIndex(std::string_view name) const;
    float BlendShapeWeight(int index) const;
    /// From 0 to `kFullWeight`, or beyond to exaggerate. A shape that the mesh lacks has no effect.
    void SetBlendShapeWeight(int index, float weight);
    /// Makes room for a weight for each of the mesh's shapes, so that setting one later takes no memory.
    void ReserveBlendShapeWeights();

    /// The mesh with its blend shapes applied.
    const Mesh& ShapedMesh();
    /// Makes the shaped mesh now, with the weights so far, for a mesh whose weights will change: otherwise the first
    /// frame that draws it, or the first weight set later, makes it.
    void ShapeAhead();
    /// From the mesh's space to the world, for each of its bind poses. A missing bone moves with the root bone.
    std::span<const AffineRows> Pose();
    /// How often any skin has started or stopped being drawn (enabled or disabled, on a node switched on or off, added
    /// or destroyed) or moved in the tree: what a walk over a tree finds of its skins drawn stays while this does.
    static uint64_t Changes();

    std::shared_ptr<Mesh> mesh;
    std::vector<Handle<Node>> bones;  ///< In the order of the mesh's bind poses. May be replaced at any time.
    Handle<Node> rootBone;
    FIELDS(mesh, bones, rootBone)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    std::optional<size_t> AnchorBone() const;
    void CopyShapedFrom();
    /// On a fresh copy, applies every shape; on one shaped before, shapes anew only the vertices that the shapes whose
    /// weights changed since move.
    void ApplyBlendShapes(bool fresh);

    std::vector<float> m_weights;
    std::vector<AffineRows> m_pose;
    Mesh m_shaped;
    std::shared_ptr<Mesh> m_shapedFrom;
    /// The vertices that each of the mesh's shapes moves.
    std::vector<VertexRun> m_shapeSpans;
    /// The weight of each shape when `m_shaped` was last shaped.
    std::vector<float> m_appliedWeights;
    bool m_weightsChanged = false;
};

}  // namespace Engine
