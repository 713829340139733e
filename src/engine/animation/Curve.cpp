/*
 * Evaluates a curve as cubic segments, each shaped by the tangents of the two keys around the
 * time, and can derive those tangents from the slopes between neighbouring keys.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Linear() {
    return {{{0, 0, 0, 1}, {1, 1, 1, 0}}};
}

Curve Curve::EaseInOut() {
    return {{{0, 0, 0, 0}, {1, 1, 0, 0}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The key found is strictly later than the time, so the span is above zero even where two keys
    // share a time.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    // For `Linear` at 0.25, eased is 0.15625 and bulge 0.09375, which add up to 0.25.
    const float bulge = span * t * rest * (from.outTangent * rest - next->inTangent * t);
    return std::lerp(from.value, next->value, eased) + bulge;
}

void Curve::SmoothTangents() {
    for (size_t i = 0; i < keys.size(); ++i) {
        // A missing neighbour counts as slope 0, which levels the ends. Slopes of 1 and 3 give
        // 1.5; opposite signs give 0.
        const float before = i > 0 ? SlopeBetween(keys[i - 1], keys[i]) : 0;
        const float after = i + 1 < keys.size() ? SlopeBetween(keys[i], keys[i + 1]) : 0;
        // The harmonic mean is never more than twice the gentler slope, which keeps each segment monotonic.
        const float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
}

}  // namespace Engine
