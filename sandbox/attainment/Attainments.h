/// Each role's achievements: the count of every event, the achievements reached and taken, and each category's points.
/// Deeds count where they happen: `CountAttainment(game, role, EAttainmentEvent_NumberOne)` after a won round. An
/// online player hears of every changed count at once and completes the achievements itself.
#pragma once

#include <vector>

#include "sandbox/server/Game.h"
#include "types/AttainmentTypes.h"

namespace Sandbox {

struct AttainmentCount {
    uint8_t attEvent = 0;
    uint32_t value = 0;
    FIELDS(attEvent, value)
};

struct AttainmentState {
    uint16_t id = 0;
    uint32_t completeTime = 0;
    bool gotReward = false;
    FIELDS(id, completeTime, gotReward)
};

struct AttainmentPoints {
    uint8_t type = 0;
    uint32_t total = 0;
    /// The point rewards up to this many points have been taken.
    uint32_t gotPoint = 0;
    FIELDS(type, total, gotPoint)
};

struct AttainmentBook {
    static constexpr const char* kSection = "attainments";
    std::vector<AttainmentCount> counts;
    /// Only the achievements reached.
    std::vector<AttainmentState> reached;
    std::vector<AttainmentPoints> points;
    /// Days counted from 1970, for the login count.
    uint32_t lastLoginDay = 0;
    FIELDS(counts, reached, points, lastLoginDay)
};

/// Adds to the event's count.
void CountAttainment(Game& game, Role& role, Common::EAttainmentEvent attEvent, uint32_t amount = 1);
/// Counts the garments that the role owns, by kind, after its bag has changed.
void CountWardrobe(Game& game, Role& role);
/// Sets a count that the role's state gives, such as its level or its number of friends. A count that falls undoes
/// nothing that it reached.
void ReachAttainment(Game& game, Role& role, Common::EAttainmentEvent attEvent, uint32_t value);

}  // namespace Sandbox
