/// Hands a panel's batches to the cameras. Each panel adds one to its own node.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Batcher.h"

namespace Engine {

class Panel;

class PanelRenderer final : public Renderer {
    REFLECTED(PanelRenderer, Renderer)

    /// Takes the panel's present place and clip, and the clips of the panel around it.
    void Locate(const Panel& panel, const PanelRenderer* outer);
    void Submit(DrawList& list) override;
    /// The queue that the batch is drawn at.
    int QueueOf(size_t batch) const;

    /// Where the panel's effects of a depth draw among its batches: after the batches below them, in queues set aside
    /// before the batches above.
    struct EffectLayer {
        int depth = 0;
        size_t batchesBelow = 0;
        int queues = 0;
    };

    Batcher batcher;
    int firstQueue = 0;
    /// By depth, from the lowest.
    std::vector<EffectLayer> effectLayers;

private:
    Mat4 m_toWorld{1};
    std::vector<ClipRegion> m_clips;  // the innermost first
};

}  // namespace Engine
