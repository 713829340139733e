/// The open boss fight as its rows describe it: the steps along the boss's blood bar and their rewards, judged against
/// the pushed blood and the player's attacks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_boss;

/// The blood test comes first: a taken step above the blood shows as not reached.
NAMED_ENUM(CellState, int32_t, eNotGet, eCanGet, eHasGot, eNotJoin);

struct ActivityBossInfo {
    const Item_t_activity_boss* CurConfig = nullptr;

    /// Empty for a step without a reward.
    ItemInfo Reward() const;
    /// The step's place on the blood bar, 0 to 1.
    float Target() const;
    CellState CurState() const;
};

class BossView {
public:
    /// The step whose id carries the fight's own values.
    static constexpr uint32_t kFirstStep = 1;

    static void InitFightSpriteConfig(uint32_t activityId);
    static uint32_t ActivityID();
    /// Logs, and yields nothing, before it is built.
    static const Engine::OrderedMap<uint32_t, ActivityBossInfo>* ActivityBossDic();
    /// Step 1, which holds the boss's full blood, the daily attacks and the preview; null without it.
    static const Item_t_activity_boss* FirstStep();
    /// The preview of the rewards; none without a map or a preview.
    static std::optional<std::vector<ItemInfo>> ShowRewardList();
    static uint32_t ComputeRpGetRewardNum();
    /// Attacks a day; 0 without step 1.
    static uint32_t DailyAttackCount();
};

}  // namespace Common
