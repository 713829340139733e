// The boss fight's part of the activity client system that a new list of open activities brings: its record, with
// the boss's blood carried over.
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/activity/ClientActivity.h"

namespace Modules::Client {

using namespace Network;

void ClientActivity::TakeBossRecord(const ActivityBoss& record) {
    PATCHABLE(ClientActivity::TakeBossRecord, record);
    const ActivityBoss last = ActivityBossData;
    ActivityBossData = record;
    // The list carries no blood: until the next push the boss keeps the blood it had in this activity.
    if (IsTargetAcitivtyOpen(EActivityType::eFightSprite))
        ActivityBossData.CarryBloodFrom(last, m_curOpenActivityTypeDic->at(EActivityType::eFightSprite));
}

}  // namespace Modules::Client
