/// The tasks of the local player: main tasks by level, daily tasks that earn activeness, the day's random tasks,
/// activity and dance-club tasks, and the day record. The server owns them all: it sends the whole list after login
/// and pushes what changes; this takes rewards, draws random tasks, opens activeness boxes and recounts the task dots.
#pragma once

#include <vector>

#include "commons/items/ClientItemData.h"
#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/task/ClientTaskData.h"
#include "features/task/MainTaskData.h"
#include "types/TaskTypes.h"

namespace Modules::Network {
struct GameMsg_S2C_Task_SyncList;
struct GameMsg_S2C_Task_UpdateRes;
struct GameMsg_S2C_Task_UpdateDayRes;
struct GameMsg_S2C_Task_CommitRes;
struct GameMsg_S2C_Task_RandRes;
struct GameMsg_S2C_Task_GetActiveRewardRes;
}  // namespace Modules::Network

namespace Modules::Client {

struct RedPointInfo;

class ClientTask final : public IClientSystem {
    REFLECTED(ClientTask, IClientSystem)

    void Init() override;
    void RegisterMessage() override;

    // ---- Requests
    void SendCommitTask(uint32_t taskID);
    void SendRandomTask();
    void SendGetActiveReward(uint32_t activenessScore);
    /// Tells the server that the player did this; there is no answer.
    void SendActionTask(Common::ETaskAction eTaskAction);

    // ---- Questions
    /// Null when the player has no such task.
    TaskDataPtr GetTaskInfoById(uint32_t taskID) const;
    /// The task only when it is a main task.
    TaskDataPtr GetLevelTaskDataById(uint32_t TaskId) const;
    bool CheckHadGotActiveBoxRewardByVal(uint32_t value) const;
    bool IsRandomTask() const;
    /// True for no random tasks.
    bool IsAllRandomTaskGotReward() const;
    /// Club tasks and the yacht's need the player in a club.
    static bool IsNeedCheckDanceClub(Common::ETask_Complete_Type type);
    static bool IsNeedCheckYacht(Common::ETask_Complete_Type type);
    /// A new record of each thing that the task gives a player of the local role's sex, with its count; none for a task
    /// that the table does not have.
    ItemDataList GetTaskRewardById(uint32_t taskId) const;
    /// The same, as items without a time limit, for the reward window.
    std::vector<ItemInfo> TaskRewardItems(uint32_t taskId) const;
    /// The level the main tab opens on: the first with a reward waiting, else the first under way, else the lowest
    /// that the player has not reached, else the highest reached.
    uint32_t CalMinIndexHadReward() const;
    /// The level's tasks, with a stand-in that has not started for each the player lacks, sorted.
    void GetMainTaskByData(TaskDataList& list, const Common::MainTaskData* data) const;
    /// Every task of the level taken; true for a level without tasks.
    bool IsAllGotByMainData(const Common::MainTaskData* data) const;
    void GetDanceClubTask(TaskDataList& list) const;
    static void SortTask(TaskDataList& list);
    /// One record for each level that has main tasks, in the table's order. The task windows keep their selection in
    /// these.
    std::vector<Common::MainTaskData>& AllMainTaskData();

    // ---- Red dots
    void SetActiveTaskRedPoint();
    void SetMainTaskRedPoint();
    void SetRandomTaskRedPoint();
    void SetDanceClubTaskRedPoint();

    const OrderedMap<uint16_t, TaskDataPtr>& CurrAllTaskDic() const;
    TaskDataList& ActiveTaskList();
    TaskDataList& MainTaskList();
    TaskDataList& RandomTaskList();
    TaskDataList& ActivityTaskList();
    TaskDataList& DanceClubTaskList();
    TaskDataList& BingoTaskList();
    TaskDataList& BPTaskList();
    const Network::TaskDayInfo& CurrTaskDayInfo() const;

    /// The whole task tree's count.
    uint32_t CurRedPointNum = 0;

private:
    void OnPushMsgSyncTaskList(const Network::GameMsg_S2C_Task_SyncList& msg);
    void OnPushMsgUpdateTaskRes(const Network::GameMsg_S2C_Task_UpdateRes& msg);
    void OnPushMsgUpdateDayTaskRes(const Network::GameMsg_S2C_Task_UpdateDayRes& msg);
    void OnCommitTaskRes(const Network::GameMsg_S2C_Task_CommitRes& msg, uint16_t taskID);
    void OnRandomTaskRes(const Network::GameMsg_S2C_Task_RandRes& msg);
    void OnGetActiveRewardRes(const Network::GameMsg_S2C_Task_GetActiveRewardRes& msg, uint16_t value);
    void OnTaskRedPointNum(const RedPointInfo& node);
    void CheckTask(const Network::TaskInfo& info);
    void AnnounceRedPoints();

    OrderedMap<uint16_t, TaskDataPtr> m_DicAllTask;
    TaskDataList activeTaskList;
    TaskDataList mainTaskList;
    TaskDataList randomTaskList;
    TaskDataList activityTaskList;
    TaskDataList danceClubTaskList;
    TaskDataList bingoTaskList;
    TaskDataList bpTaskList;
    Network::TaskDayInfo currTaskDayInfo;
    std::vector<Common::MainTaskData> m_allMainTaskData;
    std::string m_mainTaskKey;
};

}  // namespace Modules::Client
