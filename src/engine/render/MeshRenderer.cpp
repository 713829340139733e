/*
 * Hands its mesh to the draw list under the node's world matrix, with the lightmap that its index
 * selects, if there is one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Class.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Node.h"

namespace Engine {

REFLECT(MeshRenderer);

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    SubmitMesh(list, *mesh,
               {.objectToWorld = &GetNode().WorldMatrix(),
                .lightmap = Lighting::Current().LightmapAt(lightmapIndex),
                .lightmapScaleOffset = &lightmapScaleOffset});
}

std::optional<BoundingSphere> MeshRenderer::WorldBounds() const {
    // No mesh means no bounds, as opposed to an empty sphere at the origin.
    if (!mesh) return std::nullopt;
    return mesh->Bounds().Transformed(GetNode().WorldMatrix());
}

}  // namespace Engine
