/*
 * Turns each batch that has a material and a mesh with indices into one draw call. The calls point
 * into `batches`, `properties` and `clipRegions`, so these must stay as they are until the view is
 * drawn.
 */
#include "engine/render/BatchRenderer.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Engine {

REFLECT(BatchRenderer);

void BatchRenderer::Submit(DrawList& list) {
    for (const Batch& batch : batches) {
        if (!batch.material || !batch.mesh || batch.mesh->indices.empty()) continue;
        list.calls.push_back({.mesh = batch.mesh.get(),
                              .material = batch.material.get(),
                              .properties = &properties,
                              .mainTexture = batch.texture.get(),
                              .objectToWorld = GetNode().WorldMatrix(),
                              .clipRegions = clipRegions,
                              .queue = batch.queue});
    }
}

}  // namespace Engine
