/*
 * Uses Recast to turn ground triangles into polygons that one kind of agent can walk on. Baker's
 * constructor does the work: Voxelize fills the open height field, and Outline derives from it the
 * polygons and their detail meshes. Collect then reads both and stores shared corners on a fine
 * integer grid. Each step reads what the one before left in the members, so their order is fixed.
 * WriteNavMesh turns the result into JSON.
 */
#include "tools/content/models/NavMeshBaker.h"

#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace Content::Models {
namespace {

using Engine::NavMeshData;

// A radius of 0.3 gives cells of 0.1. Outline erodes by the same number of cells, which is one
// radius.
constexpr float kCellsPerRadius = 3;
constexpr float kCellHeight = 0.02f;
// This and the next are areas, counted in cells: 64 is a patch of 8 by 8, and 400 one of 20 by 20.
constexpr int kSmallestIslandCells = 64;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 96;
constexpr float kHeightSampleCells = 4;
// Unlike the sizes above it, this is a distance in the model's units, not in cells.
constexpr float kHeightError = 0.06f;
/// The stored corners lie on a finer grid than the voxels, since samples of the height fall between those.
constexpr float kStoredCellSize = 0.01f;

// Recast's objects must be released by its own functions, so each pointer carries the one that
// fits.
template <class T>
using RecastPointer = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) Engine::Fail("the navigation mesh could not be built");
}

class Baker {
public:
    // The height is rounded up and the climb down, so rounding never lets an agent through where
    // it does not fit: a height of 1.75 takes 88 cells instead of 87.5, and a climb of 0.35 takes
    // 17 instead of 17.5.
    Baker(const Surface& ground, const Engine::AgentType& agent)
        : m_agent(agent),
          m_bounds(ground.GetBounds()),
          m_cellSize(agent.radius / kCellsPerRadius),
          m_height(static_cast<int>(std::ceil(agent.height / kCellHeight))),
          m_climb(static_cast<int>(agent.climb / kCellHeight)) {
        // Leaves headroom above the highest ground; a flat floor would otherwise have bounds
        // without any height.
        m_bounds.max.y += agent.height;
        Voxelize(ground);
        Outline();
    }

    /// Level polygons are kept whole; the others are replaced by the triangles that follow the ground's height.
    NavMeshData Collect() {
        // Has to be set before the first call of Corner, which measures from this origin.
        m_data = {m_agent.id, m_bounds.min, kStoredCellSize, kStoredCellSize};
        for (int polygon = 0; polygon < m_details->nmeshes; ++polygon) {
            // Recast keeps four numbers for each detail mesh: first point, number of points, first
            // triangle, number of triangles.
            const auto* const detail = m_details->meshes + polygon * 4;
            const uint32_t firstPoint = detail[0], pointCount = detail[1];
            const uint32_t firstTriangle = detail[2], triangleCount = detail[3];
            // Equal counts mean that no height samples were added: a square with 4 points stays
            // one polygon, while one with 7 is replaced by its triangles.
            if (pointCount == CornerCount(polygon)) {
                std::vector<uint16_t>& corners = m_data.polygons.emplace_back();
                for (uint32_t i = 0; i < pointCount; ++i) corners.push_back(Corner(firstPoint + i));
                continue;
            }
            for (uint32_t i = 0; i < triangleCount; ++i) {
                // Three indices, counted from the mesh's first point, and a fourth byte of flags
                // that is not needed here.
                const auto* const t = m_details->tris + (firstTriangle + i) * 4;
                m_data.polygons.push_back(
                    {Corner(firstPoint + t[0]), Corner(firstPoint + t[1]), Corner(firstPoint + t[2])});
            }
        }
        return m_data;
    }

private:
    void Voxelize(const Surface& ground) {
        std::vector<Vec3> points;
        for (const SurfacePoint& point : ground.points) points.push_back(point.position);
        std::vector<int> corners;
        for (const Triangle& t : ground.triangles) corners.insert(corners.end(), t.corners.begin(), t.corners.end());
        const int pointCount = static_cast<int>(points.size());
        const int count = static_cast<int>(ground.triangles.size());

        // Only needed until the open field is built from it, so it is freed at the end of this
        // method.
        const RecastPointer<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
        const glm::ivec3 cells = glm::ceil(m_bounds.Size() / m_cellSize);
        Require(rcCreateHeightfield(&m_context, *solid, cells.x, cells.z, &m_bounds.min.x, &m_bounds.max.x, m_cellSize,
                                    kCellHeight));
        // Starts as zeros, Recast's mark for ground that cannot be walked on; the next call marks
        // only the triangles that are gentle enough.
        std::vector<unsigned char> areas(count);
        rcMarkWalkableTriangles(&m_context, m_agent.maxSlopeDegrees, &points[0].x, pointCount, corners.data(), count,
                                areas.data());
        // Steep triangles are drawn as well, since they still block the way. Taking the address of
        // the first point needs a ground that is not empty, which BakeNavMesh ensures.
        Require(rcRasterizeTriangles(&m_context, &points[0].x, pointCount, corners.data(), areas.data(), count, *solid,
                                     m_climb));
        // Makes low obstacles walkable, so it runs first; after the next two filters it could give
        // back ground that they had refused.
        rcFilterLowHangingWalkableObstacles(&m_context, m_climb, *solid);
        rcFilterLedgeSpans(&m_context, m_height, m_climb, *solid);
        rcFilterWalkableLowHeightSpans(&m_context, m_height, *solid);
        Require(rcBuildCompactHeightfield(&m_context, m_height, m_climb, *solid, *m_open));
    }

    void Outline() {
        // Takes one radius off every edge, so that the agent's centre may go right up to the
        // outline.
        Require(rcErodeWalkableArea(&m_context, static_cast<int>(kCellsPerRadius), *m_open));
        // rcBuildRegions needs this distance field.
        Require(rcBuildDistanceField(&m_context, *m_open));
        Require(rcBuildRegions(&m_context, *m_open, 0, kSmallestIslandCells, kMergedRegionCells));
        const RecastPointer<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
        Require(rcBuildContours(&m_context, *m_open, kOutlineErrorCells, kLongestEdgeCells, *contours));
        Require(rcBuildPolyMesh(&m_context, *contours, NavMeshData::kMostCorners, *m_polygons));
        Require(rcBuildPolyMeshDetail(&m_context, *m_polygons, *m_open, kHeightSampleCells * m_cellSize, kHeightError,
                                      *m_details));
    }

    uint32_t CornerCount(int polygon) const {
        // Each polygon takes twice nvp entries, its corners and then its neighbours. Only the
        // first half is read, and unused corners hold the null index.
        const std::span corners(m_polygons->polys + polygon * 2 * m_polygons->nvp, m_polygons->nvp);
        return corners.size() - std::ranges::count(corners, RC_MESH_NULL_IDX);
    }

    uint16_t Corner(uint32_t detailPoint) {
        // Voxels round the ground up by a cell, and the detail adds another.
        const Vec3 point = glm::make_vec3(m_details->verts + detailPoint * 3) - Engine::kUp * (2 * kCellHeight);
        // Going down two cells can end below the origin, and an unsigned number cannot hold that,
        // hence the limit at 0. A point 1.234 from the origin is stored as 123.
        const glm::u16vec3 cell = glm::max(glm::round((point - m_data.origin) / kStoredCellSize), 0.0f);
        // Polygons that meet at a corner get the same index, which is what connects them.
        const auto known = std::ranges::find(m_data.corners, cell);
        if (known != m_data.corners.end()) return known - m_data.corners.begin();
        m_data.corners.push_back(cell);
        return m_data.corners.size() - 1;
    }

    const Engine::AgentType& m_agent;
    Bounds m_bounds;
    float m_cellSize;
    /// Both in cells.
    int m_height;
    int m_climb;
    // False turns off Recast's logging and timers.
    rcContext m_context{false};
    RecastPointer<rcCompactHeightfield> m_open{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
    RecastPointer<rcPolyMesh> m_polygons{rcAllocPolyMesh(), &rcFreePolyMesh};
    RecastPointer<rcPolyMeshDetail> m_details{rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail};
    NavMeshData m_data;
};

}  // namespace

NavMeshData BakeNavMesh(const Surface& ground, const Engine::AgentType& agent) {
    return ground.triangles.empty() ? NavMeshData() : Baker(ground, agent).Collect();
}

std::string WriteNavMesh(const NavMeshData& data) {
    nlohmann::json file{{"agentType", data.agentType},
                        {"origin", {data.origin.x, data.origin.y, data.origin.z}},
                        {"cellSize", data.cellSize},
                        {"cellHeight", data.cellHeight},
                        {"polygons", data.polygons}};
    // The first corner creates the list, so data without corners has no such key; AddNavMesh fails
    // before it would write any.
    for (const glm::u16vec3& corner : data.corners) file["corners"].push_back({corner.x, corner.y, corner.z});
    return file.dump();
}

}  // namespace Content::Models
