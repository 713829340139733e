/*
 * Tells the list's `Layout` what follows each id and ends the list where reading cannot go on.
 * `TypeOf` and `HasNoRecord` are asked before a record is touched; `PassOver` then cuts the list,
 * and `CannotWrite` fails the writing instead.
 */
#include "features/activity/ActivityMessages.h"

#include "data/tables/Config_t_activity.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Modules::Network {

using Common::EActivityType;

std::optional<EActivityType> GameMsg_S2C_SyncAllActivityData::TypeOf(uint8_t activityId) {
    const auto row = Common::Config_t_activity::Instance()->AllActivityConfigDic().Find(activityId);
    if (!row) return std::nullopt;
    return row->f_Type;
}

bool GameMsg_S2C_SyncAllActivityData::HasNoRecord(EActivityType type) {
    switch (type) {
        case EActivityType::eNone:
        case EActivityType::eNotice:
        case EActivityType::eCelebration: return true;
        // A type numbered after `eLuckyBox` counts as having no record. If one that has a record
        // were added there, its bytes would be taken for the next activity's.
        default: return static_cast<uint32_t>(type) > static_cast<uint32_t>(EActivityType::eLuckyBox);
    }
}

void GameMsg_S2C_SyncAllActivityData::PassOver(size_t index, std::optional<EActivityType> type) {
    const uint8_t id = m_listActivityID[index];
    m_unread = false;
    // Counts the failing activity too: stopping at index 2 of 5 drops 3.
    const size_t dropped = m_listActivityID.size() - index;
    if (!type) {
        Engine::Log::Warning(
            "GameMsg_S2C_SyncAllActivityData doDecode, activity {} is not in the activity table; the {} "
            "activities from it on are passed over",
            id, dropped);
    } else {
        Engine::Log::Warning(
            "GameMsg_S2C_SyncAllActivityData doDecode, the record of activity {} (type {}) is not read "
            "yet; the {} activities from it on are passed over",
            id, Engine::EnumName(*type), dropped);
    }
    // Receivers take the open activities from this list, so the dropped ones count as not open.
    m_listActivityID.resize(index);
}

void GameMsg_S2C_SyncAllActivityData::CannotWrite(size_t index) const {
    Engine::Fail("activity {} has no record that can be written", m_listActivityID[index]);
}

}  // namespace Modules::Network
