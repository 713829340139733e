// Each role's part in the boss fight: its attacks, those left today, and the steps taken. A new day brings the day's
// attacks again.
#include "sandbox/activity/records/Boss.h"

#include <algorithm>

#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_boss.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct BossFights {
    static constexpr const char* kSection = "boss fights";
    OrderedMap<uint32_t, ActivityBoss> byActivity;
    FIELDS(byActivity)
};

void WriteBoss(Game& game, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_boss = BossFightOf(game, role, row.f_ID);
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eFightSprite, WriteBoss);

}  // namespace

uint8_t DailyAttacks(uint32_t activityId) {
    // The first step carries the attacks of a day.
    for (const auto& row : Config_t_activity_boss::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_RewardID == 1)
            return static_cast<uint8_t>(std::min<uint32_t>(row.f_DailyAttackCount, UINT8_MAX));
    }
    return 0;
}

ActivityBoss& BossFightOf(Game& game, Role& role, uint32_t activityId) {
    ActivityBoss& fight = role.Section<BossFights>().byActivity[activityId];
    if (ActivityBlocks::DayOf(fight.m_nAttackTime) != ActivityBlocks::DayOf(game.NowSeconds())) {
        fight.m_nAttackCount = DailyAttacks(activityId);
        fight.m_nAttackTime = game.NowSeconds();
    }
    return fight;
}

}  // namespace Sandbox
