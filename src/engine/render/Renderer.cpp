#include "engine/render/Renderer.h"

#include "engine/reflect/Class.h"
#include "engine/render/Graphics.h"
#include "engine/render/Roster.h"
#include "engine/scene/Time.h"

namespace Engine {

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

bool Renderer::IsNearView() const {
    const uint64_t viewed = Graphics::LastViewedFrame();
    const bool isDrawing = viewed > 0 && viewed + 1 >= Time::Frame();
    return !isDrawing || m_nearViewFrame == viewed;
}

void Renderer::OnEnable() {
    Roster<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Remove(this);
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
