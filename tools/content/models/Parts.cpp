/*
 * Builds one surface out of a part or a list of parts, where a part is either a single shape or a
 * group of further parts. BuildPart and BuildParts call each other, so inner parts are finished
 * before the group around them applies its own settings. Those fill in missing materials and tags,
 * multiply colours, and place everything again. The order within BuildPart matters, since
 * painting, mapping and skinning work on the points after they have been placed and copied.
 */
#include "tools/content/models/Parts.h"

#include <glm/gtx/transform.hpp>

#include "tools/content/models/Shapes.h"
#include "tools/content/models/Warp.h"

namespace Content::Models {
namespace {

constexpr float kDefaultCrease = 75;
constexpr float kDefaultSharpness = 6;

void CheckKeys(const Source& part) {
    std::vector<std::string_view> keys{"parts", "at",    "turn", "scale", "copies",    "repeat",   "mirror", "inside",
                                       "paint", "shade", "uv",   "tag",   "sharpness", "material", "bones"};
    // Shape and sculpting keys are refused on a group, which has no shape of its own to apply them
    // to.
    if (!part.Has("parts")) {
        keys.insert(keys.end(), {"sculpt", "crease", "soften"});
        keys.insert(keys.end(), ShapeKeys().begin(), ShapeKeys().end());
    }
    part.AllowKeys(keys);
}

Surface BuildSculptedShape(const Source& part, const Cookbook& cookbook) {
    Surface surface = BuildShape(part, cookbook);
    // All offsets are worked out on the untouched shape before any point moves.
    const std::vector<Vec3> offsets = WarpOffsets(part["sculpt"], surface, cookbook);
    for (size_t i = 0; i < offsets.size(); ++i) surface.points[i].position += offsets[i];
    // Sculpting changes the slopes, so normals are computed only now.
    surface.ComputeNormals(part["crease"].Or(kDefaultCrease));
    const Vec3 pull = ReadVec3(part["soften"]);
    // Pulls all normals towards one direction: (1, 0, 0) with a pull of (0, 1, 0) becomes about
    // (0.71, 0.71, 0). Without `soften` the pull is zero and directions stay.
    for (SurfacePoint& point : surface.points) point.normal = Engine::Normalized(point.normal + pull);
    surface.Weld();
    return surface;
}

/// Multiplies the colours by a gradient, given as rows of a height and a colour from the bottom up.
void Paint(Surface& surface, const Source& gradient, const Cookbook& cookbook) {
    std::vector<std::pair<float, Vec4>> stops;
    for (const Source& row : gradient.Items()) {
        if (row.Items().size() != 2) row.Fail("expected a height and a colour");
        stops.emplace_back(row.Items()[0].As<float>(), cookbook.ReadColor(row.Items()[1]));
    }
    // Without a gradient the colours stay as they are, and front() below needs at least one row.
    if (stops.empty()) return;

    for (SurfacePoint& point : surface.points) {
        Vec4 color = stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            // Walks up the rows, mixing in each next colour. With rows at heights 0 and 2, a point
            // at 0.5 gets a quarter of the second colour.
            color = glm::mix(color, stops[i].second,
                             Engine::InverseLerp(stops[i - 1].first, stops[i].first, point.position.y));
        }
        point.color *= color;
    }
}

/// Projects a picture from the front onto the rectangle (left, bottom, right, top). The back gets its side edges.
Vec2 ProjectFromFront(const Vec3& position, const std::vector<float>& area) {
    Vec2 uv((position.x - area[0]) / (area[2] - area[0]), (position.y - area[1]) / (area[3] - area[1]));
    // Points on the back snap to 0 or 1, so they show the picture's nearer side edge instead of a
    // mirrored picture.
    if (position.z < 0) uv.x = std::round(uv.x);
    constexpr float kMargin = 0.01f;
    // Seen from the front, x runs to the left, hence the flip: with the area (-1, 0, 1, 2), the
    // point (0.5, 1, 0.2) gives (0.75, 0.5) and then (0.25, 0.5). The margin keeps points off the
    // very edge.
    return glm::clamp(Vec2(1 - uv.x, uv.y), kMargin, 1 - kMargin);
}

void MapUv(Surface& surface, const Source& mapping) {
    if (!mapping) return;
    mapping.AllowKeys({"front", "top", "height", "at", "tile"});
    const Vec2 tile = ReadVec2(mapping["tile"], Vec2(1));
    for (SurfacePoint& point : surface.points) {
        // Only the first of these keys that is present counts. `height` replaces just the vertical
        // coordinate, and with none of them the shape's own coordinates are kept and only tiled.
        if (mapping.Has("front")) {
            point.uv = ProjectFromFront(point.position, mapping["front"].Floats(4));
        } else if (mapping.Has("top")) {
            point.uv = Vec2(point.position.x, point.position.z) / ReadVec2(mapping["top"], {});
        } else if (mapping.Has("height")) {
            const Vec2 range = ReadVec2(mapping["height"], {});
            point.uv.y = (point.position.y - range.x) / (range.y - range.x);
        } else if (mapping.Has("at")) {
            point.uv = ReadVec2(mapping["at"], {});
        }
        point.uv *= tile;
    }
}

/// What a group says about its parts holds for those that do not say otherwise.
void Label(Surface& surface, const Source& part, const Cookbook& cookbook) {
    const Source material = cookbook.Resolve(part["material"]);
    for (Triangle& triangle : surface.triangles) {
        if (!triangle.material) triangle.material = material;
    }
    const std::string tag = part["tag"].Or("");
    for (SurfacePoint& point : surface.points) {
        if (point.tag.empty()) point.tag = tag;
    }
}

void Shade(Surface& surface, const Source& shade) {
    // The last component is 1, so opacity is kept. Shades of nested groups multiply, 0.5 inside
    // 0.8 giving 0.4, and results stop at 1.
    const Vec4 factor(Vec3(shade.Or(1.0f)), 1);
    for (SurfacePoint& point : surface.points) point.color = glm::min(point.color * factor, Vec4(1));
}

// The original itself is not kept: to have it too, the list needs a placement that leaves it where
// it is.
Surface Copied(const Surface& original, const Source& copies) {
    Surface all;
    for (const Source& placement : copies.Items()) {
        placement.AllowKeys({"at", "turn", "scale", "shade"});
        Surface copy = original;
        copy.Transform(ReadPlacement(placement));
        Shade(copy, placement["shade"]);
        all.Append(copy);
    }
    return all;
}

/// Each copy is the one before it, placed again.
Surface Repeated(Surface copy, const Source& repeat) {
    repeat.AllowKeys({"count", "at", "turn", "scale"});
    const Mat4 step = ReadPlacement(repeat);
    Surface all;
    // The count includes the original: 3 with a step of 2 along x gives copies at 0, 2 and 4.
    // Turns and scales add up in the same way, and a count of 0 leaves nothing.
    for (int i = repeat["count"].As<int>(); i > 0; --i) {
        all.Append(copy);
        copy.Transform(step);
    }
    return all;
}

Surface Mirrored(Surface surface, const Skeleton& skeleton) {
    surface.Transform(glm::scale(Vec3(-1, 1, 1)));
    for (SurfacePoint& point : surface.points) {
        for (Influence& influence : point.influences) {
            // A mirrored left arm has to follow the right arm's bones. Slots without weight name
            // no bone that matters, so they are left alone.
            if (influence.weight > 0) influence.bone = skeleton.TwinOf(influence.bone);
        }
    }
    return surface;
}

Surface BuildPart(const Source& part, const Skeleton& skeleton, const Cookbook& cookbook) {
    CheckKeys(part);
    Surface surface =
        part.Has("parts") ? BuildParts(part["parts"], skeleton, cookbook) : BuildSculptedShape(part, cookbook);
    if (part["inside"].Or(false)) surface.TurnInsideOut();
    Label(surface, part, cookbook);
    Shade(surface, part["shade"]);

    surface.Transform(ReadPlacement(part));
    // Repeats come before copies, so each copy is of the whole row: 3 repeats and 2 copies give 6.
    if (part.Has("repeat")) surface = Repeated(surface, part["repeat"]);
    if (part.Has("copies")) surface = Copied(surface, part["copies"]);
    // Runs after placing and copying, so the gradient's heights are those of the finished part and
    // not of the bare shape.
    Paint(surface, part["paint"], cookbook);
    MapUv(surface, part["uv"]);
    skeleton.Skin(surface, part["bones"], part["sharpness"].Or(kDefaultSharpness));
    // Comes after skinning, because the mirrored half takes its bones from the influences set
    // there.
    if (part["mirror"].Or(false)) surface.Append(Mirrored(surface, skeleton));
    return surface;
}

}  // namespace

Surface BuildParts(const Source& parts, const Skeleton& skeleton, const Cookbook& cookbook) {
    Surface surface;
    for (const Source& part : parts.OneOrMany()) surface.Append(BuildPart(cookbook.Resolve(part), skeleton, cookbook));
    return surface;
}

}  // namespace Content::Models
