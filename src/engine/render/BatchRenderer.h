/// Draws geometry that its owner rebuilds at will, such as the widgets of a panel, each batch in a queue of its own.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

struct Batch {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;  ///< In place of the material's main texture.
    std::shared_ptr<Mesh> mesh;        ///< In the node's space.
    int queue = RenderQueue::kTransparent;
};

class BatchRenderer : public Renderer {
    REFLECTED(BatchRenderer, Renderer)

    void Submit(DrawList& list) override;

    std::vector<Batch> batches;
    std::vector<ClipRegion> clipRegions;  ///< Of every batch; the first `DrawCall::kMaxClipRegions` count.
};

}  // namespace Engine
