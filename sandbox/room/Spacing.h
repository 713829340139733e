/// How the crowd measures the room that it keeps: between walks and spots on the ground, and between name plates as a
/// real player's camera shows them; with the quick looks that tell when the measuring may be left out, because its
/// answer is already known.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Math.h"

namespace Sandbox::Spacing {

using Engine::Vec2;

/// Two name plates cover each other when they show this close across the view and this close up and down, both as
/// shares of their distance ahead. Across, that is when their middles show less than a plate's width apart, 48 pixels
/// on a screen 720 high whose view is 40° high, some 0.049; a quarter more leaves room for a camera a little off where
/// it is taken to stand. The camera looks almost level, so plates of very different depths show at nearly one height:
/// one 10 m ahead and another 13 m ahead are less than a plate's height apart on the screen.
inline constexpr float kPlatesApart = 0.06f;
inline constexpr float kPlatesAbove = 0.035f;
/// How many points of a walk are looked at.
inline constexpr int kWalkSteps = 16;

inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::dot(way, way);
    const float along = length == 0 ? 0 : std::clamp(glm::dot(point - from, way) / length, 0.f, 1.f);
    return glm::distance(point, from + along * way);
}

/// Whether the segments from `a` to `b` and from `c` to `d` cross, each going from one side of the other to the other.
inline bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float abC = cross(b - a, c - a), abD = cross(b - a, d - a);
    const float cdA = cross(d - c, a - c), cdB = cross(d - c, b - c);
    return abC * abD < 0 && cdA * cdB < 0;
}

inline float SegmentsDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (Cross(a, b, c, d)) return 0;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

/// A box on the ground round a segment, from its least corner to its greatest.
struct Box {
    Box(Vec2 from, Vec2 to) : least(glm::min(from, to)), greatest(glm::max(from, to)) {}

    /// Whether distances to what lies in the box are worked out to well within a centimetre: it lies on the ground
    /// near the square, where a float's rounding is a fraction of a millimetre.
    bool IsNearTheSquare() const {
        constexpr float kFarthest = 1000;
        return least.x >= -kFarthest && least.y >= -kFarthest && greatest.x <= kFarthest && greatest.y <= kFarthest;
    }
    /// Whether everything in the box lies more than `space` off everything in `other` along one of the axes, by more
    /// than the rounding of any distance worked out between them; both lying near the square.
    bool IsApart(const Box& other, float space) const {
        const float apart = space + kRounding;
        return other.least.x - greatest.x > apart || least.x - other.greatest.x > apart ||
               other.least.y - greatest.y > apart || least.y - other.greatest.y > apart;
    }

    static constexpr float kRounding = 0.01f;

    Vec2 least;
    Vec2 greatest;
};

/// Where a name plate shows to a real player's camera, as shares of its distance ahead: across the view, and below the
/// camera's eye. A plate behind the camera shows nowhere, and one beside it shows far off the screen's edge.
struct PlateInView {
    bool isAhead = false;
    float across = 0;
    float below = 0;
};

/// Whether two name plates cover each other, as one camera sees them.
inline bool Cover(const PlateInView& one, const PlateInView& other) {
    return one.isAhead && other.isAhead && std::abs(one.across - other.across) < kPlatesApart &&
           std::abs(one.below - other.below) < kPlatesAbove;
}

/// Where the name plate of somebody on a walk shows to one real player's camera, at each point looked at, and how far
/// to either side it shows across the view while it is ahead of the camera.
struct WalkInView {
    explicit WalkInView(const std::array<PlateInView, kWalkSteps>& plates) : steps(plates) {
        for (const PlateInView& plate : steps) {
            if (!plate.isAhead) continue;
            leftmost = isEverAhead ? std::min(leftmost, plate.across) : plate.across;
            rightmost = isEverAhead ? std::max(rightmost, plate.across) : plate.across;
            isEverAhead = true;
        }
    }

    /// Whether the plate on the walk may cover `other` at any of its points. A plate that shows at least the margin off
    /// to one side of all of them covers none: the difference worked out from one point is never smaller than that from
    /// the nearest, since rounding keeps the order of what it rounds.
    bool MayCover(const PlateInView& other) const {
        return isEverAhead && other.isAhead && !(other.across - rightmost >= kPlatesApart) &&
               !(leftmost - other.across >= kPlatesApart);
    }

    std::array<PlateInView, kWalkSteps> steps;
    bool isEverAhead = false;
    float leftmost = 0;
    float rightmost = 0;
};

}  // namespace Sandbox::Spacing
