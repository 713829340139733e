/// Vectors, rotations, colours and rectangles. Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolates with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(const Vec3& degrees);
/// The angles that `FromEuler` takes, each in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that points z along `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color kWhite, kBlack, kGrey, kClear;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromText(std::string_view text);

    /// "RRGGBB".
    std::string ToHex() const;
    /// Red in the lowest byte, as textures and vertices store it.
    uint32_t ToBytes() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};

/// A rectangle from its smallest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
