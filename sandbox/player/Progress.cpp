/*
 * Pays out the rewards for levels reached, on a basic track and on an advanced one that needs the
 * paid flag. The level comes from the Profile section, while LevelRoad remembers how far each
 * track has been taken. OpenPaidLevelRoad only sets the flag; the rewards wait for the player's
 * next request.
 */
#include "sandbox/player/Progress.h"

#include "commons/player/PlayerMessages.h"
#include "data/tables/Config_t_level.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kNoRewardDue = 31901 };

struct LevelRoad {
    static constexpr const char* kSection = "level road";
    bool paid = false;
    /// The levels up to which each track's rewards have been taken.
    uint16_t basicTaken = 0;
    uint16_t advancedTaken = 0;
    uint32_t takenTime = 0;
    FIELDS(paid, basicTaken, advancedTaken, takenTime)
};

// ---- The level road

void SendLevelRoad(Session& session) {
    const LevelRoad& road = session.GetRole().Section<LevelRoad>();
    session.Send<GameMsg_S2C_SyncLevelRoadInfo>(road.paid, road.basicTaken, road.advancedTaken, road.takenTime);
}

void OnTakeLevelRewards(Session& session, const GameMsg_C2S_GetLVReward&) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    LevelRoad& road = role.Section<LevelRoad>();
    const uint16_t level = role.Section<Profile>().level;
    size_t granted = 0;
    for (const auto& row : Config_t_level::Instance()->Array()) {
        if (row.f_RoleLevel > level) continue;
        // A role at level 5 that has taken up to 3 gets the rows for 4 and 5. The sum counts
        // reward entries, not levels.
        if (row.f_RoleLevel > road.basicTaken) granted += GrantBySex(game, role, row.f_BasicM, row.f_BasicF).size();
        if (road.paid && row.f_RoleLevel > road.advancedTaken)
            granted += GrantBySex(game, role, row.f_AdvancedM, row.f_AdvancedF).size();
    }
    if (granted == 0) return session.Send<GameMsg_S2C_GetLVRewardRes>(kNoRewardDue, uint16_t{0}, uint16_t{0});

    road.basicTaken = level;
    // An unpaid role's mark stays put, so paying later still gives the advanced rewards of the
    // levels already passed.
    if (road.paid) road.advancedTaken = level;
    road.takenTime = game.NowSeconds();
    session.Send<GameMsg_S2C_GetLVRewardRes>(0u, road.basicTaken, road.advancedTaken);
}

const Feature kProgress("progress", [](Handlers& on) {
    on.Enter(SendLevelRoad);
    on.Request(OnTakeLevelRewards);
});

}  // namespace

void OpenPaidLevelRoad(Role& role) {
    role.Section<LevelRoad>().paid = true;
}

}  // namespace Sandbox
