/// Puts a navigation mesh into the world for as long as the component runs.
#pragma once

#include "engine/navigation/AgentType.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavSurface final : public Component {
    REFLECTED(NavSurface, Component)

    /// The mesh that agents of that type walk on; null when no running surface has one.
    static const NavMesh* MeshFor(int agentTypeId);
    /// On the meshes of all running surfaces.
    static std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance);

    /// Of the type that the mesh was built for; empty without a mesh.
    std::string_view AgentTypeName() const;

    /// Its place does not depend on the node's.
    std::shared_ptr<NavMesh> mesh;
    FIELDS(mesh)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
