/*
 * Measures a polyline with a running table of distances from its first point, and finds a point by
 * searching that table and interpolating within the segment. The table is built at the first
 * lookup and again when the number of points differs from its own, so a point moved in place keeps
 * its old distance.
 */
#include "dance/track/LinePointData.h"

#include "engine/base/Log.h"

namespace Modules {

float LinePointData::GetLength() {
    if (m_distances.size() != PointList.size()) SetDistances();
    return m_distances.at(PointList.size() - 1);
}

Vec2 LinePointData::GetPoint(int& index, float distance) {
    SetDistanceIndex(index, distance);
    const int next = index--;
    const float share = InverseLerp(m_distances.at(index), m_distances.at(next), distance);
    return Lerp(PointList[index], PointList[next], share);
}

Vec2 LinePointData::GetPoint(float distance) {
    int index = 0;
    return GetPoint(index, distance);
}

Vec2 LinePointData::GetPoint01(int& index, float fraction) {
    return GetPoint(index, Clamp01(fraction) * GetLength());
}

Vec2 LinePointData::GetPoint01(float fraction) {
    int index = 0;
    return GetPoint01(index, fraction);
}

void LinePointData::ResetPoint(int splitDistance) {
    // Whole steps only: a length of 100 split by 8 gives 13 points, at 0 to 96, and the last 4
    // units are dropped.
    std::vector<Vec2> resampled(static_cast<int>(GetLength() / splitDistance) + 1);
    for (int i = 0; i < std::ssize(resampled); ++i) resampled[i] = GetPoint(static_cast<float>(i * splitDistance));
    PointList = std::move(resampled);
    SetDistances();
}

void LinePointData::SetPoints(std::vector<Vec2>& list, int endIndex, Vec2 offsetPos) const {
    const int size = static_cast<int>(list.size());
    if (PointCount() < size) return Log::Error("LinePointData.GetPointValue Error: ref List.count > PointList.count");

    // With 5 places and 20 points, an `endIndex` of 9 copies points 5 to 9; an `endIndex` of 2
    // would start at -2 and is held at 0.
    const int first = std::max(0, std::min(endIndex + 1, PointCount()) - size);
    for (int i = 0; i < size; ++i) list[i] = PointList[first + i] + offsetPos;
}

void LinePointData::SetDistances() {
    m_distances.assign(PointList.size(), 0);
    for (int i = 1; i < PointCount(); ++i) {
        m_distances[i] = m_distances[i - 1] + glm::distance(PointList[i - 1], PointList[i]);
    }
}

void LinePointData::SetDistanceIndex(int& index, float distance) {
    if (m_distances.size() != PointList.size()) SetDistances();
    // `index` is only an output: the search starts at the second point whatever it held.
    index = std::min(1, PointCount() - 1);
    while (index < PointCount() - 1 && distance > m_distances[index]) ++index;
}

}  // namespace Modules
