/*
 * Sorts tasks by their f_Story type and serves the lists per type from that one grouping. The main
 * tasks are grouped once more by unlock level.
 */
#include "data/tables/Config_t_task.h"

namespace Common {

namespace {

// Doubles as the starting point of the minimum search, so a main task with a higher level would
// not raise the result.
constexpr uint32_t kNoMainTaskLevel = 9999;

}  // namespace

const RowList<Item_t_task>& Config_t_task::AllMainTaskList() const {
    return TasksOf(ETaskType::Main);
}

const RowList<Item_t_task>& Config_t_task::AllActiveTaskList() const {
    return TasksOf(ETaskType::Active);
}

const RowList<Item_t_task>& Config_t_task::AllRandomTaskList() const {
    return TasksOf(ETaskType::Random);
}

const RowList<Item_t_task>& Config_t_task::AllActivityTaskList() const {
    return TasksOf(ETaskType::Activity);
}

const RowList<Item_t_task>& Config_t_task::AllDanceClubTaskList() const {
    return TasksOf(ETaskType::DanceClub);
}

const RowGroups<uint32_t, Item_t_task>& Config_t_task::LevelDic() const {
    // The first call also builds the grouping by type, because it starts from the main task list.
    return m_levelDic.Get([this] { return GroupRows(AllMainTaskList(), &Row::f_TaskLevel); });
}

uint32_t Config_t_task::MainQuestMinLevel() const {
    uint32_t lowest = kNoMainTaskLevel;
    for (const Row* task : AllMainTaskList()) lowest = std::min(lowest, task->f_TaskLevel);
    return lowest;
}

const RowList<Item_t_task>& Config_t_task::TasksOf(ETaskType type) const {
    // One cached grouping serves all five types, so asking for a second type does not walk the
    // table again.
    return m_tasksByType.Get([this] { return GroupRows(ConfigDic().Rows(), &Row::f_Story); }).RowsOf(type);
}

}  // namespace Common
