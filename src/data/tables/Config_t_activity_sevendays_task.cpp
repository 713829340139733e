/*
 * Turns a day's cell into its list of task ids: "12|x|12|7" logs x and yields 12, 7.
 */
#include "data/tables/Config_t_activity_sevendays_task.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "engine/base/Log.h"

namespace Common {

void Item_t_activity_sevendays_task::ParseData() {
    // Clearing first lets a repeated parse replace the list instead of adding to it.
    m_taskIds.clear();
    for (const std::string_view piece : SplitNonEmpty(f_MaleLoginRewards, '|')) {
        const auto id = TryParse<uint32_t>(piece);
        if (!id) {
            Engine::Log::Warning("seven-day tasks: \"{}\" is not a task id", piece);
            continue;
        }
        if (std::ranges::find(m_taskIds, *id) == m_taskIds.end()) m_taskIds.push_back(*id);
    }
}

}  // namespace Common
