/*
 * Turns a point about a centre and evaluates a cubic Bézier curve, without any state.
 */
#include "core/utility/Geometry.h"

namespace Common::Utility {

using Engine::Vec2;
using Engine::Vec3;

// Rotates the offset from the centre, then adds the centre back: (2, 1) about (1, 1) by 90 degrees
// gives (1, 2), up to rounding.
Vec2 RotateAround(Vec2 targetPosition, Vec2 centerPosition, float angle) {
    const Vec2 away = targetPosition - centerPosition;
    const float cosine = std::cos(glm::radians(angle));
    const float sine = std::sin(glm::radians(angle));
    return centerPosition + Vec2(away.x * cosine - away.y * sine, away.x * sine + away.y * cosine);
}

Vec3 CalculateCubicBezierPoint(float deltaTime, const Vec3& start, const Vec3& center, const Vec3& fixpoint,
                               const Vec3& end) {
    const float t = deltaTime;
    const float rest = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. Values of t outside 0 to 1
    // are not clamped.
    return rest * rest * rest * start + 3 * rest * rest * t * center + 3 * rest * t * t * fixpoint + t * t * t * end;
}

}  // namespace Common::Utility
