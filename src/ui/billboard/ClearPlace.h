/// Where a name plate stands clear of what it would run into on the screen, a short way from where it hangs.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "core/Game.h"
#include "engine/base/Math.h"

namespace Modules::UI {

/// Pixels left between a plate and what it stands clear of.
constexpr float kPlateGap = 4;

/// Pixels by which a new place for a plate must be nearer its own point than any other's, so that it plainly stands by
/// its own.
constexpr float kNearerByAtLeast = 8;

/// Where a plate reads as naming what it hangs over, among others that each hang over something: its middle nearer the
/// point that it hangs from than any other plate's, by `nearerBy` pixels, so that it does not stand over another's.
struct OwnPoint {
    Vec2 own{0};
    std::span<const Vec2> others;
};
bool IsNearestItsOwn(const Rect& plate, const OwnPoint& point, float nearerBy = kNearerByAtLeast);

/// Whether a plate may stand there at all: in full on the screen, and with `point`, nearer its own point.
bool MayStand(const Rect& plate, const Rect& screen, const OwnPoint* point, float nearerBy = kNearerByAtLeast);

/// The shift, in pixels, that takes `plate` onto the screen and clear of every rectangle in its way, by no more than
/// `reach` across and along besides the gap it leaves: the shortest such, a shift across counting double, since it
/// takes the plate from above what it names. A plate right over one of its own size therefore still finds the place
/// beside it. None where no such place lies within reach. Rectangles that share no more than an edge only touch.
///
/// Only the rectangles in the way nearest the plate, at most `placesFrom`, give the places that are looked at, so that
/// a plate in the thick of a crowd costs a bounded number of looks; each place is looked at against all of them. With
/// `point`, only places nearer its own point than any other are looked at, and places between the edges of what is in
/// its way as well, since where its own point stops being the nearest follows none of them.
std::optional<Vec2> ClearShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                               size_t placesFrom = std::numeric_limits<size_t>::max(), const OwnPoint* point = nullptr);
/// One look for a place: the clear place that `ClearShift` finds within `nearer`, else within `reach`, and where
/// neither is and `orLeastCovered` asks it, the one that `LeastCoveredShift` finds within `reach`. The places are found
/// and put in order once for all three.
struct Look {
    std::optional<Vec2> clear;
    std::optional<Vec2> leastCovered;
};
Look LookForAPlace(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 nearer, Vec2 reach,
                   size_t placesFrom, bool orLeastCovered, const OwnPoint* point = nullptr);
/// Where no place within reach is clear, as in the thick of a crowd: of the same places, the one where the least of the
/// plate is covered by what is in its way, the shortest of those as covered; none moves it where none is on the screen
/// (and nearer its own point).
Vec2 LeastCoveredShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                       size_t placesFrom = std::numeric_limits<size_t>::max(), const OwnPoint* point = nullptr);

}  // namespace Modules::UI
