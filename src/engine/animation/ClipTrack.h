/// The keys of one property of one node, and the ways a clip can treat its ends.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Engine {

/// `Once` stops at the end; `Hold` stays there and goes on counting as playing.
NAMED_ENUM(WrapMode, uint8_t, Once, Loop, PingPong, Hold);

NAMED_ENUM(ClipProperty, uint8_t, Position, Rotation, Scale, Active, BlendShape, FieldOfView, Material);

struct ClipTrack {
    /// From the player's node down to the animated one; empty for the player's own.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    /// The name of the blend shape or the material property.
    std::string argument;
    /// Jumps from key to key instead of moving in straight lines.
    bool stepped = false;
    /// In seconds, ascending; at least one.
    std::vector<float> times;
    /// One for each time. Rotations are quaternions as (x, y, z, w); plain numbers use x.
    std::vector<Vec4> values;
    FIELDS(path, property, argument, stepped, times, values)

    /// `cursor` remembers where the last call found its key, which makes playing in order cheap. Start it at 0.
    Vec4 Sample(float time, size_t& cursor) const;
};

// Always within a player's loop over a crowd's thousands of tracks, which the compiler would otherwise call out of for
// each of them.
[[gnu::always_inline]] inline Vec4 ClipTrack::Sample(float time, size_t& cursor) const {
    if (time < times[cursor]) cursor = 0;
    while (cursor + 1 < times.size() && time >= times[cursor + 1]) ++cursor;

    const Vec4& from = values[cursor];
    if (stepped || cursor + 1 == times.size() || time <= times[cursor]) return from;

    Vec4 to = values[cursor + 1];
    if (property == ClipProperty::Rotation && glm::dot(from, to) < 0) to = -to;
    return glm::mix(from, to, (time - times[cursor]) / (times[cursor + 1] - times[cursor]));
}

}  // namespace Engine
