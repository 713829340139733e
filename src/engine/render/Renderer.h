/// The base of every component that cameras draw.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

namespace Graphics {
const DrawList& Collect(const Camera& camera, float aspect);
}

/// Where renderers that show as one thing, as an avatar's clothes do, note together the last frame that was drawn in
/// which any of them was near a view, so that asking after them all reads one place rather than each renderer.
struct NearViewNote {
    uint64_t frame = 0;
    /// Whether any of them is near a view, as `Renderer::IsNearView` tells of one.
    bool IsNearView() const;
};

/// A view draws opaque queues first, then the sky, then the rest. Within each half the order is by `sortingOrder`,
/// then by queue, then by distance: near to far when opaque, far to near otherwise.
///
/// Each renderer starts a cache line, and what culling reads of one far outside every view lies in that line, beside
/// the component's own fields: a crowd's skins are culled in every frame, and most of them lie outside the view.
class alignas(64) Renderer : public Component {
    REFLECTED(Renderer, Component)

    /// Adds this renderer's draw calls for one view.
    virtual void Submit(DrawList& list) = 0;
    /// In the world. Without bounds a renderer is never culled.
    virtual std::optional<BoundingSphere> WorldBounds() const { return std::nullopt; }
    /// Asks the processor to start fetching what `WorldBounds` and `Submit` will read outside the renderer itself, a
    /// few renderers before they are read, so that it arrives while the others are worked on. It changes nothing. By
    /// default, the placement of its node.
    virtual void FetchParts() const;
    /// The same for what those parts point to, asked for a little later, once they have come.
    virtual void FetchPartsOfParts() const {}
    /// The same as these two for what `WorldBounds` alone reads, for a renderer that no view is expected to show: what
    /// only `Submit` reads of a skin that is culled would fill the caches for nothing.
    virtual void FetchBoundsParts() const;
    virtual void FetchBoundsPartsOfParts() const {}

    /// How far outside a view a renderer still counts as near it, in metres.
    static constexpr float kNearViewMargin = 3;
    /// Whether a view of the last frame that was drawn showed it, or would have, had it stood `kNearViewMargin` farther
    /// in; what is not near any view may keep still. True while no frames are drawn, when nothing can be told.
    bool IsNearView() const;
    /// The largest share of a view's height that its bounds took in the last frame that was drawn, so that what shows
    /// small may be worked on less: 0 where no view showed it, and 1 while no frames are drawn, or without bounds.
    float ShareOfView() const;

private:
    /// The frame in which a view last drew it, from which the next view guesses whether it will.
    uint64_t m_submittedFrame = 0;
    /// Its layer whose list it is in while enabled; -1 for a layer that no camera sees.
    int m_listedLayer = -1;
    /// In the frame in which a view last drew it.
    float m_shareOfView = 0;
    uint64_t m_nearViewFrame = 0;

public:
    /// The first material, which other renderers may share; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// The materials, each replaced on first use by a copy that only this renderer draws with.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    std::vector<std::shared_ptr<Material>> materials;  ///< One for each submesh.
    int sortingOrder = 0;
    /// Shared with the renderers that show as one with it; null for one on its own.
    std::shared_ptr<NearViewNote> nearViewNote;
    PropertyBlock properties;  ///< Go before the materials' values, so that varying one copies no material.
    FIELDS(materials, sortingOrder)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// Adds a call like `call` for each submesh of `mesh` that has a material.
    void SubmitMesh(DrawList& list, const Mesh& mesh, DrawCall call) const;

private:
    friend const DrawList& Graphics::Collect(const Camera& camera, float aspect);

    /// The enabled renderers on the layers of `layerMask`, in the order in which they were enabled.
    static void GatherOnLayers(uint32_t layerMask, std::vector<Renderer*>& into);
    void List();
    void Unlist();

    std::vector<std::shared_ptr<Material>> m_ownMaterials;
    /// Its place in the order of enabling.
    uint64_t m_enabledOrder = 0;
    bool m_listed = false;
};

}  // namespace Engine
