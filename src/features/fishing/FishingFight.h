/// The fight with a hooked fish, without its window: the fish's phases of pull, the rod's pull against it, where the
/// fish swims on the bar and how much stamina it has left. Times are the game's seconds, lengths interface units.
#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"
#include "engine/base/Math.h"

namespace Common {
struct Item_t_fishing_fishtype;
}

namespace Modules {

/// The side the rod was last pulled to.
enum class PullDir { Middle = 0, Left = 1, Right = 2 };

class FishingFight {
public:
    /// One phase of the fish's pull.
    class FishState {
    public:
        FishState(float force, float duration, float factor) : force(force * factor), duration(duration) {}
        void Reset(float factor) {
            isBegin = false;
            endTime = 0;
            force *= factor;
        }
        void SetBegin(float time) {
            isBegin = true;
            endTime = time + duration;
        }
        bool IsInState(float time) const { return time < endTime; }
        bool IsBegin() const { return isBegin; }

        float force = 0;
        float duration = 0;
        float endTime = 0;
        bool isBegin = false;
    };

    enum class Outcome { Running, Caught, Lost };

    static constexpr float minRightAngle = -60;
    static constexpr float maxLeftAngle = 60;
    static constexpr float MaxLeftRodFore = 50;
    static constexpr float MaxRightRodFore = -50;
    /// Every fish has this much stamina, whatever its row says: the rows are tuned to it.
    static constexpr float maxFishHp = 250;
    /// The fish escapes beyond this distance from the middle.
    static constexpr float kEscapeDistance = 364;
    /// Positive pulls move the fish towards this point.
    static constexpr Vec3 maxLeftPos{-365, 0, 0};

    /// The fish and its phases, back at the middle with full stamina. False when the row has no readable phase; the
    /// fight then has none, and the fish pulls only when it flees.
    bool Prepare(const Common::Item_t_fishing_fishtype& fishConfig);
    /// The fight starts at `now`; the fish flees after the row's flee time.
    void Begin(float now);
    /// The arrow's angle from a touch `offset` from the arrow; the new pull side when it has changed.
    std::optional<PullDir> TurnRod(Vec2 offset);
    /// One frame of `deltaTime` seconds, ending at `now`.
    Outcome Step(float now, float deltaTime);

    bool isMoving = false;
    bool isFlee = false;
    float fleeTime = 0;
    float nowAngle = 0;
    float nowRodForce = 0;
    PullDir nowPullDir = PullDir::Middle;
    float fishDirForce = 0;
    float totalForce = 0;
    /// Stamina drained a second at the present distance.
    float subHp = 20;
    float nowFishHp = maxFishHp;
    float nextBehaviorTime = 0;
    /// Where the fish is on the bar; only x changes, 0 is the middle.
    Vec3 fishPosition{0};
    std::vector<FishState> stateList;
    /// Its place in `stateList`.
    std::optional<size_t> nowFishState;

private:
    float DirectionFactor() const { return m_randomDir ? -1.0f : 1.0f; }
    void NextPhase(float now);

    bool m_randomDir = false;
    float m_behaviorCD = 0;
    float m_fleeSeconds = 0;
};

}  // namespace Modules
