/*
 * Works out angles, steps, rotations and colour conversions for the header's declarations.
 * Degenerate input gets a defined result instead of a division by zero: the helpers for unit
 * vectors return zero, and the rotation builders turn that zero into the identity.
 */
#include "engine/base/Math.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr float kTooShort = 1e-5f;

uint32_t ToByte(float channel) {
    // Rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128. A NaN fails the comparison and becomes 0.
    return channel > 0 ? static_cast<uint32_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

template <class Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > kTooShort ? vector / length : Vector(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can make a tiny negative value wrap to `length` itself, which becomes 0 here.
    // Ordinarily -30 over 360 gives -30 + 360 = 330.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero keeps a negative `maxStep` from dividing by a zero distance.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kLockedCosine = 1e-4f;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosPitch = std::hypot(m[2].x, m[2].z);

    // Column 2 is the rotated forward axis: its y is minus the sine of the pitch, its x and z give
    // the turn. `cosPitch` is never negative, so the pitch stays within -90..90 before wrapping.
    Vec3 radians{std::atan2(-m[2].y, cosPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, turning and rolling are the same motion: call all of it turning.
    if (cosPitch < kLockedCosine) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another reference is needed. For a forward of (0,
    // 1, 0) it is (0, 0, -1), and for (0, -1, 0) it is (0, 0, 1); both give x = (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.5f ? kUp : -z.y * kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::FromText(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 6) value = value << 8 | 0xFF;
    return FromBytes(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

uint32_t Color::ToBytes() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

}  // namespace Engine
