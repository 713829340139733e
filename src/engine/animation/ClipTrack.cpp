/*
 * Finds a track's value by walking the caller's cursor to the key at or before the time and mixing
 * on towards the next.
 */
#include "engine/animation/ClipTrack.h"

namespace Engine {

Vec4 ClipTrack::Sample(float time, size_t& cursor) const {
    if (time < times[cursor]) cursor = 0;
    while (cursor + 1 < times.size() && time >= times[cursor + 1]) ++cursor;

    const Vec4& from = values[cursor];
    if (stepped || cursor + 1 == times.size() || time <= times[cursor]) return from;

    Vec4 to = values[cursor + 1];
    // Flipping the sign keeps the rotation but takes the shorter way to it.
    if (property == ClipProperty::Rotation && glm::dot(from, to) < 0) to = -to;
    return glm::mix(from, to, (time - times[cursor]) / (times[cursor + 1] - times[cursor]));
}

}  // namespace Engine
