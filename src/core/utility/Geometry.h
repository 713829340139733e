/// Turning a point about another, and points on a curve.
#pragma once

#include "engine/base/Math.h"

namespace Common::Utility {

/// Counter-clockwise, by `angle` degrees.
Engine::Vec2 RotateAround(Engine::Vec2 targetPosition, Engine::Vec2 centerPosition, float angle);

/// `deltaTime` runs from 0 at `start` to 1 at `end`; `center` and `fixpoint` are the control points.
Engine::Vec3 CalculateCubicBezierPoint(float deltaTime, const Engine::Vec3& start, const Engine::Vec3& center,
                                       const Engine::Vec3& fixpoint, const Engine::Vec3& end);

}  // namespace Common::Utility
