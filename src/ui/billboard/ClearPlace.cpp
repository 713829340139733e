#include "ui/billboard/ClearPlace.h"

#include <algorithm>
#include <bit>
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

/// Shifts and rectangles that a busy screen gives a plate to look at.
constexpr size_t kRoomForShifts = 64;
constexpr size_t kRoomForRects = 1024;

/// A rectangle in the way, and how far its middle lies from the plate's.
struct Apart {
    float distance = 0;
    Rect rect;
};

/// The nearest of the rectangles in the way, at most `most`, by the distance between their middles and the plate's. Each
/// distance is worked out once, where the choice asked for two at each of its comparisons; it compares them as it did,
/// and so chooses as it did.
std::span<const Rect> Nearest(const Rect& plate, std::span<const Rect> inTheWay, size_t most, std::vector<Rect>& into) {
    if (inTheWay.size() <= most) return inTheWay;
    thread_local std::vector<Apart> byDistance = [] {
        std::vector<Apart> room;
        room.reserve(kRoomForRects);
        return room;
    }();
    byDistance.clear();
    for (const Rect& other : inTheWay) byDistance.push_back({glm::distance(other.Center(), plate.Center()), other});
    std::ranges::nth_element(byDistance, byDistance.begin() + std::ptrdiff_t(most), std::less{}, &Apart::distance);
    into.clear();
    for (const Apart& nearest : std::span(byDistance).first(most)) into.push_back(nearest.rect);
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

/// Which of the rectangles in the way, from `lows` to `highs` along an axis, a plate from `from` to `to` shares more than
/// an edge with there, a bit for each: a word of them is put together at a time, where each rectangle's bit was added
/// to the words in memory one by one, which a look in the thick of a crowd does for some thousand of them.
void MeetsOn(float from, float to, std::span<const float> lows, std::span<const float> highs, uint64_t* words) {
    for (size_t first = 0; first < lows.size(); first += 64) {
        const size_t end = std::min(lows.size(), first + 64);
        uint64_t word = 0;
        for (size_t k = first; k < end; ++k) {
            word |= uint64_t(std::min(to, highs[k]) - std::max(from, lows[k]) > kTouching) << (k - first);
        }
        *words++ = word;
    }
}

/// The places looked at: each shift across with each along. Whether a plate so shifted meets a rectangle in its way, or
/// lies within the screen, is a matter of each axis on its own, so each shift along one axis is measured once against
/// everything in the way, and a place is looked at by putting its two shifts together: a plate in the thick of a crowd
/// looks at some two hundred places against some tens of rectangles.
class Places {
public:
    Places(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach, size_t placesFrom,
           bool isBetweenTheEdges);

    /// The cheapest place clear within `nearer`, else the cheapest clear of all; of two as cheap, the one found first.
    std::optional<Vec2> Clear(Vec2 nearer, const OwnPoint* point) const;
    /// Of the places where it may stand, the one where the least of it is covered, then the cheapest, then the one
    /// found first; none moves it where it may stand nowhere.
    Vec2 LeastCovered(const OwnPoint* point) const;

private:
    /// Along one axis: where the plate lies, each shift, whether the plate so shifted lies within the screen, where
    /// each rectangle in the way lies, and which of them the plate so shifted meets on that axis, as it is and with the
    /// gap round it. Its lists have room from the start for a busy screen, so that a round's frames, which lay plates
    /// anew, allocate nothing as its crowd of rectangles changes.
    struct Axis {
        Axis();
        float low = 0;
        float size = 0;
        std::vector<float> shifts;
        size_t edges = 0;
        std::vector<char> inside;
        std::vector<float> lows;
        std::vector<float> highs;
        std::vector<uint64_t> meets;
        std::vector<uint64_t> meetsApart;
        /// For each shift, its share of a place's cost, and whether it lies near.
        std::vector<float> costs;
        std::vector<char> isNear;
        /// How far the plate, shifted so, shares the axis with the rectangle.
        float Shared(size_t shift, size_t rect) const {
            const float from = low + shifts[shift];
            return std::min(from + size, highs[rect]) - std::max(from, lows[rect]);
        }
    };
    void Measure(Axis& axis, float low, float size, int axisIndex, float screenLow, float screenHigh) const;
    static float CostOf(Vec2 shift) { return kAcrossWeight * kAcrossWeight * shift.x * shift.x + shift.y * shift.y; }
    bool IsBetween(size_t i, size_t j) const { return i >= m_across.edges || j >= m_along.edges; }
    bool Meets(size_t i, size_t j) const;
    Rect Moved(Vec2 shift) const { return Shifted(m_plate, shift); }

    Rect m_plate;
    std::span<const Rect> m_inTheWay;
    size_t m_words = 0;
    /// Only places between the edges are looked at with the gap round them.
    bool m_isBetweenTheEdges = false;
    // Plates are laid anew in the frames of a round, which allocate nothing once they run: the lists keep their memory
    // from one plate to the next.
    static thread_local Axis m_across;
    static thread_local Axis m_along;
};

thread_local Places::Axis Places::m_across;
thread_local Places::Axis Places::m_along;

Places::Axis::Axis() {
    shifts.reserve(kRoomForShifts);
    inside.reserve(kRoomForShifts);
    lows.reserve(kRoomForRects);
    highs.reserve(kRoomForRects);
    meets.reserve(kRoomForShifts * kRoomForRects / 64);
    meetsApart.reserve(kRoomForShifts * kRoomForRects / 64);
    costs.reserve(kRoomForShifts);
    isNear.reserve(kRoomForShifts);
}

Places::Places(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach, size_t placesFrom,
               bool isBetweenTheEdges)
    : m_plate(plate),
      m_inTheWay(inTheWay),
      m_words((inTheWay.size() + 63) / 64),
      m_isBetweenTheEdges(isBetweenTheEdges) {
    thread_local std::vector<Rect> nearest;
    const std::span<const Rect> nearer = Nearest(plate, inTheWay, placesFrom, nearest);
    Candidates(plate.x, plate.Max().x, nearer, 0, screen, reach.x, m_across.shifts);
    Candidates(plate.y, plate.Max().y, nearer, 1, screen, reach.y, m_along.shifts);
    m_across.edges = m_across.shifts.size();
    m_along.edges = m_along.shifts.size();
    if (isBetweenTheEdges) {
        Between(plate.width, reach.x, m_across.shifts);
        Between(plate.height, reach.y, m_along.shifts);
    }
    Measure(m_across, plate.x, plate.width, 0, screen.x, screen.Max().x);
    Measure(m_along, plate.y, plate.height, 1, screen.y, screen.Max().y);
}

// As a rectangle shares more than an edge with another, and as a plate lies inside the screen, one axis at a time.
void Places::Measure(Axis& axis, float low, float size, int axisIndex, float screenLow, float screenHigh) const {
    const size_t count = axis.shifts.size();
    const size_t rects = m_inTheWay.size();
    axis.low = low;
    axis.size = size;
    axis.lows.resize(rects);
    axis.highs.resize(rects);
    for (size_t k = 0; k < rects; ++k) {
        axis.lows[k] = m_inTheWay[k].Min()[axisIndex];
        axis.highs[k] = m_inTheWay[k].Max()[axisIndex];
    }
    axis.inside.assign(count, 0);
    axis.meets.assign(count * m_words, 0);
    axis.meetsApart.assign(m_isBetweenTheEdges ? count * m_words : 0, 0);
    for (size_t i = 0; i < count; ++i) {
        const float from = low + axis.shifts[i];
        const float to = from + size;
        axis.inside[i] = from >= screenLow && to <= screenHigh;
        MeetsOn(from, to, axis.lows, axis.highs, axis.meets.data() + i * m_words);
        if (!m_isBetweenTheEdges) continue;
        const float fromApart = from - kPlateGap;
        const float toApart = fromApart + (size + 2 * kPlateGap);
        MeetsOn(fromApart, toApart, axis.lows, axis.highs, axis.meetsApart.data() + i * m_words);
    }
}

bool Places::Meets(size_t i, size_t j) const {
    const bool isApart = IsBetween(i, j);
    const uint64_t* across = (isApart ? m_across.meetsApart : m_across.meets).data() + i * m_words;
    const uint64_t* along = (isApart ? m_along.meetsApart : m_along.meets).data() + j * m_words;
    for (size_t word = 0; word < m_words; ++word) {
        if (across[word] & along[word]) return true;
    }
    return false;
}

std::optional<Vec2> Places::Clear(Vec2 nearer, const OwnPoint* point) const {
    // By cost, then by the order in which they were found: across, and along within each across.
    struct Best {
        float cost = std::numeric_limits<float>::infinity();
        Vec2 shift{0};
        bool isFound = false;
    } near, any;
    // Each shift's share of the cost, and whether it is near, worked out once for each shift along rather than for
    // each place: the same sums, so the same choice.
    const Vec2 nearest = nearer + kPlateGap;
    m_along.costs.clear();
    m_along.isNear.clear();
    for (const float y : m_along.shifts) {
        m_along.costs.push_back(y * y);
        m_along.isNear.push_back(std::abs(y) <= nearest.y);
    }
    const Axis& along = m_along;
    for (size_t i = 0; i < m_across.shifts.size(); ++i) {
        if (!m_across.inside[i]) continue;
        const float x = m_across.shifts[i];
        const float costAcross = kAcrossWeight * kAcrossWeight * x * x;
        const bool isNearAcross = std::abs(x) <= nearest.x;
        for (size_t j = 0; j < along.shifts.size(); ++j) {
            if (!along.inside[j]) continue;
            const float cost = costAcross + along.costs[j];
            const bool isNear = isNearAcross && along.isNear[j];
            const bool isCheaper = cost < any.cost || !any.isFound;
            const bool isCheaperNear = isNear && (cost < near.cost || !near.isFound);
            if (!isCheaper && !isCheaperNear) continue;
            const Vec2 shift(x, along.shifts[j]);
            if (Meets(i, j) || (point && !IsNearestItsOwn(Moved(shift), *point))) continue;
            if (isCheaper) any = {cost, shift, true};
            if (isCheaperNear) near = {cost, shift, true};
        }
    }
    if (near.isFound) return near.shift;
    if (any.isFound) return any.shift;
    return std::nullopt;
}

Vec2 Places::LeastCovered(const OwnPoint* point) const {
    Vec2 least(0);
    float leastCovered = std::numeric_limits<float>::max();
    float leastCost = 0;
    for (size_t i = 0; i < m_across.shifts.size(); ++i) {
        if (!m_across.inside[i]) continue;
        const uint64_t* meetsAcross = m_across.meets.data() + i * m_words;
        for (size_t j = 0; j < m_along.shifts.size(); ++j) {
            if (!m_along.inside[j]) continue;
            const Vec2 shift(m_across.shifts[i], m_along.shifts[j]);
            if (point && !IsNearestItsOwn(Moved(shift), *point)) continue;
            const uint64_t* meetsAlong = m_along.meets.data() + j * m_words;
            // Over what it meets, in the order in which it lies in the way.
            float covered = 0;
            for (size_t word = 0; word < m_words; ++word) {
                for (uint64_t meets = meetsAcross[word] & meetsAlong[word]; meets != 0; meets &= meets - 1) {
                    const size_t k = word * 64 + static_cast<size_t>(std::countr_zero(meets));
                    covered += m_across.Shared(i, k) * m_along.Shared(j, k);
                }
            }
            const float cost = CostOf(shift);
            if (covered < leastCovered || (covered == leastCovered && cost < leastCost)) {
                least = shift;
                leastCovered = covered;
                leastCost = cost;
            }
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
    const Places places(plate, inTheWay, screen, reach, placesFrom, point != nullptr);
    Look look{.clear = places.Clear(nearer, point)};
    if (!look.clear && orLeastCovered) look.leastCovered = places.LeastCovered(point);
    return look;
}

std::optional<Vec2> ClearShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                               size_t placesFrom, const OwnPoint* point) {
    return LookForAPlace(plate, inTheWay, screen, reach, reach, placesFrom, false, point).clear;
}

Vec2 LeastCoveredShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                       size_t placesFrom, const OwnPoint* point) {
    return Places(plate, inTheWay, screen, reach, placesFrom, point != nullptr).LeastCovered(point);
}

}  // namespace Modules::UI
