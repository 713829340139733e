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

/// Where a time falls among a track's keys: the key at or before it, and how far on to the next the time is, unless it
/// is at the key or past the last.
struct KeySpot {
    size_t key = 0;
    bool atKey = true;
    float share = 0;
};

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
    [[gnu::always_inline]] Vec4 Sample(float time, size_t& cursor) const { return SampleAt(Locate(time, cursor)); }
    /// The spot of `Sample`, which is the same for tracks of the same times.
    KeySpot Locate(float time, size_t& cursor) const;
    Vec4 SampleAt(const KeySpot& spot) const;
};

// Always within a player's loop over a crowd's thousands of tracks, which the compiler would otherwise call out of for
// each of them.
[[gnu::always_inline]] inline KeySpot ClipTrack::Locate(float time, size_t& cursor) const {
    if (time < times[cursor]) cursor = 0;
    while (cursor + 1 < times.size() && time >= times[cursor + 1]) ++cursor;
    if (cursor + 1 == times.size() || time <= times[cursor]) return {.key = cursor};
    return {.key = cursor, .atKey = false, .share = (time - times[cursor]) / (times[cursor + 1] - times[cursor])};
}

[[gnu::always_inline]] inline Vec4 ClipTrack::SampleAt(const KeySpot& spot) const {
    const Vec4& from = values[spot.key];
    if (stepped || spot.atKey) return from;

    Vec4 to = values[spot.key + 1];
    if (property == ClipProperty::Rotation && glm::dot(from, to) < 0) to = -to;
    return glm::mix(from, to, spot.share);
}

}  // namespace Engine
