/// Draws a rigid mesh at its node.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
    REFLECTED(MeshRenderer, Renderer)

    static constexpr int kNoLightmap = -1;

    void Submit(DrawList& list) override;
    std::optional<BoundingSphere> WorldBounds() const override;

    std::shared_ptr<Mesh> mesh;
    bool isStatic = false;  ///< Never moves, changes or hides by itself, so `CombineStaticMeshes` may merge it.
    int lightmapIndex = kNoLightmap;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    FIELDS(mesh, isStatic, lightmapIndex, lightmapScaleOffset)
};

}  // namespace Engine
