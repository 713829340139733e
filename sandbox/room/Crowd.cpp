#include "sandbox/room/Crowd.h"

#include <cmath>

namespace Sandbox {
namespace {

// In metres.
// The ring of the square between the arrivals and the fountain.
constexpr float kInnerRadius = 3;
constexpr float kOuterRadius = 6;
/// Kept round a real player, and off their path.
constexpr float kPersonalSpace = 1.8f;
/// Kept between two simulated players, standing or walking.
constexpr float kPassingSpace = 1.2f;
/// The strip behind a real player where the camera looks over them.
constexpr float kCameraReach = 11;
constexpr float kViewAhead = 2.5f;
constexpr float kViewHalfWidth = 2.5f;
/// Kept round where the camera stands behind a real player, where anybody would fill the screen.
constexpr float kCameraDistance = 8;
constexpr float kCameraRoom = 4;
/// Slower than the avatars walk, so that a walk counts for a little longer than it lasts.
constexpr float kWalkingSpeed = 1.5f;

constexpr int kTries = 24;

Vec2 Ground(const Vec3& point) {
    return {point.x, point.z};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::dot(way, way);
    const float along = length == 0 ? 0 : std::clamp(glm::dot(point - from, way) / length, 0.f, 1.f);
    return glm::distance(point, from + along * way);
}

float SegmentsDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float abC = cross(b - a, c - a), abD = cross(b - a, d - a);
    const float cdA = cross(d - c, a - c), cdB = cross(d - c, b - c);
    if (abC * abD < 0 && cdA * cdB < 0) return 0;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

/// The way that the clients' camera looks across the square, about the vertical axis in degrees, until the player
/// turns it.
constexpr float kCameraYaw = 300;

/// Whether `point` lies in the strip that runs `ahead` of a real player along `yaw` and back to where a camera behind
/// them would stand.
bool IsInStrip(const PlayerPosition& player, float yaw, Vec2 point) {
    const Vec2 forward(std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw)));
    const Vec2 from = point - Ground(player.Point());
    const float ahead = glm::dot(from, forward);
    const float aside = forward.y * from.x - forward.x * from.y;
    const bool byTheCamera = glm::distance(from, -kCameraDistance * forward) < kCameraRoom;
    return byTheCamera || (ahead > -kCameraReach && ahead < kViewAhead && std::abs(aside) < kViewHalfWidth);
}

/// Whether `point` stands between a real player and the camera: the camera as the client places it, or behind them
/// the way that they face.
bool IsBeforeTheCamera(const PlayerPosition& player, Vec2 point) {
    return IsInStrip(player, kCameraYaw, point) || IsInStrip(player, player.m_fAngle, point);
}

/// Whether a walk goes into the view, or ends in it. One that sets off in it may leave it.
bool CrossesTheView(const PlayerPosition& player, Vec2 from, Vec2 to) {
    constexpr int kSteps = 16;
    bool hasLeft = false;
    for (int step = 0; step <= kSteps; ++step) {
        const bool isIn = IsBeforeTheCamera(player, glm::mix(from, to, static_cast<float>(step) / kSteps));
        if (isIn && (hasLeft || step == kSteps)) return true;
        hasLeft = hasLeft || !isIn;
    }
    return false;
}

/// Whether a walk keeps `space` from something `apart` from it; one that sets off closer may only keep its distance.
bool KeepsApart(float apart, float fromStart, float space) {
    return apart >= std::min(space, fromStart - 0.01f);
}

}  // namespace

std::optional<Vec3> Crowd::ChooseSpot(const Room& room, uint32_t self, const std::optional<Vec3>& from) {
    Engine::Random& random = m_game.GetRandom();
    for (int i = 0; i < kTries; ++i) {
        const float bearing = glm::radians(random.Range(0.f, 360.f));
        const Vec3 spot = Vec3(std::sin(bearing), 0, std::cos(bearing)) * random.Range(kInnerRadius, kOuterRadius);
        if (IsClear(room, self, spot) && (!from || IsClearPath(room, self, *from, spot))) return spot;
    }
    return std::nullopt;
}

bool Crowd::IsClear(const Room& room, uint32_t self, const Vec3& at) const {
    return IsClearPath(room, self, at, at);
}

void Crowd::Walk(uint32_t self, const Vec3& from, const Vec3& to) {
    m_walks[self] = {from, to, m_game.Now() + glm::distance(from, to) / kWalkingSpeed};
}

bool Crowd::IsClearPath(const Room& room, uint32_t self, const Vec3& from, const Vec3& to) const {
    const Vec2 start = Ground(from), end = Ground(to);
    for (const Member& member : room.members) {
        if (member.Id() == self) continue;
        if (!member.IsSimulated()) {
            const Vec2 player = Ground(member.info.m_position.Point());
            const float apart = DistanceToSegment(player, start, end);
            if (!KeepsApart(apart, glm::distance(player, start), kPersonalSpace)) return false;
            if (glm::distance(player, end) < kPersonalSpace) return false;
            if (CrossesTheView(member.info.m_position, start, end)) return false;
            continue;
        }
        const Path taken = TakenBy(member);
        const Vec2 takenFrom = Ground(taken.from), takenTo = Ground(taken.to);
        const float apart = SegmentsDistance(start, end, takenFrom, takenTo);
        if (!KeepsApart(apart, DistanceToSegment(start, takenFrom, takenTo), kPassingSpace)) return false;
        if (DistanceToSegment(end, takenFrom, takenTo) < kPassingSpace) return false;
    }
    return true;
}

Crowd::Path Crowd::TakenBy(const Member& member) const {
    const Vec3 spot = member.info.m_position.Point();
    const auto walk = m_walks.find(member.Id());
    if (walk == m_walks.end() || walk->second.until < m_game.Now()) return {spot, spot};
    return walk->second;
}

}  // namespace Sandbox
