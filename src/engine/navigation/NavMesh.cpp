/*
 * Turns polygon data into a Detour mesh of a single tile and answers nearest-point and path
 * queries on it. The constructor checks the data, builds the tile with its table of neighbours,
 * and only then sets up the query on the finished mesh. Both kinds of query begin with Locate,
 * which snaps a position to a polygon; FindPath then searches for a corridor of polygons and pulls
 * it tight into corners.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {
namespace {

constexpr uint16_t kNone = 0xffff;
// Detour's default filter passes only polygons with some flag set, so with flags of 0 the searches
// would find nothing.
constexpr uint16_t kWalkable = 1;
constexpr size_t kMostPolygons = 0x7fff;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 1024;
/// How far from the mesh a path's start may lie. Its goal is tried as near first, and then further and further out.
constexpr float kNearMesh = 2;
constexpr float kFarFromMesh = 128;

// Data that passes has at least one polygon, whose corners all exist, so `corners` is not empty
// either. Build relies on that when it takes `corners.front()`.
void Validate(const NavMeshData& data) {
    if (!(data.cellSize > 0 && data.cellHeight > 0)) Fail("the cells have no size");
    if (data.polygons.empty() || data.polygons.size() > kMostPolygons) Fail("there are no polygons, or too many");
    for (const std::vector<uint16_t>& polygon : data.polygons) {
        if (polygon.size() < 3 || polygon.size() > NavMeshData::kMostCorners)
            Fail("a polygon has {} corners", polygon.size());
        if (std::ranges::max(polygon) >= data.corners.size()) Fail("a polygon names a corner that does not exist");
    }
}

/// For each polygon its corners and then the neighbour across each edge, both padded, as Detour takes them.
std::vector<uint16_t> PolygonTable(const NavMeshData& data) {
    // Keyed by directed edge, because two neighbours that wind the same way run along their shared
    // edge in opposite directions. With polygons {0, 1, 2} and {2, 1, 3}, the first owns 1 to 2
    // and the second 2 to 1. Looking up each edge reversed therefore finds the other polygon, and
    // an edge without a match keeps `kNone` as a border.
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> owners;
    for (uint16_t index = 0; index < data.polygons.size(); ++index) {
        const std::vector<uint16_t>& polygon = data.polygons[index];
        for (size_t i = 0; i < polygon.size(); ++i) owners[{polygon[i], polygon[(i + 1) % polygon.size()]}] = index;
    }

    std::vector<uint16_t> table;
    for (const std::vector<uint16_t>& polygon : data.polygons) {
        const size_t row = table.size();
        table.resize(row + 2 * NavMeshData::kMostCorners, kNone);
        for (size_t i = 0; i < polygon.size(); ++i) {
            table[row + i] = polygon[i];
            const auto neighbour = owners.find({polygon[(i + 1) % polygon.size()], polygon[i]});
            if (neighbour != owners.end()) table[row + NavMeshData::kMostCorners + i] = neighbour->second;
        }
    }
    return table;
}

void Build(dtNavMesh& mesh, const NavMeshData& data) {
    const std::vector<uint16_t> polygons = PolygonTable(data);
    const std::vector<uint16_t> flags(data.polygons.size(), kWalkable);
    const std::vector<uint8_t> areas(data.polygons.size());
    glm::u16vec3 extent(0);
    for (const glm::u16vec3& corner : data.corners) extent = glm::max(extent, corner);
    // Corners are counted in cells from the origin: with a cell size of 0.3, a corner at x = 10
    // lies 3 from it.
    const Vec3 max = data.origin + Vec3(extent) * Vec3(data.cellSize, data.cellHeight, data.cellSize);

    dtNavMeshCreateParams parameters{.verts = glm::value_ptr(data.corners.front()),
                                     .vertCount = static_cast<int>(data.corners.size()),
                                     .polys = polygons.data(),
                                     .polyFlags = flags.data(),
                                     .polyAreas = areas.data(),
                                     .polyCount = static_cast<int>(data.polygons.size()),
                                     .nvp = NavMeshData::kMostCorners,
                                     .bmin = {data.origin.x, data.origin.y, data.origin.z},
                                     .bmax = {max.x, max.y, max.z},
                                     .cs = data.cellSize,
                                     .ch = data.cellHeight};
    unsigned char* tile = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parameters, &tile, &size) || dtStatusFailed(mesh.init(tile, size, DT_TILE_FREE_DATA))) {
        // With DT_TILE_FREE_DATA the mesh frees the tile once it has accepted it. On failure it is
        // still owned here, or null if it was never made, which dtFree accepts.
        dtFree(tile);
        Fail("the polygons do not make a navigation mesh");
    }
}

struct Place {
    // Stays 0 when nothing was found.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Place Locate(const dtNavMeshQuery& query, const Vec3& point, float reach) {
    Place place;
    const dtQueryFilter everywhere;
    // `reach` is half the side of a box, not a radius, so a point found in the box's corner can
    // lie further away than `reach`. NearestPoint measures the distance again for that reason:
    // with 2, a point 2 off in both x and z is 2.83 away and is turned down.
    query.findNearestPoly(&point.x, glm::value_ptr(Vec3(reach)), &everywhere, &place.polygon, &place.point.x);
    return place;
}

std::shared_ptr<Asset> DecodeNavMesh(AssetSource& source) {
    NavMeshData data;
    ReadJson(RefTo(data), ParseJson(source.bytes));
    return std::make_shared<NavMesh>(data);
}

const AssetFormat kNavMeshFormat = AssetFormat::Of<NavMesh>(".navmesh", &DecodeNavMesh);

}  // namespace

NavMesh::NavMesh(const NavMeshData& data)
    : m_agentType(data.agentType),
      m_mesh(dtAllocNavMesh(), &dtFreeNavMesh),
      m_query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery) {
    // Must come before Build, which reads the corners and polygons without checking them.
    Validate(data);
    Build(*m_mesh, data);
    m_query->init(m_mesh.get(), kSearchNodes);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const {
    const Place place = Locate(*m_query, point, maxDistance);
    if (!place.polygon || glm::distance(place.point, point) > maxDistance) return std::nullopt;
    return place.point;
}

// The query keeps its search nodes between calls, so two threads must not run this on the same
// mesh at once. The result is empty when either end finds no polygon.
std::vector<Vec3> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const Place start = Locate(*m_query, from, kNearMesh);
    Place goal;
    // The reach doubles from 2 up to 128, so a goal 10 to the side of the mesh is missed at 2, 4
    // and 8 and found at 16.
    for (float reach = kNearMesh; !goal.polygon && reach <= kFarFromMesh; reach *= 2)
        goal = Locate(*m_query, to, reach);
    if (!start.polygon || !goal.polygon) return {};

    std::array<dtPolyRef, kLongestPath> corridor;
    int length = 0;
    const dtQueryFilter everywhere;
    m_query->findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &everywhere, corridor.data(), &length,
                      kLongestPath);
    if (length == 0) return {};
    Vec3 end;
    // When the goal cannot be reached, Detour's corridor ends at the polygon nearest to it that
    // was found. The end is therefore moved onto the corridor's last polygon, and the path leads
    // as close as it can.
    m_query->closestPointOnPoly(corridor[length - 1], &goal.point.x, &end.x, nullptr);

    std::vector<Vec3> corners(kLongestPath);
    int count = 0;
    m_query->findStraightPath(&start.point.x, &end.x, corridor.data(), length, &corners.front().x, nullptr, nullptr,
                              &count, kLongestPath);
    // The first corner is the start, unless it is the only one.
    return {corners.begin() + (count > 1 ? 1 : 0), corners.begin() + count};
}

}  // namespace Engine
