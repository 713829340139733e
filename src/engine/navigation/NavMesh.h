/// Where one type of agent can walk, in the world's space. A ".navmesh" file holds `NavMeshData` as JSON.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// Convex polygons whose corners lie on a grid.
struct NavMeshData {
    static constexpr int kMostCorners = 6;

    int agentType = 0;
    Vec3 origin{0};
    float cellSize = 0;
    float cellHeight = 0;
    /// In cells from the origin.
    std::vector<glm::u16vec3> corners;
    /// Indices of corners, wound as Recast winds them.
    std::vector<std::vector<uint16_t>> polygons;
    FIELDS(agentType, origin, cellSize, cellHeight, corners, polygons)
};

class NavMesh final : public Asset {
public:
    /// Throws when the data is inconsistent.
    explicit NavMesh(const NavMeshData& data);
    ~NavMesh() override;

    int AgentTypeId() const { return m_agentType; }
    std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) const;
    /// The corners to walk through, the last one being the goal or, when that cannot be reached, the nearest place to
    /// it. Empty when `from` is nowhere near the mesh.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    int m_agentType;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_query;
};

}  // namespace Engine
