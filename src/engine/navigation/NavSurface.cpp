/*
 * Answers navigation queries from a roster that surfaces join when enabled and leave when
 * disabled, skipping those without a mesh.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/reflect/Class.h"
#include "engine/render/Roster.h"

namespace Engine {

REFLECT(NavSurface);

const NavMesh* NavSurface::MeshFor(int agentTypeId) {
    for (const NavSurface* surface : Roster<NavSurface>::All()) {
        // When several meshes serve the same type, the first in the roster's order wins.
        if (surface->mesh && surface->mesh->AgentTypeId() == agentTypeId) return surface->mesh.get();
    }
    return nullptr;
}

std::optional<Vec3> NavSurface::NearestPoint(const Vec3& point, float maxDistance) {
    std::optional<Vec3> nearest;
    for (const NavSurface* surface : Roster<NavSurface>::All()) {
        const auto found = surface->mesh ? surface->mesh->NearestPoint(point, maxDistance) : std::nullopt;
        if (!found) continue;
        nearest = found;
        // Narrows the search for the surfaces that follow: with a limit of 5 and a point found 2
        // away, the next mesh is asked only within 2.
        maxDistance = glm::distance(*found, point);
    }
    return nearest;
}

std::string_view NavSurface::AgentTypeName() const {
    if (!mesh) return {};
    const auto type = std::ranges::find(kAgentTypes, mesh->AgentTypeId(), &AgentType::id);
    return type == kAgentTypes.end() ? std::string_view() : type->name;
}

void NavSurface::OnEnable() {
    Roster<NavSurface>::Add(this);
}

void NavSurface::OnDisable() {
    Roster<NavSurface>::Remove(this);
}

}  // namespace Engine
