// The task list and the day record of each role: what the server sends after login, and the commits, random draws and
// activeness boxes that the client asks for.
#include "sandbox/task/Tasks.h"

#include <algorithm>
#include <map>

#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_active.h"
#include "features/task/TaskMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::TaskInfo;

// Keeps each role's `TaskBook` in step with the calendar, the role's level and its deeds. The
// request handlers reach the book through `BookOf`, which turns the day and fills in missing tasks
// before they read it. Deeds arrive through `CountDeed` and `CountLevel`, which raise progress
// until `Finish` marks a task completed; `OnCommit` then pays it and marks it rewarded. The
// activeness that commits earn gathers in `dayInfo`, where `OnOpenBox` compares it with a box's
// threshold. Progress is stored whether or not the player is online; only the messages need a
// session.
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;
/// The item whose count in a task's reward is activeness for the day, not a thing for the bag.
constexpr uint32_t kActivenessItem = 13;
/// Random tasks handed out by one draw.
constexpr size_t kTasksPerDraw = 2;
constexpr uint8_t kFreeDrawsPerDay = 1;
// Serves both as the delay between two ticks and as the seconds that each tick counts, so the two
// stay equal whatever the value.
constexpr uint32_t kOnlineTickSeconds = 60;

// Code 0 means success in the replies. A code without a number is one more than the one above it:
// `kNotFinished` is 205302 and `kBoxOpened` 205703, so a code put in between shifts those after
// it.
enum Refusal : uint32_t {
    kNoSuchTask = 205301,
    kNotFinished,
    kNoDrawLeft = 205501,
    kNoSuchBox = 205701,
    kTooFewPoints,
    kBoxOpened,
};

uint8_t StateOf(ETaskState state) {
    return static_cast<uint8_t>(state);
}

// The pointer leads into `book.tasks` and dangles once a task is added or erased. Null when the
// book lacks the task.
TaskInfo* Find(TaskBook& book, uint16_t taskId) {
    const auto found = std::ranges::find(book.tasks, taskId, &TaskInfo::m_nTaskID);
    return found == book.tasks.end() ? nullptr : &*found;
}

// Moves only an accepted task, so one whose reward was taken cannot become completed again. Call
// it after each change of progress.
void Finish(TaskInfo& task, const Item_t_task& row) {
    if (task.m_nState == StateOf(ETaskState::ETaskState_Accepted) && task.m_nProgress >= row.f_Value)
        task.m_nState = StateOf(ETaskState::ETaskState_Completed);
}

/// Gives what a new level unlocks; the list of those it added.
std::vector<TaskInfo> UnlockMainTasks(Role& role, TaskBook& book) {
    std::vector<TaskInfo> added;
    const uint16_t level = role.Section<Profile>().level;
    for (const Item_t_task* row : Config_t_task::Instance()->AllMainTaskList()) {
        // Rewarded main tasks stay in the book, so this lookup also keeps them from being handed
        // out a second time. That makes the method harmless to repeat.
        if (row->f_TaskLevel > level || Find(book, row->f_TaskId)) continue;
        TaskInfo task{row->f_TaskId, StateOf(ETaskState::ETaskState_Accepted), 0};
        // Levels gained before the unlock count too: at level 12, a task that asks for level 10
        // starts with progress 12 and is completed by the next line.
        if (row->f_Event == ETask_Complete_Type::ETask_Complete_LevelUp) task.m_nProgress = level;
        Finish(task, *row);
        book.tasks.push_back(task);
        added.push_back(task);
    }
    return added;
}

/// A new day takes back the daily, club and random tasks of the last one and starts the daily ones again.
bool TurnDay(Game& game, TaskBook& book) {
    // Whole days by integer division: second 172,799 is still day 1, and second 172,800 begins day
    // 2.
    const uint32_t today = game.NowSeconds() / kSecondsPerDay;
    if (book.day == today) return false;
    book.day = today;
    // Tasks whose row has left the table go as well. The daily ones must be gone before the loop
    // below, which adds them without looking for duplicates.
    std::erase_if(book.tasks, [](const TaskInfo& task) {
        const auto row = Config_t_task::Instance()->GetConfig(task.m_nTaskID);
        return !row || row->f_Story == ETaskType::Active || row->f_Story == ETaskType::Random ||
               row->f_Story == ETaskType::DanceClub;
    });
    for (const Item_t_task* row : Config_t_task::Instance()->AllActiveTaskList()) {
        book.tasks.push_back({row->f_TaskId, StateOf(ETaskState::ETaskState_Accepted), 0});
    }
    // A whole new record: besides restoring the free draw, it drops yesterday's activeness, draw
    // count and opened boxes.
    book.dayInfo = {.m_nFreeNum = kFreeDrawsPerDay};
    return true;
}

/// The day's club tasks, where the book lacks them. They are every role's, as the check-in is, so that a role that
/// joins a club finds them begun: the club's window shows them only to its members.
void HandOutClubTasks(TaskBook& book) {
    for (const Item_t_task* row : Config_t_task::Instance()->AllDanceClubTaskList()) {
        if (!Find(book, row->f_TaskId))
            book.tasks.push_back({row->f_TaskId, StateOf(ETaskState::ETaskState_Accepted), 0});
    }
}

// The day turns first, because `TurnDay` would erase club tasks that were handed out before it.
// Each step may move the vector's contents, so take pointers to tasks only after this call.
TaskBook& BookOf(Game& game, Role& role) {
    TaskBook& book = role.Section<TaskBook>();
    TurnDay(game, book);
    HandOutClubTasks(book);
    UnlockMainTasks(role, book);
    return book;
}

void Tell(Game& game, Role& role, const std::vector<TaskInfo>& changed) {
    if (changed.empty()) return;
    // A role without a session misses the message but not the change, since `SendTaskList` sends
    // the whole book when it next enters.
    if (const auto session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_Task_UpdateRes>(changed);
}

void TellDay(Game& game, Role& role, const TaskBook& book) {
    if (const auto session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_Task_UpdateDayRes>(book.dayInfo);
}

void SendTaskList(Session& session) {
    TaskBook& book = BookOf(session.GetGame(), session.GetRole());
    // The list goes out before the login is counted, so that an update caused by the login names
    // tasks the client already has.
    session.Send<GameMsg_S2C_Task_SyncList>(book.tasks, book.dayInfo);
    CountDeed(session.GetGame(), session.GetRole(), ETask_Complete_Type::ETask_Complete_SameDayFirstLogin);
}

void OnCommit(Session& session, const GameMsg_C2S_Task_Commit& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    TaskBook& book = BookOf(game, role);
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Task_CommitRes>(code); };
    TaskInfo* task = Find(book, request.m_nTaskID);
    const auto row = Config_t_task::Instance()->GetConfig(request.m_nTaskID);
    if (!task || !row) return answer(kNoSuchTask);
    if (task->m_nState != StateOf(ETaskState::ETaskState_Completed)) return answer(kNotFinished);

    std::vector<ItemInfo> things;
    uint32_t activeness = 0;
    for (const ItemInfo& reward : Utility::ConvertExcel::ParseRewards(
             BySex(role.Section<Profile>().sex, row->f_MaleReward, row->f_FemaleReward))) {
        if (reward.m_nItemID == kActivenessItem) {
            // Activeness is summed apart from the goods: a reward of 20 of item 13 and one other
            // item adds 20 points and leaves one entry in `things`.
            activeness += reward.m_nCount;
        } else {
            things.push_back(reward);
        }
    }
    // The state changes before the reward is granted, so the task can no longer be committed by
    // then. `taken` is a copy because `task` would dangle if granting led to new tasks in the
    // book.
    task->m_nState = StateOf(ETaskState::ETaskState_HasReward);
    const TaskInfo taken = *task;
    Grant(game, role, things);
    answer(0);
    Tell(game, role, {taken});
    if (activeness == 0) return;
    // The score is 16 bits wide, so the sum is made in 32 bits and capped: 65,530 plus 20 gives
    // 65,535 instead of wrapping to 14.
    book.dayInfo.m_nActivenessScore =
        static_cast<uint16_t>(std::min<uint32_t>(UINT16_MAX, book.dayInfo.m_nActivenessScore + activeness));
    TellDay(game, role, book);
}

void OnDraw(Session& session, const GameMsg_C2S_Task_Rand& /*request*/) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    TaskBook& book = BookOf(game, role);
    if (book.dayInfo.m_nFreeNum == 0) return session.Send<GameMsg_S2C_Task_RandRes>(uint32_t(kNoDrawLeft));
    --book.dayInfo.m_nFreeNum;
    ++book.dayInfo.m_nRandNum;

    // The drawn tasks replace what an earlier draw gave; the client empties its list on the reply.
    std::vector<const Item_t_task*> pool = Config_t_task::Instance()->AllRandomTaskList();
    // Erasing comes before drawing, so a task from the last draw can come up again without
    // standing in the book twice.
    std::erase_if(book.tasks, [](const TaskInfo& task) {
        const auto row = Config_t_task::Instance()->GetConfig(task.m_nTaskID);
        return row && row->f_Story == ETaskType::Random;
    });
    std::vector<TaskInfo> drawn;
    while (!pool.empty() && drawn.size() < kTasksPerDraw) {
        const auto pick = static_cast<size_t>(game.GetRandom().Range(0, static_cast<int>(pool.size())));
        drawn.push_back({pool[pick]->f_TaskId, StateOf(ETaskState::ETaskState_Accepted), 0});
        // The picked row leaves this local copy of the pool, so no entry is drawn twice in one
        // draw. A pool with a single row gives one task.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    book.tasks.insert(book.tasks.end(), drawn.begin(), drawn.end());
    // This must precede `Tell`: the client empties its random list on the reply and would lose
    // tasks it had been told of earlier.
    session.Send<GameMsg_S2C_Task_RandRes>(0u);
    Tell(game, role, drawn);
}

void OnOpenBox(Session& session, const GameMsg_C2S_Task_GetActiveReward& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    TaskBook& book = BookOf(game, role);
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Task_GetActiveRewardRes>(code); };
    // The request names a box by its threshold; the role's own score comes from the book. Points
    // are compared, not spent, so a score of 60 opens boxes at 20, 40 and 60, each once a day.
    const uint16_t value = request.m_nActivenessScore;
    const auto box = Config_t_task_active::Instance()->GetConfig(value);
    if (!box) return answer(kNoSuchBox);
    if (book.dayInfo.m_nActivenessScore < value) return answer(kTooFewPoints);
    if (std::ranges::count(book.dayInfo.m_setRecord, value) != 0) return answer(kBoxOpened);
    book.dayInfo.m_setRecord.push_back(value);
    GrantBySex(game, role, box->f_RewardMale, box->f_RewardFemale);
    answer(0);
}

/// Which stay of each role is running, so that a clock of an earlier stay stops when the role comes back.
struct OnlineClocks {
    std::map<uint32_t, uint32_t> stays;
};

void CountOnline(Game& game, uint32_t roleId, uint32_t stay) {
    // Someone who leaves and returns within a minute has stay 2 while the clock of stay 1 is still
    // pending. That clock ends here; otherwise two clocks would count every minute double.
    if (game.State<OnlineClocks>().stays[roleId] != stay) return;
    const Engine::Handle<Session> session = game.SessionOf(roleId);
    // Returning without another `After` ends the clock, and the unfinished minute is not counted.
    if (!session) return;
    CountDeed(game, session->GetRole(), ETask_Complete_Type::ETask_Complete_Online, kOnlineTickSeconds);
    game.After(kOnlineTickSeconds, Engine::Bind(&game, [&game, roleId, stay] { CountOnline(game, roleId, stay); }));
}

/// Online time counts in whole minutes of a stay.
void StartOnlineClock(Session& session) {
    Game& game = session.GetGame();
    const uint32_t roleId = session.GetRole().id;
    const uint32_t stay = ++game.State<OnlineClocks>().stays[roleId];
    game.After(kOnlineTickSeconds, Engine::Bind(&game, [&game, roleId, stay] { CountOnline(game, roleId, stay); }));
}

const Feature kTasks("tasks", [](Handlers& on) {
    on.Enter(SendTaskList);
    on.Enter(StartOnlineClock);
    on.Request(OnCommit);
    on.Request(OnDraw);
    on.Request(OnOpenBox);
});

}  // namespace

void CountDeed(Game& game, Role& role, ETask_Complete_Type deed, uint32_t amount) {
    TaskBook& book = role.Section<TaskBook>();
    const bool newDay = TurnDay(game, book);
    // A task unlocked here and moved by the same deed is listed twice, with its newer state last,
    // so the order of `changed` matters.
    std::vector<TaskInfo> changed = UnlockMainTasks(role, book);
    for (TaskInfo& task : book.tasks) {
        const auto row = Config_t_task::Instance()->GetConfig(task.m_nTaskID);
        if (!row || row->f_Event != deed || task.m_nState != StateOf(ETaskState::ETaskState_Accepted)) continue;
        // Progress stops at the target: 55 plus 60 towards 100 gives 100.
        task.m_nProgress = std::min(row->f_Value, task.m_nProgress + amount);
        Finish(task, *row);
        changed.push_back(task);
    }
    // An update can only name tasks that exist. After a new day the client must also lose the
    // erased ones, so it gets the full list instead.
    if (newDay) {
        if (const auto session = game.SessionOf(role.id))
            session->Send<GameMsg_S2C_Task_SyncList>(book.tasks, book.dayInfo);
        return;
    }
    Tell(game, role, changed);
}

void CountLevel(Game& game, Role& role) {
    TaskBook& book = role.Section<TaskBook>();
    TurnDay(game, book);
    std::vector<TaskInfo> changed = UnlockMainTasks(role, book);
    const uint16_t level = role.Section<Profile>().level;
    for (TaskInfo& task : book.tasks) {
        const auto row = Config_t_task::Instance()->GetConfig(task.m_nTaskID);
        if (!row || row->f_Event != ETask_Complete_Type::ETask_Complete_LevelUp) continue;
        // Progress is set to the level, not added to, so repeated calls change nothing. Tasks just
        // unlocked already stand at this level and are skipped, which keeps them from being
        // reported twice.
        if (task.m_nState != StateOf(ETaskState::ETaskState_Accepted) || task.m_nProgress >= level) continue;
        task.m_nProgress = level;
        Finish(task, *row);
        changed.push_back(task);
    }
    Tell(game, role, changed);
}

}  // namespace Sandbox
