/*
 * Keeps one writer for each activity type and uses them to fill the list of open activities. Each
 * kind hands in its writer through Add while the program's constants are initialised. When the
 * list is built, Fill takes the running activities from Running and calls the writer of each whose
 * id is not listed yet. The writers' map is the only state here.
 */
#include "sandbox/activity/records/ActivityBlocks.h"

#include <algorithm>
#include <map>

#include "data/tables/Config_t_activity.h"
#include "engine/base/Error.h"
#include "sandbox/activity/Activities.h"

namespace Sandbox::ActivityBlocks {
namespace {

using Common::EActivityType;

/// The sandbox's days are UTC.
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

// The map is built on first use, because constants in other source files call Add and the order in
// which files are initialised is not fixed.
std::map<EActivityType, Writer>& Writers() {
    static std::map<EActivityType, Writer> writers;
    return writers;
}

const ActivityListEntry kInTheList("shop and team events", Fill);

}  // namespace

bool Add(EActivityType type, Writer writer) {
    if (!Writers().emplace(type, writer).second)
        Engine::Fail("two writers are declared for the block of activity type {}", Engine::EnumName(type));
    return true;
}

std::vector<const Common::Item_t_activity*> Running(Game& game, Role& role) {
    std::vector<const Common::Item_t_activity*> running;
    for (const auto& [type, writer] : Writers()) {
        const uint32_t id = RunningActivityId(game, role, type);
        if (id == 0) continue;
        if (const auto row = Common::Config_t_activity::Instance()->GetConfig(id)) running.push_back(&*row);
    }
    return running;
}

void Fill(Game& game, Role& role, Modules::Network::GameMsg_S2C_SyncAllActivityData& list) {
    std::vector<uint8_t>& activityIds = list.m_listActivityID;
    for (const Common::Item_t_activity* row : Running(game, role)) {
        const auto id = static_cast<uint8_t>(row->f_ID);
        if (std::ranges::count(activityIds, id) != 0) continue;
        activityIds.push_back(id);
        Writers().at(row->f_Type)(game, role, *row, list);
    }
}

int64_t DayOf(uint32_t seconds) {
    return seconds / kSecondsPerDay;
}

}  // namespace Sandbox::ActivityBlocks
