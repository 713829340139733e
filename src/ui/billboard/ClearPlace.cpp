#include "ui/billboard/ClearPlace.h"

#include <algorithm>
#include <vector>

#include "ui/billboard/InterfaceCover.h"

namespace Modules::UI {
namespace {

/// A shift across costs this many times one along.
constexpr float kAcrossWeight = 2;

Rect Shifted(const Rect& rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

bool Inside(const Rect& rect, const Rect& screen) {
    return rect.x >= screen.x && rect.y >= screen.y && rect.Max().x <= screen.Max().x && rect.Max().y <= screen.Max().y;
}

/// The nearest of the rectangles in the way, at most `most`, by the distance between their middles and the plate's.
std::span<const Rect> Nearest(const Rect& plate, std::span<const Rect> inTheWay, size_t most, std::vector<Rect>& into) {
    if (inTheWay.size() <= most) return inTheWay;
    into.assign(inTheWay.begin(), inTheWay.end());
    const auto apart = [&plate](const Rect& other) { return glm::distance(other.Center(), plate.Center()); };
    std::ranges::nth_element(into, into.begin() + std::ptrdiff_t(most), std::less{}, apart);
    into.resize(most);
    return into;
}

/// Along one axis: staying, and each shift that brings the plate's edge just past an edge of what is in its way or just
/// inside the screen's.
void Candidates(float low, float high, std::span<const Rect> inTheWay, int axis, const Rect& screen, float reach,
                std::vector<float>& into) {
    into.assign({0, screen.Min()[axis] - low, screen.Max()[axis] - high});
    for (const Rect& other : inTheWay) {
        into.push_back(other.Max()[axis] + kPlateGap - low);
        into.push_back(other.Min()[axis] - kPlateGap - high);
    }
    std::erase_if(into, [reach](float shift) { return std::abs(shift) > reach + kPlateGap; });
}

/// Among plates that each hang over someone, the line past which a place stands nearer its own point than another's
/// follows no edge of what is in the way: places between the edges are looked at too, this share of the plate's size
/// apart, as far as this many of its sizes.
constexpr float kBetweenTheEdges = 0.25f;
constexpr float kSizesBetweenTheEdges = 3;

void Between(float size, float reach, std::vector<float>& into) {
    const float step = kBetweenTheEdges * size;
    const float farthest = std::min(reach + kPlateGap, kSizesBetweenTheEdges * size);
    for (float shift = step; step > 0 && shift <= farthest; shift += step) {
        into.push_back(shift);
        into.push_back(-shift);
    }
}

/// A shift, with its place among those found, which breaks a tie of costs as it was found.
struct Shift {
    float cost = 0;
    size_t found = 0;
    Vec2 shift{0};
    /// Between the edges, where nothing leaves it the gap: it is looked at with the gap round it.
    bool isBetweenTheEdges = false;
};

float Covered(const Rect& plate, std::span<const Rect> inTheWay) {
    float covered = 0;
    for (const Rect& other : inTheWay) {
        if (!ShareMoreThanAnEdge(plate, other)) continue;
        const Vec2 shared = glm::min(plate.Max(), other.Max()) - glm::max(plate.Min(), other.Min());
        covered += shared.x * shared.y;
    }
    return covered;
}

// Plates are laid anew in the frames of a round, which allocate nothing once they run: the lists keep their memory from
// one plate to the next.
std::span<const Shift> Shifts(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                              size_t placesFrom, bool isBetweenTheEdges) {
    thread_local std::vector<Rect> nearest;
    thread_local std::vector<float> across;
    thread_local std::vector<float> along;
    thread_local std::vector<Shift> shifts;
    const std::span<const Rect> nearer = Nearest(plate, inTheWay, placesFrom, nearest);
    Candidates(plate.x, plate.Max().x, nearer, 0, screen, reach.x, across);
    Candidates(plate.y, plate.Max().y, nearer, 1, screen, reach.y, along);
    const size_t edgesAcross = across.size();
    const size_t edgesAlong = along.size();
    if (isBetweenTheEdges) {
        Between(plate.width, reach.x, across);
        Between(plate.height, reach.y, along);
    }
    shifts.clear();
    for (size_t i = 0; i < across.size(); ++i) {
        for (size_t j = 0; j < along.size(); ++j) {
            const Vec2 shift(across[i], along[j]);
            shifts.push_back({kAcrossWeight * kAcrossWeight * shift.x * shift.x + shift.y * shift.y, shifts.size(),
                              shift, i >= edgesAcross || j >= edgesAlong});
        }
    }
    // Mostly the first, where it hangs, is clear.
    std::ranges::sort(shifts, [](const Shift& one, const Shift& other) {
        return one.cost < other.cost || (one.cost == other.cost && one.found < other.found);
    });
    return shifts;
}

bool IsClear(const Rect& plate, const Shift& one, std::span<const Rect> inTheWay, const Rect& screen,
             const OwnPoint* point) {
    const Rect moved = Shifted(plate, one.shift);
    const Rect apart = one.isBetweenTheEdges ? Rect{moved.x - kPlateGap, moved.y - kPlateGap,
                                                    moved.width + 2 * kPlateGap, moved.height + 2 * kPlateGap}
                                             : moved;
    return MayStand(moved, screen, point) &&
           std::ranges::none_of(inTheWay, [&apart](const Rect& other) { return ShareMoreThanAnEdge(apart, other); });
}

/// The cheapest clear within `nearer`, else the cheapest clear of all.
std::optional<Vec2> Clear(std::span<const Shift> shifts, const Rect& plate, std::span<const Rect> inTheWay,
                          const Rect& screen, Vec2 nearer, const OwnPoint* point) {
    std::optional<Vec2> farther;
    for (const Shift& one : shifts) {
        const bool isNear = glm::all(glm::lessThanEqual(glm::abs(one.shift), nearer + kPlateGap));
        // Once one farther is clear, only a nearer one, cheaper or not, takes its place.
        if ((farther && !isNear) || !IsClear(plate, one, inTheWay, screen, point)) continue;
        if (isNear) return one.shift;
        farther = one.shift;
    }
    return farther;
}

Vec2 LeastCovered(std::span<const Shift> shifts, const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen,
                  const OwnPoint* point) {
    Vec2 least(0);
    float leastCovered = std::numeric_limits<float>::max();
    for (const auto& [cost, found, shift, isBetweenTheEdges] : shifts) {
        const Rect moved = Shifted(plate, shift);
        if (!MayStand(moved, screen, point)) continue;
        // Taken in order of cost, so that of two as covered the shorter stays.
        if (const float covered = Covered(moved, inTheWay); covered < leastCovered) {
            least = shift;
            leastCovered = covered;
        }
    }
    return least;
}

}  // namespace

bool MayStand(const Rect& plate, const Rect& screen, const OwnPoint* point, float nearerBy) {
    return Inside(plate, screen) && (!point || IsNearestItsOwn(plate, *point, nearerBy));
}

bool IsNearestItsOwn(const Rect& plate, const OwnPoint& point, float nearerBy) {
    const float fromOwn = glm::distance(plate.Center(), point.own);
    return std::ranges::none_of(point.others,
                                [&](Vec2 other) { return glm::distance(plate.Center(), other) < fromOwn + nearerBy; });
}

Look LookForAPlace(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 nearer, Vec2 reach,
                   size_t placesFrom, bool orLeastCovered, const OwnPoint* point) {
    const std::span<const Shift> shifts = Shifts(plate, inTheWay, screen, reach, placesFrom, point != nullptr);
    Look look{.clear = Clear(shifts, plate, inTheWay, screen, nearer, point)};
    if (!look.clear && orLeastCovered) look.leastCovered = LeastCovered(shifts, plate, inTheWay, screen, point);
    return look;
}

std::optional<Vec2> ClearShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                               size_t placesFrom, const OwnPoint* point) {
    return LookForAPlace(plate, inTheWay, screen, reach, reach, placesFrom, false, point).clear;
}

Vec2 LeastCoveredShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                       size_t placesFrom, const OwnPoint* point) {
    return LeastCovered(Shifts(plate, inTheWay, screen, reach, placesFrom, point != nullptr), plate, inTheWay, screen,
                        point);
}

}  // namespace Modules::UI
