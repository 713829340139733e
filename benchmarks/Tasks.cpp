// The task window over 300 daily tasks: it shows its first cells within 30 ms of being asked for. GL's time is left
// out.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <chrono>
#include <map>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_task.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Service.h"
#include "features/task/ClientTask.h"
#include "features/task/TaskMessages.h"
#include "net/NetworkManager.h"
#include "tests/journeys/harness/Player.h"
#include "tests/support/TestEnvironment.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using Common::ETask_Complete_Type;
using Common::ETaskState;
using Common::ETaskType;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr uint16_t kTasks = 300;
// The added tasks take the ids 6000 to 6299.
constexpr uint16_t kFirstId = 6000;
constexpr uint32_t kGoal = 10;
/// A daily task that the sample content already has, which the login brings.
constexpr uint16_t kDailyLogin = 201;

std::string StoredText(const std::type_info& table) {
    const TableSchema& schema = SchemaOf(table);
    return Engine::Bundle::Open(Testing::ContentFolder() / "package" / schema.BundlePath())->Read(schema.FileName());
}

/// 300 more daily tasks, each a few dances for gold and activeness, written in the stored table's own columns.
void GivenThreeHundredDailyTasks() {
    std::string text = StoredText(typeid(Config_t_task));
    // A copy, not a view of the text: the loop below appends to the text, which may move its
    // characters, while it still reads column names from the header.
    const std::string header = text.substr(0, text.find('\n'));
    for (uint16_t i = 0; i < kTasks; ++i) {
        // Only these columns are filled. The rewards vary from task to task: for i = 8 both are
        // "13,13|1,150", from 5 + 8 and 100 + 1 * 50.
        const std::map<std::string_view, std::string> cells = {
            {"f_TaskId", std::to_string(kFirstId + i)},
            {"f_TaskName_old", fmt::format("舞步练习{}", i + 1)},
            {"f_Describe_old", fmt::format("完成{}次跳舞", kGoal)},
            {"f_Story", std::to_string(int(ETaskType::Active))},
            {"f_Event", std::to_string(int(ETask_Complete_Type::ETask_Complete_Dance))},
            {"f_Value", std::to_string(kGoal)},
            {"f_JumpPanel", "1"},
            {"f_MaleReward", fmt::format("13,{}|1,{}", 5 + i % 20, 100 + i % 7 * 50)},
            {"f_FemaleReward", fmt::format("13,{}|1,{}", 5 + i % 20, 100 + i % 7 * 50)},
        };
        std::string_view columns = header;
        std::string line;
        // Walks the header's names in their order and writes the matching cell, or nothing for a
        // column that the map lacks. A header of f_TaskId, some other column and f_Value would
        // give "6000", an empty cell and "10".
        while (!columns.empty()) {
            const size_t tab = columns.find('\t');
            const std::string_view column = columns.substr(0, tab);
            if (const auto cell = cells.find(column); cell != cells.end()) line += cell->second;
            // The last column has no tab behind it, so the loop ends before adding one and the row
            // keeps as many tabs as the header.
            if (tab == std::string_view::npos) break;
            line += '\t';
            columns.remove_prefix(tab + 1);
        }
        // The first row added starts on a line of its own only if the stored text ends with a line
        // break.
        text += line + '\n';
    }
    // The text handed over holds the stored rows as well as the new ones.
    Service<TableSet>().Read(SchemaOf(typeid(Config_t_task)), text);
}

/// The list that the server sends after login, over the sample tasks and the 300: finished, taken and under way.
void GivenTheTaskListOfThreeHundred(Testing::Player& player) {
    // The login's own tasks must be there first, since the loop below copies them into the new
    // list with the states that they have.
    player.WaitUntil([] { return Clients().CTask().GetTaskInfoById(kDailyLogin) != nullptr; });
    Network::GameMsg_S2C_Task_SyncList list;
    for (const auto& [id, task] : Clients().CTask().CurrAllTaskDic()) {
        list.m_listTask.push_back({id, uint8_t(task->ETaskState()), 0});
    }
    // The four states repeat over the 300 tasks: 150 are accepted, 75 completed and 75 have had
    // their reward.
    constexpr ETaskState kStates[] = {ETaskState::ETaskState_Accepted, ETaskState::ETaskState_Completed,
                                      ETaskState::ETaskState_Accepted, ETaskState::ETaskState_HasReward};
    for (uint16_t i = 0; i < kTasks; ++i) {
        const ETaskState state = kStates[i % std::size(kStates)];
        // An accepted task's count stays below the goal, as i % 10 is at most 9, and the others
        // have reached it. So i = 12 is accepted with 2 of 10, and i = 13 is completed with 10.
        list.m_listTask.push_back(
            {uint16_t(kFirstId + i), uint8_t(state), state == ETaskState::ETaskState_Accepted ? i % kGoal : kGoal});
    }
    // The day's other values are kept as the client has them; only the score is set.
    list.m_dayInfo = Clients().CTask().CurrTaskDayInfo();
    list.m_dayInfo.m_nActivenessScore = 60;
    // The message goes straight to its handler within this call, so the list need not be waited
    // for.
    Network::NetworkManager::Instance().FindProcesser(list.kId)->DispatchMsg(list);
}

// The awaited task is 6001 and not 6000, because the first of the repeating states is accepted and
// the second completed: 6001 is the lowest id among the finished ones.
void OpenTheTasks(Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_task);
    // Finished tasks come first, the lowest id at the top.
    player.WaitFor(fmt::format("ui_task/activeCtrl/{}/labTaskName", kFirstId + 1));
    player.Step();
}

void OpenTheTaskWindowWith300Tasks(benchmark::State& state) {
    constexpr Milliseconds kBudget(30);
    Testing::Player player;
    player.LogIn();
    // The rows are read before the list is dispatched, so that the ids which the list names are
    // already in the table.
    GivenThreeHundredDailyTasks();
    GivenTheTaskListOfThreeHundred(player);
    Milliseconds opening(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        OpenTheTasks(player);
        opening += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        // Hiding the window and the two steps after it fall outside both the sum and the
        // benchmark's timer, and leave the next pass a window to open.
        UIManager::HideUIWnd(UIFlag::ui_task);
        player.Step(2);
        state.ResumeTiming();
    }
    // Reported beside the time, to show how many tasks the window really had to list.
    state.counters["listed"] = double(Clients().CTask().ActiveTaskList().size());
    Benchmarks::Figure(state, "The task window with 300 tasks opening", (opening / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(OpenTheTaskWindowWith300Tasks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
