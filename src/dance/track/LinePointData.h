/// A polyline whose points can be looked up by their distance along it.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/base/Math.h"

namespace Modules {

/// Its length needs one point, and every lookup two.
class LinePointData {
public:
    LinePointData() = default;
    explicit LinePointData(std::vector<Vec2> points) : PointList(std::move(points)) {}

    int PointCount() const { return static_cast<int>(PointList.size()); }
    float GetLength();

    /// Distances beyond either end give that end. `index` becomes the first point of the segment that was found.
    Vec2 GetPoint(int& index, float distance);
    Vec2 GetPoint(float distance);
    /// The same by a share of the length.
    Vec2 GetPoint01(int& index, float fraction);
    Vec2 GetPoint01(float fraction);

    /// Keeps the first point and one every `splitDistance` after it.
    void ResetPoint(int splitDistance);
    /// Fills `list`, at its present size, with the points that lead up to `endIndex`, or else with the first ones.
    void SetPoints(std::vector<Vec2>& list, int endIndex, Vec2 offsetPos) const;

    std::vector<Vec2> PointList;

private:
    void SetDistances();
    /// Finds the last point of the segment that holds `distance`.
    void SetDistanceIndex(int& index, float distance);

    std::vector<float> m_distances;
};

}  // namespace Modules
