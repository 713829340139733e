/*
 * Simulates the fight frame by frame on a bar where only x changes. Prepare must come first, as it
 * loads the phases and resets the state; Begin then sets the fish moving, and Step runs each frame
 * until it returns Caught or Lost. Between frames TurnRod stores the rod's force, which Step adds
 * to the fish's own pull until the fish flees.
 */
#include "features/fishing/FishingFight.h"

#include <algorithm>
#include <cmath>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_fishing_fishtype.h"
#include "engine/base/Log.h"

namespace Modules {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
/// Distances from the middle below which the fish tires fastest, and fast.
constexpr float kNearDistance = 28;
constexpr float kMiddleDistance = 145;
/// The pull of a fleeing fish.
constexpr float kFleeForce = 100;

// The ends may be given in falling order, as TurnRod does with 60 and -60. Equal ends give 0
// instead of a division by zero.
float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

bool FishingFight::Prepare(const Common::Item_t_fishing_fishtype& fishConfig) {
    m_randomDir = fishConfig.f_RandomDir;
    m_behaviorCD = fishConfig.f_BehaviorCD;
    m_fleeSeconds = fishConfig.f_FleeTime;
    isMoving = false;
    isFlee = false;
    nowAngle = 0;
    nowRodForce = 0;
    nowPullDir = PullDir::Middle;
    fishDirForce = 0;
    totalForce = 0;
    subHp = 20;
    fishPosition = Vec3(0);
    stateList.clear();
    nowFishState.reset();
    nowFishHp = maxFishHp;
    nextBehaviorTime = 0;
    // With m_randomDir set, the factor is -1: a row force of 30 starts as -30, and each Reset
    // after a full cycle flips its sign again.
    const float factor = DirectionFactor();
    for (const std::string_view pair : Common::Split(fishConfig.f_FishBehavior, '|')) {
        const std::vector<std::string_view> parts = Common::Split(pair, ',');
        const std::optional<float> force = parts.size() == 2 ? Common::TryParse<float>(parts[0]) : std::nullopt;
        const std::optional<float> duration = parts.size() == 2 ? Common::TryParse<float>(parts[1]) : std::nullopt;
        // A phase needs exactly two finite numbers and a positive duration. A bad pair is skipped
        // and the others still count.
        if (!force || !duration || !std::isfinite(*force) || !std::isfinite(*duration) || *duration <= 0) {
            Log::Warning("FishingFight Prepare, fish {} has an unreadable phase \"{}\"", fishConfig.f_FishType, pair);
            continue;
        }
        stateList.emplace_back(*force, *duration, factor);
    }
    return !stateList.empty();
}

void FishingFight::Begin(float now) {
    isMoving = true;
    fleeTime = now + m_fleeSeconds;
}

std::optional<PullDir> FishingFight::TurnRod(Vec2 offset) {
    // A touch to the left of the arrow turns it to the left, which is a positive angle.
    nowAngle = std::clamp(-std::atan2(offset.x, offset.y) * kRadiansToDegrees, minRightAngle, maxLeftAngle);
    // An angle of 30 lies a quarter of the way from 60 to -60, so the force is a quarter of the
    // way from 50 to -50, which is 25.
    nowRodForce = Lerp(MaxLeftRodFore, MaxRightRodFore, InverseLerp(maxLeftAngle, minRightAngle, nowAngle));
    // A centred rod keeps the last side, so passing through the middle and back reports no change.
    if (nowRodForce == 0) return std::nullopt;
    const PullDir side = nowRodForce > 0 ? PullDir::Left : PullDir::Right;
    if (side == nowPullDir) return std::nullopt;
    nowPullDir = side;
    return side;
}

void FishingFight::NextPhase(float now) {
    nowFishState.reset();
    const auto next = std::ranges::find_if(stateList, [](const FishState& state) { return !state.IsBegin(); });
    if (next != stateList.end()) {
        next->SetBegin(now);
        nowFishState = size_t(next - stateList.begin());
        fishDirForce = next->force;
        return;
    }
    // A whole cycle has run: the fish rests, and the next cycle pulls to the other side when the row says so.
    fishDirForce = 0;
    const float factor = DirectionFactor();
    for (FishState& state : stateList) state.Reset(factor);
    nextBehaviorTime = now + m_behaviorCD;
}

FishingFight::Outcome FishingFight::Step(float now, float deltaTime) {
    if (!isMoving) return Outcome::Running;
    if (!isFlee && !stateList.empty()) {
        // Both are false while a phase runs or the fish rests, so at most one phase starts in a
        // frame.
        const bool phaseOver = nowFishState && now >= stateList[*nowFishState].endTime;
        const bool restOver = !nowFishState && now > nextBehaviorTime;
        if (phaseOver || restOver) NextPhase(now);
    }
    totalForce = fishDirForce + (isFlee ? 0 : nowRodForce);

    // Towards the left end for a positive pull, away from it for a negative one, never beyond it.
    const float step = totalForce * deltaTime;
    // The distance left to the left end caps the step, so x stops at -365. That is still beyond
    // the escape distance of 364, so the fish can get away on this side too.
    const float room = fishPosition.x - maxLeftPos.x;
    const Vec3 moved{fishPosition.x - std::min(step, room), fishPosition.y, fishPosition.z};
    const float distance = std::abs(moved.x);
    // Tested before the stamina, so a fish that crosses the limit in its last moment is lost, not
    // caught.
    if (distance > kEscapeDistance) {
        isMoving = false;
        return Outcome::Lost;
    }
    if (!isFlee && now > fleeTime) {
        isFlee = true;
        // A resting fish has force 0 and so flees to the right. From here the rod and the phases
        // no longer count, and the pull of 100 covers the 364 from the middle in about 3.6
        // seconds.
        fishDirForce = fishDirForce > 0 ? kFleeForce : -kFleeForce;
    }
    fishPosition = moved;
    // Stamina no longer drains during the flight, so it can only end in Lost.
    if (isFlee) return Outcome::Running;
    // Full stamina of 250 lasts 5 seconds near the middle, 12.5 seconds in the next zone and 25
    // seconds further out.
    subHp = distance < kNearDistance ? 50.0f : distance < kMiddleDistance ? 20.0f : 10.0f;
    nowFishHp -= subHp * deltaTime;
    if (nowFishHp > 0) return Outcome::Running;
    isMoving = false;
    return Outcome::Caught;
}

}  // namespace Modules
