/*
 * Builds the surface of a part from the one shape key that BuildShape finds in it. Lathe, Tube,
 * Ball and Ring only work out a row of cross-sections, which Sweep joins with a skin of quads. Box
 * and Sheet are put together from flat Grids, and Plate stacks shrunken copies of an outline. The
 * order of sections, corners and levels decides which way the polygons face, so it must be kept
 * when a builder changes.
 */
#include "tools/content/models/Shapes.h"

#include <glm/gtx/spline.hpp>

namespace Content::Models {
namespace {

using Engine::kForward;
using Engine::kRight;
using Engine::kUp;

constexpr float kFullTurn = 360;
constexpr int kDefaultSides = 12;

/// One cross-section of a swept shape. Its colour holds up to the next one.
struct Section {
    // The defaults below suit a shape that stands upright; Tube replaces `across` and `front` for
    // each section.
    Vec3 center;
    /// Across, and towards `front`.
    Vec2 radius;
    Vec4 color{1};
    Vec3 across = kRight;
    Vec3 front = kForward;
};

int ReadCount(const Source& value, int fallback, int least) {
    const int count = value.Or(fallback);
    // The fallback is checked as well, so a computed one must not lie below `least`.
    if (count < least) value.Fail(fmt::format("expected at least {}", least));
    return count;
}

/// Tells numbers from colours such as 223344, which look like them.
bool IsMeasure(const Source& value) {
    constexpr size_t kColorDigits = 6;
    // A dot or a minus sign marks a number of any length: 12 and 1.2345 are measures, while 100000
    // is taken for a colour.
    return value.IsNumber() &&
           (value.Text().size() < kColorDigits || value.Text().find_first_of(".-") != std::string::npos);
}

/// The numbers of a row. A colour after them replaces `color`.
std::vector<float> ReadRow(const Source& row, size_t least, size_t most, Vec4& color, const Cookbook& cookbook) {
    std::vector<float> numbers;
    for (const Source& item : row.Items()) {
        if (IsMeasure(item)) {
            numbers.push_back(item.As<float>());
        } else {
            // `color` belongs to the caller and lasts from row to row, so rows without a colour
            // repeat the latest one.
            color = cookbook.ReadColor(item);
        }
    }
    if (numbers.size() < least || numbers.size() > most)
        row.Fail(fmt::format("expected {} to {} numbers", least, most));
    return numbers;
}

/// Puts `smooth - 1` sections between each two, on a curve through all of them.
std::vector<Section> Smoothed(const std::vector<Section>& sections, const Source& part) {
    // Sweep divides by the number of sections less one, so a single row must not get through.
    if (sections.size() < 2) part.Fail("a shape needs at least two rows");
    const int steps = ReadCount(part["smooth"], 1, 1);
    std::vector<Section> result;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        // The first and last sections stand in for the neighbours that they lack.
        const Section& before = sections[i > 0 ? i - 1 : 0];
        const Section& from = sections[i];
        const Section& to = sections[i + 1];
        const Section& after = sections[std::min(i + 2, sections.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            // Step 0 falls on the section itself, so the curve passes through the written rows.
            // Three rows with `smooth` at 4 give 2 * 4 + 1 = 9 sections.
            const float t = static_cast<float>(step) / steps;
            const Vec2 radius = glm::catmullRom(before.radius, from.radius, to.radius, after.radius, t);
            // Between rows the curve can swing below zero, and a negative radius would turn the
            // skin inside out. `across` and `front` are left at their defaults here.
            result.push_back({glm::catmullRom(before.center, from.center, to.center, after.center, t),
                              glm::max(radius, Vec2(0)), from.color});
        }
    }
    // The loop stops short of the last section, which starts no stretch of its own.
    result.push_back(sections.back());
    return result;
}

/// The directions of a swept shape's columns in degrees, from the front towards the right.
std::vector<float> ReadColumns(const Source& part) {
    // Written columns win over `arc` and `sides`.
    if (part.Has("columns")) return part["columns"].As<std::vector<float>>();
    const Vec2 arc = ReadVec2(part["arc"], {0, kFullTurn});
    const int sides = ReadCount(part["sides"], kDefaultSides, 1);
    std::vector<float> columns;
    // Four sides give the five columns 0, 90, 180, 270 and 360. On a full turn the last lies on
    // the first, so that texture coordinates can run from 0 to 1 without a jump back.
    for (int i = 0; i <= sides; ++i) columns.push_back(glm::mix(arc.x, arc.y, static_cast<float>(i) / sides));
    return columns;
}

/// A point of the unit circle, pushed towards the square around it as `squareness` goes from 0 to 1.
Vec2 RoundedSquare(float degrees, float squareness) {
    const Vec2 circle(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the larger coordinate puts the point on the square: at 45 degrees, (0.71, 0.71)
    // becomes the corner (1, 1).
    return circle * glm::mix(1.0f, 1 / std::max(std::abs(circle.x), std::abs(circle.y)), squareness);
}

/// Joins the sections with a skin. It faces outwards when they advance along cross(front, across).
Surface Sweep(const std::vector<Section>& sections, const Source& part, const Cookbook& cookbook) {
    const std::vector<float> columns = ReadColumns(part);
    const float squareness = part["square"].Or(0.0f);
    const Vec2 pleats = ReadVec2(part["pleats"], {});
    const float zigzag = part["zigzag"].Or(0.0f);
    std::vector<Vec4> stripes;
    for (const Source& stripe : part["stripes"].Items()) stripes.push_back(cookbook.ReadColor(stripe));

    const auto pointAt = [&](size_t row, size_t column, const Vec4& color) {
        const Section& section = sections[row];
        const Vec2 uv(static_cast<float>(column) / (columns.size() - 1),
                      static_cast<float>(row) / (sections.size() - 1));
        // Even columns are ridges and odd ones are grooves. Around a full turn the seam only meets
        // when the number of sides is even, as with 12, where columns 0 and 12 are both ridges.
        const float ridge = column % 2 == 0 ? 1 : -1;
        // The depth of the pleats goes from `x` at the first section to `y` at the last: with {0,
        // 0.1}, the last one swells to 1.1 and shrinks to 0.9 times its radius.
        const float swell = 1 + ridge * glm::mix(pleats.x, pleats.y, uv.y);
        const Vec2 offset = RoundedSquare(columns[column], squareness) * section.radius * swell;
        Vec3 position = section.center + section.across * offset.x + section.front * offset.y;
        // Only the edge at the first section is jagged: ridges are pushed out beyond it and
        // grooves are drawn in.
        if (row == 0) position -= glm::cross(section.front, section.across) * (ridge * zigzag);
        return SurfacePoint{.position = position, .uv = uv, .color = color};
    };

    Surface surface;
    for (size_t row = 0; row + 1 < sections.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            // All four corners get the colour of the section where the quad starts, so colours
            // change sharply from row to row and stripe to stripe.
            const Vec4 color = sections[row].color * (stripes.empty() ? Vec4(1) : stripes[column % stripes.size()]);
            std::array quad{pointAt(row, column, color), pointAt(row, column + 1, color),
                            pointAt(row + 1, column + 1, color), pointAt(row + 1, column, color)};
            // The two halves of the shape get mirrored diagonals, so that they shade and deform alike.
            if (2 * column + 1 < columns.size()) std::ranges::rotate(quad, quad.begin() + 1);
            surface.AddPolygon(quad);
        }
    }
    return surface;
}

Surface Lathe(const Source& part, const Cookbook& cookbook) {
    Vec4 color = cookbook.ReadColor(part["color"]);
    std::vector<Section> sections;
    for (const Source& row : part["lathe"].Items()) {
        const std::vector<float> n = ReadRow(row, 2, 4, color, cookbook);
        // A row holds the height, the radius, the radius towards the front if it differs, and a
        // shift along z. [1, 0.5] is a circle of radius 0.5 at height 1.
        sections.push_back({{0, n[0], n.size() > 3 ? n[3] : 0}, {n[1], n.size() > 2 ? n[2] : n[1]}, color});
    }
    return Sweep(Smoothed(sections, part), part, cookbook);
}

Surface Tube(const Source& part, const Cookbook& cookbook) {
    Vec4 color = cookbook.ReadColor(part["color"]);
    std::vector<Section> sections;
    for (const Source& row : part["tube"].Items()) {
        const std::vector<float> n = ReadRow(row, 4, 5, color, cookbook);
        // With four numbers `n.back()` is the radius again, which makes the section round; a fifth
        // number sets the radius towards `front`.
        sections.push_back({{n[0], n[1], n[2]}, {n[3], n.back()}, color});
    }
    // Smoothing comes first, because it makes new sections and the loop below must give them their
    // axes too.
    sections = Smoothed(sections, part);

    // `across` is carried from section to section, so that the tube never twists.
    Vec3 across = ReadVec3(part["across"], kRight);
    for (size_t i = 0; i < sections.size(); ++i) {
        const Vec3 ahead = sections[std::min(i + 1, sections.size() - 1)].center;
        // The direction runs from the previous section to the next, so a bend is cut halfway
        // between its two arms. At the ends the section itself replaces the missing neighbour.
        const Vec3 direction = Engine::Normalized(ahead - sections[i > 0 ? i - 1 : 0].center);
        Vec3 front = Engine::Normalized(glm::cross(across, direction));
        // No perpendicular is left when `across` points along the tube, or when the neighbouring
        // centres coincide.
        if (front == Vec3(0)) front = kForward;
        // Crossing again makes `across` perpendicular to the tube, and the next section starts
        // from this value.
        across = glm::cross(direction, front);
        sections[i].across = across;
        sections[i].front = front;
    }
    return Sweep(sections, part, cookbook);
}

Surface Ball(const Source& part, const Cookbook& cookbook) {
    const Vec4 color = cookbook.ReadColor(part["color"]);
    const Vec3 radius = ReadVec3(part["ball"]);
    // Twelve sides give 8 rows. The inner limit keeps the fallback at 2 or more when there are few
    // sides.
    const int rows = ReadCount(part["rows"], std::max(part["sides"].Or(kDefaultSides) * 2 / 3, 2), 2);
    std::vector<Section> sections;
    for (int row = 0; row <= rows; ++row) {
        // Half a turn of the circle is the ball's profile, from the bottom up: `x` is the width
        // and `y` the height. `square` shapes this profile here and the outline again in Sweep.
        const Vec2 profile = RoundedSquare(kFullTurn / 2 * row / rows, part["square"].Or(0.0f));
        // The sine of 180 degrees is not quite zero in floats, so the top is closed by hand.
        const float width = row == rows ? 0 : profile.x;
        sections.push_back({{0, -profile.y * radius.y, 0}, Vec2(radius.x, radius.z) * width, color});
    }
    return Sweep(sections, part, cookbook);
}

Surface Ring(const Source& part, const Cookbook& cookbook) {
    const Vec4 color = cookbook.ReadColor(part["color"]);
    const Vec2 radii = ReadVec2(part["ring"], {});
    const int rows = ReadCount(part["rows"], 5, 3);
    std::vector<Section> sections;
    for (int row = 0; row <= rows; ++row) {
        // The remainder makes the last section equal the first exactly, which closes the ring
        // without a gap. It starts at the outer rim, where `offset.y` adds the full thickness to
        // the radius.
        const Vec2 offset = RoundedSquare(kFullTurn * (row % rows) / rows, 0) * radii.y;
        sections.push_back({{0, offset.x, 0}, Vec2(radii.x + offset.y), color});
    }
    return Sweep(sections, part, cookbook);
}

/// A grid over a rectangle, facing along cross(u, v). `us` and `vs` run from -1 to 1.
Surface Grid(Vec3 center, Vec3 u, Vec3 v, const std::vector<float>& us, const std::vector<float>& vs, Vec4 color) {
    const auto pointAt = [&](size_t i, size_t j) {
        // The first texture coordinate runs against `u`: a value of -1 in `us` gives 1.
        const Vec2 uv = (Vec2(us[i], vs[j]) + 1.0f) / 2.0f;
        return SurfacePoint{.position = center + u * us[i] + v * vs[j], .uv = {1 - uv.x, uv.y}, .color = color};
    };
    Surface surface;
    for (size_t i = 0; i + 1 < us.size(); ++i) {
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
            surface.AddPolygon(std::array{pointAt(i, j), pointAt(i + 1, j), pointAt(i + 1, j + 1), pointAt(i, j + 1)});
        }
    }
    return surface;
}

Surface Box(const Source& part, const Cookbook& cookbook) {
    const Vec4 color = cookbook.ReadColor(part["color"]);
    const Vec3 half = ReadVec3(part["box"]) / 2.0f;
    // The rounding cannot exceed the smallest half side, or the flat parts would overlap.
    const float round = std::min({part["round"].Or(0.0f), half.x, half.y, half.z});
    const auto cuts = [&](const Vec3& axis) -> std::vector<float> {
        if (round <= 0) return {-1, 1};
        // Cuts are shares of the half side: rounding by 0.1 on a half side of 0.5 gives -1, -0.8,
        // 0.8 and 1. A positive `round` means that no half side is zero here.
        const float flat = 1 - round / glm::length(axis);
        return {-1, -flat, flat, 1};
    };

    Surface surface;
    for (const auto& [normal, up] : {std::pair{kForward, kUp}, {kRight, kUp}, {kUp, kForward}}) {
        for (const float side : {1.0f, -1.0f}) {
            // Crossing `up` with the outward normal makes cross(u, v) point along that normal
            // again, so each of the two opposite faces looks outwards.
            const Vec3 u = glm::cross(up, normal * side) * half;
            const Vec3 v = up * half;
            surface.Append(Grid(normal * side * half, u, v, cuts(u), cuts(v), color));
        }
    }
    for (SurfacePoint& point : surface.points) {
        // `core` is the nearest point of the box shrunk by `round`. Points on the flat parts
        // already lie `round` away from it and stay put; those at edges and corners are drawn in
        // to that distance.
        const Vec3 core = glm::clamp(point.position, round - half, half - round);
        point.position = core + Engine::Normalized(point.position - core) * round;
    }
    return surface;
}

Surface Sheet(const Source& part, const Cookbook& cookbook) {
    const Vec4 color = cookbook.ReadColor(part["color"]);
    const Vec2 half = ReadVec2(part["sheet"], {}) / 2.0f;
    const int cells = ReadCount(part["rows"], 1, 1);
    std::vector<float> cuts;
    // Two cells give the cuts -1, 0 and 1, used both ways for four squares.
    for (int i = 0; i <= cells; ++i) cuts.push_back(2.0f * i / cells - 1);
    return Grid(Vec3(0), -kRight * half.x, kForward * half.y, cuts, cuts, color);
}

/// A closed outline in the xy plane, anticlockwise in those coordinates.
std::vector<Vec2> ReadOutline(const Source& part) {
    std::vector<Vec2> corners;
    for (const Source& row : part["plate"].Items()) corners.push_back(ReadVec2(row, {}));
    if (corners.size() < 3) part["plate"].Fail("an outline needs at least three corners");

    const int steps = ReadCount(part["smooth"], 1, 1);
    const auto corner = [&](size_t i) { return corners[i % corners.size()]; };
    std::vector<Vec2> outline;
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The sum is twice the signed area, and positive when the corners run anticlockwise. The
        // unit square from (0, 0) by way of (1, 0) gives 2.
        area += corner(i).x * corner(i + 1).y - corner(i + 1).x * corner(i).y;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // This stretch runs from corner i + 1 to i + 2. The outline thus starts one corner
            // late, but the wrapping index still covers each stretch once.
            outline.push_back(glm::catmullRom(corner(i), corner(i + 1), corner(i + 2), corner(i + 3), t));
        }
    }
    // Plate relies on this order for its polygons to face outwards, so the recipe may list corners
    // either way round.
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Shrinks the outline towards its middle on both faces, so all of it must be in sight of that middle.
Surface Plate(const Source& part, const Cookbook& cookbook) {
    const Vec4 color = cookbook.ReadColor(part["color"]);
    const std::vector<Vec2> outline = ReadOutline(part);
    Vec2 middle(0);
    for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());

    // Each level is a share of the outline's size and of half the depth.
    const std::vector<Vec2> levels = (part["edge"] ? part["edge"] : part.Scalar("pointed"))
                                         .Choose<std::vector<Vec2>>({
                                             {"pointed", {{0, -1}, {1, 0}, {0, 1}}},
                                             {"square", {{0, -1}, {1, -1}, {1, 1}, {0, 1}}},
                                             {"round", {{0, -1}, {0.7f, -0.75f}, {1, 0}, {0.7f, 0.75f}, {0, 1}}},
                                         });
    const float halfDepth = part["depth"].As<float>() / 2;
    const Vec4 middleColor = cookbook.ReadColor(part["middle"], color);
    const auto pointAt = [&](size_t level, size_t corner) {
        // A share of 0 gathers the whole ring of points in the middle, which closes the front and
        // the back.
        const Vec2 flat = glm::mix(middle, outline[corner % outline.size()], levels[level].x);
        return SurfacePoint{.position = {flat, levels[level].y * halfDepth},
                            .uv = flat,
                            .color = glm::mix(middleColor, color, levels[level].x)};
    };

    Surface surface;
    for (size_t level = 0; level + 1 < levels.size(); ++level) {
        for (size_t i = 0; i < outline.size(); ++i) {
            surface.AddPolygon(
                std::array{pointAt(level, i), pointAt(level, i + 1), pointAt(level + 1, i + 1), pointAt(level + 1, i)});
        }
    }
    return surface;
}

}  // namespace

const std::vector<std::string_view>& ShapeKeys() {
    // This repeats the keys that the builders read, so one that a builder newly reads has to be
    // entered here too.
    static const std::vector<std::string_view> kKeys{
        "lathe",  "tube",   "ball",   "ring",    "box",    "sheet", "plate", "color", "sides",  "columns", "arc",
        "smooth", "square", "pleats", "stripes", "zigzag", "rows",  "round", "depth", "across", "edge",    "middle"};
    return kKeys;
}

Surface BuildShape(const Source& part, const Cookbook& cookbook) {
    using Builder = Surface (*)(const Source&, const Cookbook&);
    static constexpr std::pair<std::string_view, Builder> kShapes[] = {
        {"lathe", Lathe}, {"tube", Tube},   {"ball", Ball},  {"ring", Ring},
        {"box", Box},     {"sheet", Sheet}, {"plate", Plate}};
    // The first match in the table decides, so a part with both `lathe` and `box` becomes a lathe.
    for (const auto& [key, build] : kShapes) {
        if (part.Has(key)) return build(part, cookbook);
    }
    part.Fail("a part needs one of lathe, tube, ball, ring, box, sheet, plate or parts");
}

}  // namespace Content::Models
