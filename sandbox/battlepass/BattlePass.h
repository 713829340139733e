/// Each role's place on the battle pass: its level and experience, what it has claimed, its task swaps and the pass it
/// bought. Experience comes from the battle pass's own tasks, whose rewards carry the idol experience item.
#pragma once

#include "sandbox/server/Game.h"
#include "types/IdolRoadRecords.h"

namespace Sandbox {

struct BattlePass {
    static constexpr const char* kSection = "battle pass";
    Modules::Network::ActivityIdolRoad state{.Level = 1};
    FIELDS(state)
};

/// The activity id of the battle pass that runs now; 0 when none does.
uint32_t RunningBattlePass(Game& game, Role& role);
/// Raises the role's experience and with it the level, and tells the player.
void AddIdolRoadExp(Game& game, Role& role, uint32_t amount);
/// Records a bought pass, if the product sells one of the running battle pass.
void DeliverBattlePassGift(Game& game, Role& role, uint32_t productId);

}  // namespace Sandbox
