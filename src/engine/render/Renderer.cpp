#include "engine/render/Renderer.h"

#include <array>

#include "engine/base/FetchAhead.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// The enabled renderers of each layer, in the order in which they were enabled, each beside its place in that order,
/// so that a view reads only the renderers on its own layers, and merges their lists without reading any renderer.
struct LayerLists {
    using Entry = std::pair<uint64_t, Renderer*>;
    std::array<std::vector<Entry>, Camera::kLayerCount> layers;
    uint64_t lastEnabled = 0;
};

/// Whether what was last near a view in `frame` was so in the last frame drawn; all is, while no frames are drawn.
bool WasNearAViewIn(uint64_t frame) {
    return !Graphics::AreFramesViewed() || frame == Graphics::LastViewedFrame();
}

bool IsListable(int layer) {
    return layer >= 0 && layer < Camera::kLayerCount;
}

}  // namespace

REFLECT(Renderer);

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    for (std::shared_ptr<Material>& material : materials) {
        const bool isOwn = std::ranges::find(m_ownMaterials, material) != m_ownMaterials.end();
        if (material && !isOwn) material = material->Clone();
    }
    m_ownMaterials = materials;
    return materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

bool NearViewNote::IsNearView() const {
    return WasNearAViewIn(frame);
}

bool Renderer::IsNearView() const {
    return WasNearAViewIn(m_nearViewFrame);
}

void Renderer::FetchParts() const {
    FetchAhead(&GetNode(), Node::kPlacementBytes);
}

void Renderer::FetchBoundsParts() const {
    FetchAhead(&GetNode(), Node::kPlacementBytes);
}

float Renderer::ShareOfView() const {
    if (!Graphics::AreFramesViewed()) return 1;
    return m_submittedFrame == Graphics::LastViewedFrame() ? m_shareOfView : 0;
}

void Renderer::OnEnable() {
    m_enabledOrder = ++Service<LayerLists>().lastEnabled;
    m_listed = true;
    List();
}

void Renderer::OnDisable() {
    Unlist();
    m_listed = false;
}

void Renderer::OnLayerChanged() {
    if (!m_listed) return;
    Unlist();
    List();
}

// At its place in the order of enabling, which is the end for one just enabled.
void Renderer::List() {
    m_listedLayer = GetNode().Layer();
    if (!IsListable(m_listedLayer)) {
        m_listedLayer = -1;
        return;
    }
    auto& list = Service<LayerLists>().layers[m_listedLayer];
    const LayerLists::Entry entry{m_enabledOrder, this};
    list.insert(std::ranges::upper_bound(list, entry.first, {}, &LayerLists::Entry::first), entry);
}

void Renderer::Unlist() {
    if (m_listedLayer < 0) return;
    std::erase(Service<LayerLists>().layers[m_listedLayer], LayerLists::Entry{m_enabledOrder, this});
    m_listedLayer = -1;
}

void Renderer::GatherOnLayers(uint32_t layerMask, std::vector<Renderer*>& into) {
    into.clear();
    auto& layers = Service<LayerLists>().layers;
    // The seen lists that hold any, each read from its front.
    std::array<std::span<const LayerLists::Entry>, Camera::kLayerCount> open;
    size_t openCount = 0;
    for (int layer = 0; layer < Camera::kLayerCount; ++layer) {
        if ((layerMask >> layer & 1) != 0 && !layers[layer].empty()) open[openCount++] = layers[layer];
    }
    while (openCount > 1) {
        size_t earliest = 0;
        for (size_t index = 1; index < openCount; ++index) {
            if (open[index].front().first < open[earliest].front().first) earliest = index;
        }
        into.push_back(open[earliest].front().second);
        open[earliest] = open[earliest].subspan(1);
        if (open[earliest].empty()) open[earliest] = open[--openCount];
    }
    if (openCount == 1) {
        for (const auto& [order, renderer] : open[0]) into.push_back(renderer);
    }
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, DrawCall call) const {
    if (mesh.indices.empty()) return;
    call.mesh = &mesh;
    call.properties = &properties;
    for (call.submesh = 0; call.submesh < std::min(mesh.SubmeshCount(), materials.size()); ++call.submesh) {
        call.material = materials[call.submesh].get();
        if (!call.material) continue;
        call.queue = call.material->Queue();
        list.calls.push_back(call);
    }
}

}  // namespace Engine
