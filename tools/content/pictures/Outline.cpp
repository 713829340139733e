/*
 * Builds shapes from straight segments, so curves and arcs are flattened as soon as they are
 * added. Polygons replace each corner with points on an arc, stars are polygons whose corners
 * alternate between two distances, and path text is replayed through MoveTo, LineTo and CurveTo.
 * LineTo and CurveTo extend the last contour, so a MoveTo has to come first.
 */
#include "tools/content/pictures/Outline.h"

#include <sstream>
#include <stdexcept>

namespace Content {
namespace {

constexpr int kCurveSegments = 16;
constexpr float kDegreesPerArcSegment = 2;

// 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), which is right.
Vec2 Direction(float degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

/// Adds a circular arc that touches both sides of the corner, no farther from it than their middles.
void AddRoundCorner(Outline::Contour& contour, Vec2 before, Vec2 corner, Vec2 after, float radius) {
    const Vec2 back = Engine::Normalized(before - corner);
    const Vec2 on = Engine::Normalized(after - corner);
    const float halfAngle = std::acos(std::clamp(glm::dot(back, on), -1.0f, 1.0f)) / 2;
    const float room = std::min(glm::distance(before, corner), glm::distance(after, corner)) / 2;
    // The arc begins where its circle touches the sides: in a square corner the tangent is 1, so
    // radius 10 starts 10 away from the corner. Stopping at half the shorter side leaves room for
    // the next corner's arc.
    const float reach = std::min(radius / std::max(std::tan(halfAngle), 1e-4f), room);
    if (reach <= 0) return contour.push_back(corner);

    // A rational quadratic curve with this weight is an exact arc.
    const float weight = std::sin(halfAngle);
    for (int segment = 0; segment <= kCurveSegments; ++segment) {
        const float t = static_cast<float>(segment) / kCurveSegments;
        const float first = (1 - t) * (1 - t);
        const float last = t * t;
        // Points are offsets from the corner, which is itself the middle control point. Its own
        // term is therefore zero and its weight shows up only in the divisor.
        contour.push_back(corner + (back * first + on * last) * reach / (first + 2 * weight * t * (1 - t) + last));
    }
}

Vec2 ReadPoint(std::istream& stream) {
    Vec2 point;
    if (!(stream >> point.x >> point.y)) throw std::invalid_argument("a path command lacks a number");
    return point;
}

}  // namespace

// Needs at least one corner and one radius, because it takes a remainder by the number of radii
// and reads the first point at the end.
Outline Outline::Polygon(const Contour& corners, std::span<const float> radii) {
    Contour contour;
    const size_t count = corners.size();
    for (size_t index = 0; index < count; ++index) {
        AddRoundCorner(contour, corners[(index + count - 1) % count], corners[index], corners[(index + 1) % count],
                       radii[index % radii.size()]);
    }
    // The repeated first point closes the contour even for Mask::Edges with `closed` off.
    contour.push_back(contour.front());
    return {{contour}};
}

Outline Outline::Arc(Vec2 radii, float from, float to) {
    // Adding 1 avoids a division by zero when both angles are equal; 90 degrees give 46 segments.
    const int segments = 1 + static_cast<int>(std::abs(to - from) / kDegreesPerArcSegment);
    Contour contour;
    for (int segment = 0; segment <= segments; ++segment) {
        contour.push_back(Direction(Engine::Lerp(from, to, static_cast<float>(segment) / segments)) * radii);
    }
    return {{contour}};
}

Outline Outline::Star(int points, float outerRadius, float innerRadius, float cornerRadius) {
    Contour corners;
    for (int corner = 0; corner < points * 2; ++corner) {
        corners.push_back(Direction(180.0f * corner / points) * (corner % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(corners, std::span(&cornerRadius, 1));
}

Outline Outline::Path(std::string_view commands) {
    Outline outline;
    std::istringstream stream{std::string(commands)};
    for (char command = 0; stream >> command;) {
        if (command != 'M' && outline.contours.empty()) throw std::invalid_argument("a path starts with M");
        if (command == 'M') {
            outline.MoveTo(ReadPoint(stream));
        } else if (command == 'L') {
            outline.LineTo(ReadPoint(stream));
        } else if (command == 'Q') {
            // Braces fix the reading order from left to right, which function arguments would not.
            const Vec2 points[] = {ReadPoint(stream), ReadPoint(stream)};
            outline.CurveTo(points[0], points[1]);
        } else if (command == 'C') {
            const Vec2 points[] = {ReadPoint(stream), ReadPoint(stream), ReadPoint(stream)};
            outline.CurveTo(points[0], points[1], points[2]);
        } else if (command == 'Z') {
            // The contour stays the current one, so an L after Z goes on from its first point.
            outline.LineTo(outline.contours.back().front());
        } else {
            throw std::invalid_argument("a path has the commands M, L, Q, C and Z, and blanks between its numbers");
        }
    }
    return outline;
}

void Outline::CurveTo(Vec2 control, Vec2 end) {
    // Raises the curve to a cubic of the same shape: start 0, control 3 and end 6 give the
    // controls 2 and 4.
    CurveTo(glm::mix(contours.back().back(), control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
}

void Outline::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // Copied, because LineTo appends to the same vector and may move its points.
    const Vec2 start = contours.back().back();
    for (int segment = 1; segment <= kCurveSegments; ++segment) {
        const float t = static_cast<float>(segment) / kCurveSegments;
        const float s = 1 - t;
        LineTo(start * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
               end * (t * t * t));
    }
}

Engine::Rect Outline::Bounds() const {
    if (contours.empty() || contours.front().empty()) return {};
    Vec2 min = contours.front().front();
    Vec2 max = min;
    for (const Contour& contour : contours) {
        for (const Vec2 point : contour) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Engine::Rect::FromCorners(min, max);
}

Outline Outline::Transformed(const Transform& transform) const {
    Outline result = *this;
    for (Contour& contour : result.contours) {
        for (Vec2& point : contour) point = Apply(transform, point);
    }
    return result;
}

}  // namespace Content
