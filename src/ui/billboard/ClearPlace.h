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

/// The shift, in pixels, that takes `plate` onto the screen and clear of every rectangle in its way, by no more than
/// `reach` across and along besides the gap it leaves: the shortest such, a shift across counting double, since it
/// takes the plate from above what it names. A plate right over one of its own size therefore still finds the place
/// beside it. None where no such place lies within reach. Rectangles that share no more than an edge only touch.
///
/// Only the rectangles in the way nearest the plate, at most `placesFrom`, give the places that are looked at, so that
/// a plate in the thick of a crowd costs a bounded number of looks; each place is looked at against all of them.
std::optional<Vec2> ClearShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                               size_t placesFrom = std::numeric_limits<size_t>::max());
/// One look for a place: the clear place that `ClearShift` finds within `nearer`, else within `reach`, and where
/// neither is and `orLeastCovered` asks it, the one that `LeastCoveredShift` finds within `reach`. The places are found
/// and put in order once for all three.
struct Look {
    std::optional<Vec2> clear;
    std::optional<Vec2> leastCovered;
};
Look LookForAPlace(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 nearer, Vec2 reach,
                   size_t placesFrom, bool orLeastCovered);
/// Where no place within reach is clear, as in the thick of a crowd: of the same places, the one where the least of the
/// plate is covered by what is in its way, the shortest of those as covered.
Vec2 LeastCoveredShift(const Rect& plate, std::span<const Rect> inTheWay, const Rect& screen, Vec2 reach,
                       size_t placesFrom = std::numeric_limits<size_t>::max());

}  // namespace Modules::UI
