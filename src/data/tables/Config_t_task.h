/// Every task, with its condition and rewards.
#pragma once

#include "data/Table.h"
#include "types/TaskTypes.h"

namespace Common {

struct Item_t_task {
    uint16_t f_TaskId = 0;
    std::string f_TaskName_old;
    std::string f_Describe_old;
    std::string f_StoryDescription;
    ETaskType f_Story{};
    ETask_Complete_Type f_Event{};
    /// The role level at which a main task unlocks.
    uint32_t f_TaskLevel = 0;
    uint32_t f_FrontTask = 0;
    /// The amount to reach; seconds for time online.
    uint32_t f_Value = 0;
    uint32_t f_ItemID = 0;
    /// 1 offers a button that leads to where the task is done.
    uint32_t f_JumpPanel = 0;
    uint32_t f_Evaluation = 0;
    uint32_t f_Score = 0;
    uint32_t f_Pattern = 0;
    uint32_t f_Difficulty = 0;
    uint32_t f_BPM = 0;
    uint32_t f_PerfectNum = 0;
    uint32_t f_ComboNum = 0;
    uint32_t f_PeopleNum = 0;
    uint32_t f_Ranking = 0;
    uint32_t f_target = 0;
    uint32_t f_Quality = 0;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    uint32_t f_RoomType = 0;
    uint32_t f_AutoReward = 0;
    FIELDS(f_TaskId, f_TaskName_old, f_Describe_old, f_StoryDescription, f_Story, f_Event, f_TaskLevel, f_FrontTask,
           f_Value, f_ItemID, f_JumpPanel, f_Evaluation, f_Score, f_Pattern, f_Difficulty, f_BPM, f_PerfectNum,
           f_ComboNum, f_PeopleNum, f_Ranking, f_target, f_Quality, f_MaleReward, f_FemaleReward, f_RoomType,
           f_AutoReward)

    std::string f_TaskName() const { return Localized(f_TaskName_old); }
    std::string f_Describe() const { return Localized(f_Describe_old); }
};

class Config_t_task : public KeyedTable<Config_t_task, &Item_t_task::f_TaskId> {
public:
    const RowList<Row>& AllMainTaskList() const;
    const RowList<Row>& AllActiveTaskList() const;
    const RowList<Row>& AllRandomTaskList() const;
    const RowList<Row>& AllActivityTaskList() const;
    const RowList<Row>& AllDanceClubTaskList() const;

    /// The main tasks by the level at which they unlock.
    const RowGroups<uint32_t, Row>& LevelDic() const;
    Found<const RowList<Row>> GetLevelConfigListByLevel(uint32_t level) const { return LevelDic().Find(level); }
    /// 9999 when there are no main tasks.
    uint32_t MainQuestMinLevel() const;

private:
    const RowList<Row>& TasksOf(ETaskType type) const;

    Cached<RowGroups<ETaskType, Row>> m_tasksByType;
    Cached<RowGroups<uint32_t, Row>> m_levelDic;
};

}  // namespace Common
