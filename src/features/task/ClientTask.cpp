/*
 * Server pushes end in CheckTask, which keeps one shared object for each task id in m_DicAllTask
 * and puts that same object into the list of its kind. A state set through the dictionary
 * therefore shows in each list that holds the task. Requests that expect a reply change local
 * state only once AcceptCode has passed the reply. The red-dot setters count from the lists, the
 * dictionary and the day record, so these must be up to date before a setter runs. Changes are
 * announced by events that are fired at once.
 */
#include "features/task/ClientTask.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClubView.h"
#include "commons/player/PlayerEvents.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "commons/task/TaskActions.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Format.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_active.h"
#include "data/tables/Config_t_task_activity.h"
#include "engine/base/Log.h"
#include "features/task/TaskEvents.h"
#include "features/task/TaskMessages.h"
#include "net/NetworkModule.h"
#include "net/blocks/TaskBlock.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

using namespace Network;
using namespace Common;

CLIENT_SYSTEM(ClientTask, CTask, 21);

namespace {

// Compared with f_ActivityId of an activity row in CheckTask, to choose which activity tasks also
// get a list of their own.
constexpr uint32_t kBingoActivity = 6;
constexpr uint32_t kBattlePassActivity = 12;
// Red-dot keys longer than a short string, made once: a task's progress is pushed during dance rounds too.
const std::string kActiveKey = RedPointType::TaskSystem_Active;
const std::string kRandomKey = RedPointType::TaskSystem_Random;
const std::string kDanceClubKey = RedPointType::DanceClubSystem_Task;

/// Updates the entry of the same id in place, else appends.
void MergeInto(TaskDataList& list, const TaskDataPtr& task) {
    // Matched by task id and not by pointer, so a list never gains a second entry for a task that
    // is pushed again.
    const auto found = std::ranges::find(list, task->TaskID(), &ClientTaskData::TaskID);
    if (found != list.end()) {
        *found = task;
    } else {
        list.push_back(task);
    }
}

/// Finished first, then under way, then taken, each group in its order; every other state leaves the list.
void ShortList(TaskDataList& list) {
    // One pass for each wanted state keeps the order within a state. For example, accepted A,
    // taken B, completed C, accepted D becomes C, A, D, B.
    TaskDataList ordered;
    for (const ETaskState state :
         {ETaskState::ETaskState_Completed, ETaskState::ETaskState_Accepted, ETaskState::ETaskState_HasReward}) {
        for (const TaskDataPtr& task : list) {
            if (task->ETaskState() == state) ordered.push_back(task);
        }
    }
    list = std::move(ordered);
}

uint32_t CountCompleted(const TaskDataList& list) {
    return static_cast<uint32_t>(
        std::ranges::count(list, ETaskState::ETaskState_Completed, &ClientTaskData::ETaskState));
}

// Gives 0 while there is no role info, which CalMinIndexHadReward then treats like any other low
// level.
uint32_t RoleLevel() {
    const auto role = Clients().CPlayer().RoleInfo();
    return role ? role->RoleLevel : 0;
}

// The comma expression makes the registration run as this constant is initialised; the value true
// is only there to have something to store. The lambda asks for Clients() when an action is
// reported, so the client systems need not exist yet at registration.
const bool kTaskActionsTold =
    (TaskActions::ToldTo([](ETaskAction action) { Clients().CTask().SendActionTask(action); }), true);

}  // namespace

void ClientTask::Init() {
    PATCHABLE(ClientTask::Init);
    Clients().CRedPoint().RedPointCallBack(SystemType::TaskSystem, RedPointType::TaskSystem,
                                           Bind(this, &ClientTask::OnTaskRedPointNum));
}

void ClientTask::RegisterMessage() {
    PATCHABLE(ClientTask::RegisterMessage);
    Net().RegPushMsgSyncTaskList(Bind(this, &ClientTask::OnPushMsgSyncTaskList));
    Net().RegPushMsgUpdateTaskRes(Bind(this, &ClientTask::OnPushMsgUpdateTaskRes));
    Net().RegPushMsgUpdateDayTaskRes(Bind(this, &ClientTask::OnPushMsgUpdateDayTaskRes));
}

void ClientTask::OnTaskRedPointNum(const RedPointInfo& node) {
    PATCHABLE(ClientTask::OnTaskRedPointNum, node);
    // Copied from the red-dot tree and not counted from the lists here, so it changes only when
    // the tree calls back.
    CurRedPointNum = node.CachePointNum;
}

// ---- Pushes

void ClientTask::OnPushMsgSyncTaskList(const GameMsg_S2C_Task_SyncList& msg) {
    PATCHABLE(ClientTask::OnPushMsgSyncTaskList, msg);
    // The message replaces everything, so a task that it does not name is gone afterwards. The
    // dictionary and the lists must be emptied together: CheckTask makes new objects for an empty
    // dictionary, and a list left uncleared would keep old objects that no update reaches.
    m_DicAllTask.clear();
    for (TaskDataList* list : {&activeTaskList, &mainTaskList, &randomTaskList, &activityTaskList, &danceClubTaskList,
                               &bingoTaskList, &bpTaskList}) {
        list->clear();
    }
    for (const TaskInfo& info : msg.m_listTask) CheckTask(info);
    currTaskDayInfo = msg.m_dayInfo;
    // CheckTask has already recounted, but with the day record held before this message. Counting
    // again uses the new record, and it also resets the dots when the message has no tasks and
    // CheckTask never ran.
    SetActiveTaskRedPoint();
    SetMainTaskRedPoint();
    SetRandomTaskRedPoint();
    SetDanceClubTaskRedPoint();
    Events().FireNow(this, Event::RefreshTaskInfoEventArgs::Create());
}

void ClientTask::OnPushMsgUpdateTaskRes(const GameMsg_S2C_Task_UpdateRes& msg) {
    PATCHABLE(ClientTask::OnPushMsgUpdateTaskRes, msg);
    // Only adds or updates: tasks that the message does not name stay as they are, and so does the
    // day record. The event comes once, after the last task, so listeners see the whole batch.
    for (const TaskInfo& info : msg.m_listTask) CheckTask(info);
    Events().FireNow(this, Event::RefreshTaskInfoEventArgs::Create());
}

void ClientTask::OnPushMsgUpdateDayTaskRes(const GameMsg_S2C_Task_UpdateDayRes& msg) {
    PATCHABLE(ClientTask::OnPushMsgUpdateDayTaskRes, msg);
    // Must come before the two recounts, since both read the day record.
    currTaskDayInfo = msg.m_dayInfo;
    // A new day record may raise the activeness past a box or grant a draw, so its dots follow it.
    SetActiveTaskRedPoint();
    SetRandomTaskRedPoint();
    Events().FireNow(this, Event::RefreshTaskInfoEventArgs::Create());
}

void ClientTask::CheckTask(const TaskInfo& info) {
    PATCHABLE(ClientTask::CheckTask, info);
    TaskDataPtr task;
    // A known task is updated in place and not replaced, so every holder of the pointer sees the
    // new state and progress.
    if (const auto found = m_DicAllTask.find(info.m_nTaskID); found != m_DicAllTask.end()) {
        task = found->second;
        task->UpdateData(info);
    } else {
        task = ClientTaskData::CreateTask(info);
        m_DicAllTask.insert({info.m_nTaskID, task});
    }
    // The kind comes from the task's table row, which CreateTask or UpdateData has looked up by
    // now.
    switch (task->ETaskType()) {
        case ETaskType::Main: MergeInto(mainTaskList, task); break;
        case ETaskType::Active: MergeInto(activeTaskList, task); break;
        case ETaskType::Random: MergeInto(randomTaskList, task); break;
        case ETaskType::DanceClub: MergeInto(danceClubTaskList, task); break;
        case ETaskType::Activity: {
            MergeInto(activityTaskList, task);
            if (const auto row = Config_t_task_activity::Instance()->GetConfig(task->TaskID())) {
                // Activity tasks of any other activity stay in activityTaskList alone.
                TaskDataList* list = row->f_ActivityId == kBingoActivity        ? &bingoTaskList
                                     : row->f_ActivityId == kBattlePassActivity ? &bpTaskList
                                                                                : nullptr;
                if (list) {
                    // The merge must come first. ShortList may have dropped this task earlier for
                    // its state, and merging brings it back once an update gives it a state that
                    // the list keeps.
                    MergeInto(*list, task);
                    ShortList(*list);
                }
            }
            break;
        }
        // The task still stays in m_DicAllTask, so GetTaskInfoById finds it.
        default: Log::Warning("task {}: no task row, so it joins no list", info.m_nTaskID); break;
    }
    // Recounted for whatever kind the task has, since one object may count towards more than one
    // dot: a main task's dot is read from the dictionary, the others from the lists.
    SetMainTaskRedPoint();
    SetActiveTaskRedPoint();
    SetRandomTaskRedPoint();
    SetDanceClubTaskRedPoint();
}

// ---- Requests

void ClientTask::SendCommitTask(uint32_t taskID) {
    PATCHABLE(ClientTask::SendCommitTask, taskID);
    const auto id = static_cast<uint16_t>(taskID);
    // Each reply is booked to its own request, so one sent while another waits cannot take the other's task.
    Net().SendMsgCommitTask(Masked, id, WithContext(Bind(this, &ClientTask::OnCommitTaskRes), id));
}

void ClientTask::OnCommitTaskRes(const GameMsg_S2C_Task_CommitRes& msg, uint16_t taskID) {
    PATCHABLE(ClientTask::OnCommitTaskRes, msg, taskID);
    // A refused request ends here: no analytics, no change of state and no event.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_TaskFinish(taskID);
    // The lists hold the dictionary's objects, so setting the one sets every list's entry.
    if (const TaskDataPtr task = GetTaskInfoById(taskID)) task->SetETaskState(ETaskState::ETaskState_HasReward);
    Events().FireNow(this, Event::CommitTaskResEventArgs::Create(taskID));
}

void ClientTask::SendRandomTask() {
    PATCHABLE(ClientTask::SendRandomTask);
    Net().SendMsgRandomTask(Masked, Bind(this, &ClientTask::OnRandomTaskRes));
}

void ClientTask::OnRandomTaskRes(const GameMsg_S2C_Task_RandRes& msg) {
    PATCHABLE(ClientTask::OnRandomTaskRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The new tasks come in the next update.
    randomTaskList.clear();
    // The check keeps the free count from going below zero when a draw is made without a free one.
    // With 1 free and 2 drawn, the first reply gives 0 and 3, the next 0 and 4.
    if (currTaskDayInfo.m_nFreeNum > 0) --currTaskDayInfo.m_nFreeNum;
    ++currTaskDayInfo.m_nRandNum;
}

void ClientTask::SendGetActiveReward(uint32_t activenessScore) {
    PATCHABLE(ClientTask::SendGetActiveReward, activenessScore);
    const auto value = static_cast<uint16_t>(activenessScore);
    // The requested value travels with the request and comes back as the handler's second
    // argument, where it names the box to record.
    Net().SendMsgGetActiveReward(Masked, value, WithContext(Bind(this, &ClientTask::OnGetActiveRewardRes), value));
}

void ClientTask::OnGetActiveRewardRes(const GameMsg_S2C_Task_GetActiveRewardRes& msg, uint16_t value) {
    PATCHABLE(ClientTask::OnGetActiveRewardRes, msg, value);
    Log::Info("OnGetActiveRewardResHandle");
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Keeps each value in the record once. The entry is what makes CheckHadGotActiveBoxRewardByVal
    // true, so SetActiveTaskRedPoint stops counting this box at its next run.
    if (!CheckHadGotActiveBoxRewardByVal(value)) currTaskDayInfo.m_setRecord.push_back(value);
    Events().FireNow(this, Event::GetActiveRewardResEventArgs::Create(value));
}

void ClientTask::SendActionTask(Common::ETaskAction eTaskAction) {
    PATCHABLE(ClientTask::SendActionTask, eTaskAction);
    Net().SendMsgActionTask(static_cast<uint8_t>(eTaskAction));
}

// ---- Questions

TaskDataPtr ClientTask::GetTaskInfoById(uint32_t taskID) const {
    PATCHABLE(ClientTask::GetTaskInfoById, taskID);
    // The check has to precede the cast to 16 bits. Without it 65541 would turn into 5 and return
    // a different task.
    if (taskID > UINT16_MAX) return nullptr;
    const auto found = m_DicAllTask.find(static_cast<uint16_t>(taskID));
    return found == m_DicAllTask.end() ? nullptr : found->second;
}

TaskDataPtr ClientTask::GetLevelTaskDataById(uint32_t TaskId) const {
    PATCHABLE(ClientTask::GetLevelTaskDataById, TaskId);
    TaskDataPtr task = GetTaskInfoById(TaskId);
    return task && task->ETaskType() == ETaskType::Main ? task : nullptr;
}

bool ClientTask::CheckHadGotActiveBoxRewardByVal(uint32_t value) const {
    PATCHABLE(ClientTask::CheckHadGotActiveBoxRewardByVal, value);
    // An empty record gives false for every value.
    return std::ranges::count(currTaskDayInfo.m_setRecord, value) != 0;
}

bool ClientTask::IsAllRandomTaskGotReward() const {
    PATCHABLE(ClientTask::IsAllRandomTaskGotReward);
    return std::ranges::all_of(
        randomTaskList, [](const TaskDataPtr& task) { return task->ETaskState() == ETaskState::ETaskState_HasReward; });
}

bool ClientTask::IsNeedCheckDanceClub(ETask_Complete_Type type) {
    PATCHABLE_STATIC(ClientTask::IsNeedCheckDanceClub, type);
    // A range test, so it depends on the order of the enumerators: a type inserted between these
    // two counts as a club task as well. Both ends are included, and they are the two types that
    // IsNeedCheckYacht accepts, so every yacht type passes here too.
    return type >= ETask_Complete_Type::ETask_Complete_TravelDanceClub &&
           type <= ETask_Complete_Type::ETask_Complete_YachtBuild;
}

bool ClientTask::IsNeedCheckYacht(ETask_Complete_Type type) {
    PATCHABLE_STATIC(ClientTask::IsNeedCheckYacht, type);
    return type == ETask_Complete_Type::ETask_Complete_TravelDanceClub ||
           type == ETask_Complete_Type::ETask_Complete_YachtBuild;
}

ItemDataList ClientTask::GetTaskRewardById(uint32_t taskId) const {
    PATCHABLE(ClientTask::GetTaskRewardById, taskId);
    ItemDataList rewards;
    // The rewards come from the table alone, so they can be asked for a task that the player does
    // not hold.
    const auto task = Config_t_task::Instance()->GetConfig(static_cast<uint16_t>(taskId));
    if (!task) return rewards;
    for (const ItemInfo& reward :
         Utility::ConvertExcel::ParseRewards(ForLocalSex(task->f_MaleReward, task->f_FemaleReward))) {
        // An item that the item table does not know is logged by the record and left out.
        if (ItemDataPtr item = ClientItemData::CreateItem(reward.m_nItemID, reward.m_nCount)) rewards.push_back(item);
    }
    return rewards;
}

std::vector<ItemInfo> ClientTask::TaskRewardItems(uint32_t taskId) const {
    PATCHABLE(ClientTask::TaskRewardItems, taskId);
    std::vector<ItemInfo> items;
    // Built from GetTaskRewardById, so items that it leaves out are missing here as well.
    for (const ItemDataPtr& reward : GetTaskRewardById(taskId)) items.push_back({reward->ItemID(), reward->Count(), 0});
    return items;
}

uint32_t ClientTask::CalMinIndexHadReward() const {
    PATCHABLE(ClientTask::CalMinIndexHadReward);
    const auto& rows = Config_t_task::Instance()->AllMainTaskList();
    // The state is the outer loop, so a waiting reward at any level wins over a task under way.
    // With level 5 accepted and level 8 completed the answer is 8; only if nothing is completed
    // does the second pass return 5.
    for (const ETaskState wanted : {ETaskState::ETaskState_Completed, ETaskState::ETaskState_Accepted}) {
        for (const Item_t_task* row : rows) {
            const TaskDataPtr task = GetLevelTaskDataById(row->f_TaskId);
            if (task && task->ETaskState() == wanted) return row->f_TaskLevel;
        }
    }
    const uint32_t level = RoleLevel();
    const uint32_t lowest = Config_t_task::Instance()->MainQuestMinLevel();
    if (level < lowest) return lowest;
    // Walks down from the role's level to the nearest one that has main tasks. At level 7, with
    // tasks for levels 3 and 5, it returns 5. Stopping above 0 keeps the unsigned counter from
    // wrapping.
    for (uint32_t candidate = level; candidate > 0; --candidate) {
        if (Config_t_task::Instance()->GetLevelConfigListByLevel(candidate)) return candidate;
    }
    return 0;
}

void ClientTask::GetMainTaskByData(TaskDataList& list, const MainTaskData* data) const {
    PATCHABLE(ClientTask::GetMainTaskByData, list, data);
    // Emptied before the null check, so null data leaves an empty list and not the caller's
    // previous one.
    list.clear();
    if (!data) return;
    for (const Item_t_task* row : data->config) {
        TaskDataPtr task = GetTaskInfoById(row->f_TaskId);
        // A task not yet given stands by, not started, and is not kept.
        if (!task) task = ClientTaskData::CreateTask({row->f_TaskId, uint8_t(ETaskState::ETaskState_None), 0});
        list.push_back(task);
    }
    SortTask(list);
}

bool ClientTask::IsAllGotByMainData(const MainTaskData* data) const {
    PATCHABLE(ClientTask::IsAllGotByMainData, data);
    if (!data) return false;
    return std::ranges::all_of(data->config, [this](const Item_t_task* row) {
        const TaskDataPtr task = GetTaskInfoById(row->f_TaskId);
        // A task the player has not been given counts as not taken. With three tasks in a level,
        // two taken and one missing, the result is false.
        return task && task->ETaskState() == ETaskState::ETaskState_HasReward;
    });
}

void ClientTask::GetDanceClubTask(TaskDataList& list) const {
    PATCHABLE(ClientTask::GetDanceClubTask, list);
    // The caller's list must not be the one from DanceClubTaskList(), which would be emptied here
    // before it is read.
    list.clear();
    for (const TaskDataPtr& entry : danceClubTaskList) {
        if (TaskDataPtr task = GetTaskInfoById(entry->TaskID())) list.push_back(task);
    }
    SortTask(list);
}

void ClientTask::SortTask(TaskDataList& list) {
    PATCHABLE_STATIC(ClientTask::SortTask, list);
    // The sort is not stable, but TaskOrderBefore settles ties by id, so the result does not
    // depend on the order before. The comparison dereferences both pointers, so the list must hold
    // no null.
    std::ranges::sort(list, [](const TaskDataPtr& a, const TaskDataPtr& b) { return TaskOrderBefore(*a, *b); });
}

std::vector<MainTaskData>& ClientTask::AllMainTaskData() {
    PATCHABLE(ClientTask::AllMainTaskData);
    // Built on the first call and then kept, so selections stored in the records last between
    // calls. While the level table is empty nothing is kept, and the next call tries again.
    if (m_allMainTaskData.empty()) {
        for (const auto& [level, tasks] : Config_t_task::Instance()->LevelDic()) {
            m_allMainTaskData.push_back(MainTaskData::Create(level, tasks));
        }
    }
    return m_allMainTaskData;
}

// ---- Red dots

void ClientTask::SetActiveTaskRedPoint() {
    PATCHABLE(ClientTask::SetActiveTaskRedPoint);
    // Adds finished tasks to boxes that are within reach and not yet opened. With 2 finished
    // tasks, a score of 60 and boxes at 20, 50 and 80 of which 20 is recorded, only 50 counts, so
    // the total is 3.
    uint32_t count = CountCompleted(activeTaskList);
    for (const Item_t_task_active& box : Config_t_task_active::Instance()->Array()) {
        if (!CheckHadGotActiveBoxRewardByVal(box.f_VctiveValue) &&
            box.f_VctiveValue <= currTaskDayInfo.m_nActivenessScore)
            ++count;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::TaskSystem, kActiveKey, count);
    AnnounceRedPoints();
}

void ClientTask::SetMainTaskRedPoint() {
    PATCHABLE(ClientTask::SetMainTaskRedPoint);
    // Goes through the table's levels and not the player's tasks, so a level with nothing waiting
    // is set to 0 and loses an earlier dot.
    for (const auto& [level, rows] : Config_t_task::Instance()->LevelDic()) {
        uint32_t count = 0;
        for (const Item_t_task* row : rows) {
            const TaskDataPtr task = GetTaskInfoById(row->f_TaskId);
            if (task && task->ETaskState() == ETaskState::ETaskState_Completed) ++count;
        }
        // One string serves every level's key, so that a task's progress pushed during a dance round allocates nothing.
        Utility::Text::FormatInto(m_mainTaskKey, RedPointType::TaskSystem_Main_Key_, level);
        Clients().CRedPoint().SetTargetNum(SystemType::TaskSystem, m_mainTaskKey, count);
    }
    AnnounceRedPoints();
}

void ClientTask::SetRandomTaskRedPoint() {
    PATCHABLE(ClientTask::SetRandomTaskRedPoint);
    // Free draws add one however many there are: 3 free draws and 2 finished tasks give 3, not 5.
    const uint32_t count = (currTaskDayInfo.m_nFreeNum > 0 ? 1u : 0u) + CountCompleted(randomTaskList);
    Clients().CRedPoint().SetTargetNum(SystemType::TaskSystem, kRandomKey, count);
    AnnounceRedPoints();
}

void ClientTask::SetDanceClubTaskRedPoint() {
    PATCHABLE(ClientTask::SetDanceClubTaskRedPoint);
    // Outside a club the dot is set to 0, although the list keeps its tasks.
    const uint32_t count = ClubView::InClub() ? CountCompleted(danceClubTaskList) : 0;
    // This count goes to the dance-club system's tree, while the other three setters write to the
    // task system's.
    Clients().CRedPoint().SetTargetNum(SystemType::DanceClubSystem, kDanceClubKey, count);
    AnnounceRedPoints();
}

void ClientTask::AnnounceRedPoints() {
    PATCHABLE(ClientTask::AnnounceRedPoints);
    // Carries no count and is fired after every recount, even when the number is unchanged.
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

bool ClientTask::IsRandomTask() const {
    PATCHABLE(ClientTask::IsRandomTask);
    // False after an accepted draw, because OnRandomTaskRes empties the list, until an update
    // brings the new tasks.
    return !randomTaskList.empty();
}

const OrderedMap<uint16_t, TaskDataPtr>& ClientTask::CurrAllTaskDic() const {
    SCRIPT_CALLABLE(ClientTask::CurrAllTaskDic);
    return m_DicAllTask;
}

TaskDataList& ClientTask::ActiveTaskList() {
    SCRIPT_CALLABLE(ClientTask::ActiveTaskList);
    // This and the list accessors below return the live list, not a copy. Adding or removing
    // entries changes what the red dots count, and a later push may clear or reorder the list.
    return activeTaskList;
}

TaskDataList& ClientTask::MainTaskList() {
    SCRIPT_CALLABLE(ClientTask::MainTaskList);
    // The questions about levels and the main dots read m_DicAllTask and not this list.
    return mainTaskList;
}

TaskDataList& ClientTask::RandomTaskList() {
    SCRIPT_CALLABLE(ClientTask::RandomTaskList);
    return randomTaskList;
}

TaskDataList& ClientTask::ActivityTaskList() {
    SCRIPT_CALLABLE(ClientTask::ActivityTaskList);
    return activityTaskList;
}

TaskDataList& ClientTask::DanceClubTaskList() {
    SCRIPT_CALLABLE(ClientTask::DanceClubTaskList);
    return danceClubTaskList;
}

TaskDataList& ClientTask::BingoTaskList() {
    SCRIPT_CALLABLE(ClientTask::BingoTaskList);
    // Unlike ActivityTaskList, this list and the battle-pass one pass through ShortList, so they
    // hold only completed, accepted and taken tasks, grouped in that order as of the last merge.
    return bingoTaskList;
}

TaskDataList& ClientTask::BPTaskList() {
    SCRIPT_CALLABLE(ClientTask::BPTaskList);
    return bpTaskList;
}

const Network::TaskDayInfo& ClientTask::CurrTaskDayInfo() const {
    SCRIPT_CALLABLE(ClientTask::CurrTaskDayInfo);
    // The record is overwritten by pushes and replies, so a kept reference shows the new values;
    // copy it to compare before and after.
    return currTaskDayInfo;
}

}  // namespace Modules::Client
