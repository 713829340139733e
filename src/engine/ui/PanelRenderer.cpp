/*
 * Turns a panel's batches into draw calls. Submit only reads the matrix and clips that Locate
 * stored, so Locate has to run again after the panel moves or its clip changes, and an outer
 * renderer before the inner ones that copy its clips. The calls point at meshes and a matrix held
 * here, which must stay in place until the list is drawn.
 */
#include "engine/ui/PanelRenderer.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphSheet.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"

namespace Engine {
namespace {

struct PanelMaterials {
    PanelMaterials() { withGlyphs.SetTexture("_GlyphTex", Service<GlyphSheet>().GetTexture()); }

    Material plain{"UI/Sprite"};
    Material withGlyphs{"UI/SpriteAndText"};
};

}  // namespace

REFLECT(PanelRenderer);

void PanelRenderer::Locate(const Panel& panel, const PanelRenderer* outer) {
    const Mat4& toWorld = GetNode().WorldMatrix();
    m_toWorld = toWorld;
    // Glyphs lie on whole pixels from the panel's origin, so text stays sharp wherever a list stops scrolling.
    if (const Handle<UiRoot> root = UiRoot::Current(); root && !panel.IsInWorld()) {
        const Vec3 onPixel = root->ScreenToWorld(glm::round(root->WorldToScreen(toWorld[3])));
        m_toWorld[3] = Vec4(onPixel.x, onPixel.y, toWorld[3].z, 1);
    }

    m_clips.clear();
    // A panel scaled to zero has no inverse matrix, so it adds no clip of its own.
    if (panel.Clips() && glm::determinant(toWorld) != 0) {
        const Rect clip = panel.LocalRect();
        m_clips.push_back({glm::inverse(toWorld), clip.Center(), clip.Size(), panel.Softness()});
    }
    if (outer) m_clips.insert(m_clips.end(), outer->m_clips.begin(), outer->m_clips.end());
    // With the innermost clips first, the limit drops the outermost ones.
    m_clips.resize(std::min(m_clips.size(), DrawCall::kMaxClipRegions));
}

void PanelRenderer::Submit(DrawList& list) {
    const PanelMaterials& shared = Service<PanelMaterials>();
    const std::span<const std::unique_ptr<Batch>> batches = batcher.Batches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = *batches[index];
        list.calls.push_back({.mesh = &batch.mesh,
                              .material = batch.usesGlyphSheet ? &shared.withGlyphs : &shared.plain,
                              .mainTexture = batch.texture.get(),
                              .objectToWorld = &m_toWorld,
                              .clipRegions = m_clips,
                              .queue = QueueOf(index)});
    }
}

int PanelRenderer::QueueOf(size_t batch) const {
    // With firstQueue 3000 and one layer of batchesBelow 1 and queues 2, batch 0 gets 3000 and
    // batch 1 gets 3003, which leaves 3001 and 3002 to the effects.
    int queue = firstQueue + static_cast<int>(batch);
    for (const EffectLayer& layer : effectLayers) {
        if (layer.batchesBelow <= batch) queue += layer.queues;
    }
    return queue;
}

}  // namespace Engine
