#include "features/activity/ActivityMessages.h"

#include "data/tables/Config_t_activity.h"
#include "engine/base/Error.h"

namespace Modules::Network {

using Common::EActivityType;

EActivityType GameMsg_S2C_SyncAllActivityData::TypeOf(uint8_t activityId) {
    const auto row = Common::Config_t_activity::Instance()->GetConfig(activityId);
    if (!row) Engine::Fail("activity {} is not in the activity table", activityId);
    return row->f_Type;
}

void GameMsg_S2C_SyncAllActivityData::ThrowUnread(EActivityType type) {
    switch (type) {
        case EActivityType::eNone:
        case EActivityType::eNotice:
        case EActivityType::eCelebration: return;
        default: break;
    }
    if (static_cast<uint32_t>(type) > static_cast<uint32_t>(EActivityType::eLuckyBox)) return;
    // TODO(features/activity): the records of the other activity types.
    Engine::Fail("the record of activity type {} is not read yet", Engine::EnumName(type));
}

}  // namespace Modules::Network
