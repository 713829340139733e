/*
 * Checks the bytes of the task messages and then drives ClientTask the way the server would.
 * Push() hands a server message to its registered processer, the client updates its task list and
 * day record, and the tests read the result back through ClientTask and the red point counts.
 * Several replies carry just a result code, so the client has to remember what it asked for, and
 * the order of requests and replies matters throughout.
 */
#include "features/task/ClientTask.h"

#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "features/task/TaskMessages.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using Common::ETaskState;
using testing::ElementsAre;

// TaskInfo carries its state as a plain byte, so the enum has to be converted before it can go
// into a message.
uint8_t S(ETaskState state) {
    return static_cast<uint8_t>(state);
}

class TaskClient : public Testing::ClientSystemsTest {
protected:
    // Values are forwarded to Msg::Of(), so they must have the types of the message's fields. The
    // message goes straight to the processer found under its id, without being encoded, so one
    // must be registered for that id.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static ClientTask& Tasks() { return Clients().CTask(); }
    static uint32_t TaskDots() { return Clients().CRedPoint().RootNum(Common::SystemType::TaskSystem); }
    // Looks the task up and reads it at once, so the id must be one that a pushed list has already
    // brought.
    static ETaskState StateOf(uint16_t id) { return Tasks().GetTaskInfoById(id)->ETaskState(); }
};

// A task is a two-byte id, a one-byte state and a four-byte number, so {201, 2, 3} is c900 02
// 03000000. In the day record the third field and the box values take two bytes: 0x0150 is 5001,
// and 20 and 50 are 1400 and 3200.
TEST(TaskWireBytes, AnUpdateOfTwoTasksAndADayRecord) {
    Testing::ExpectBody(GameMsg_S2C_Task_UpdateRes::Of(std::vector<TaskInfo>{{201, 2, 3}, {0x0102, 1, 0x00010000}}),
                        "0200 c900 02 03000000 0201 01 00000100");
    Testing::ExpectBody(GameMsg_S2C_Task_UpdateDayRes::Of(TaskDayInfo{1, 2, 0x0150, {20, 50}}),
                        "01 02 5001 0200 1400 3200");
    Testing::ExpectBody(GameMsg_S2C_Task_SyncList::Of(std::vector<TaskInfo>{{7, 4, 1}}, TaskDayInfo{0, 1, 20, {}}),
                        "0100 0700 04 01000000 00 01 1400 0000");
    Testing::ExpectBody(GameMsg_C2S_Task_Commit::Of(uint16_t(105)), "6900");
    Testing::ExpectBody(GameMsg_S2C_Task_CommitRes::Of(205302u), "f6210300");
    Testing::ExpectBody(GameMsg_C2S_Task_Rand::Of(), "");
    Testing::ExpectBody(GameMsg_S2C_Task_RandRes::Of(1u), "01000000");
    Testing::ExpectBody(GameMsg_C2S_Task_GetActiveReward::Of(uint16_t(80)), "5000");
    Testing::ExpectBody(GameMsg_S2C_Task_GetActiveRewardRes::Of(0x01020304u), "04030201");
}

// State outweighs id: the completed 4 and 9 lead, then come the accepted 2 and the stateless 3.
// Task 1, whose reward is taken, follows them despite having the lowest id, and the destroyed 5 is
// last. Ids decide between 4 and 9, which share a state and were added in the opposite order.
TEST_F(TaskClient, TheOrderIsTotalFinishedFirstThenOpenThenTakenThenWithdrawnEachById) {
    TaskDataList list;
    for (const auto& [id, state] :
         std::vector<std::pair<uint16_t, ETaskState>>{{9, ETaskState::ETaskState_Completed},
                                                      {3, ETaskState::ETaskState_None},
                                                      {5, ETaskState::ETaskState_Destroy},
                                                      {1, ETaskState::ETaskState_HasReward},
                                                      {2, ETaskState::ETaskState_Accepted},
                                                      {4, ETaskState::ETaskState_Completed}}) {
        list.push_back(ClientTaskData::CreateTask({id, S(state), 0}));
    }
    ClientTask::SortTask(list);
    std::vector<uint16_t> ids;
    for (const TaskDataPtr& task : list) ids.push_back(task->TaskID());
    EXPECT_THAT(ids, ElementsAre(4, 9, 2, 3, 1, 5));
}

// The commit reply holds a code and no task id. The first reply, 0, therefore settles 105, which
// was sent first; the second one refuses 106 and leaves it completed, so it can be committed
// again.
TEST_F(TaskClient, EachCommitReplyIsBookedToItsOwnRequestInSendingOrder) {
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{{105, S(ETaskState::ETaskState_Completed), 1},
                                                          {106, S(ETaskState::ETaskState_Completed), 10}},
                                    TaskDayInfo{});
    Tasks().SendCommitTask(105);
    Tasks().SendCommitTask(106);
    Push<GameMsg_S2C_Task_CommitRes>(0u);
    EXPECT_EQ(StateOf(105), ETaskState::ETaskState_HasReward);
    EXPECT_EQ(StateOf(106), ETaskState::ETaskState_Completed);
    Push<GameMsg_S2C_Task_CommitRes>(205302u);
    EXPECT_EQ(StateOf(106), ETaskState::ETaskState_Completed);
}

TEST_F(TaskClient, TheDotsFollowTheDayRecordAndTheDraw) {
    // The sample boxes open at 20, 50, 80 and 100 points.
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{}, TaskDayInfo{2, 0, 0, {}});
    EXPECT_EQ(TaskDots(), 1u) << "a free draw";
    // 50 points reach the boxes at 20 and 50, and the list {20} marks the first as opened, which
    // leaves one box to add to the dot of the draw.
    Push<GameMsg_S2C_Task_UpdateDayRes>(TaskDayInfo{2, 0, 50, {20}});
    EXPECT_EQ(TaskDots(), 2u) << "the draw and the box at 50; the one at 20 is open";

    // A new list replaces the day record, so the points fall back to 0 and the box's dot goes too.
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{}, TaskDayInfo{1, 0, 0, {}});
    Tasks().SendRandomTask();
    // The reply brings no new day record; on code 0 the client itself moves one from the free
    // draws to the draws made, so 1 and 0 become 0 and 1.
    Push<GameMsg_S2C_Task_RandRes>(0u);
    EXPECT_EQ(Tasks().CurrTaskDayInfo().m_nFreeNum, 0);
    EXPECT_EQ(Tasks().CurrTaskDayInfo().m_nRandNum, 1);
    Push<GameMsg_S2C_Task_UpdateRes>(std::vector<TaskInfo>{{301, S(ETaskState::ETaskState_Completed), 2}});
    EXPECT_EQ(TaskDots(), 1u) << "only the finished random task";
}

TEST_F(TaskClient, ABoxReplyIsBookedToItsValueAndATaskWithoutARowJoinsNoList) {
    // Task 65000 can still be found by its id, with the type Max standing for no type. With 60
    // points the boxes at 20 and 50 are both within reach.
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{{65000, S(ETaskState::ETaskState_Completed), 1}},
                                    TaskDayInfo{0, 0, 60, {}});
    EXPECT_EQ(Tasks().GetTaskInfoById(65000)->ETaskType(), Common::ETaskType::Max);
    EXPECT_TRUE(Tasks().MainTaskList().empty() && Tasks().ActiveTaskList().empty());
    Tasks().SendGetActiveReward(20);
    Tasks().SendGetActiveReward(50);
    // One reply for two requests: it has no box value, so it counts for 20, the box asked for
    // first, and 50 stays unopened.
    Push<GameMsg_S2C_Task_GetActiveRewardRes>(0u);
    EXPECT_TRUE(Tasks().CheckHadGotActiveBoxRewardByVal(20));
    EXPECT_FALSE(Tasks().CheckHadGotActiveBoxRewardByVal(50));
}

// The bingo's tasks 701 to 703: the activity counts its finished ones from each list that the server sends.
TEST_F(TaskClient, TheBingosDotCountsItsFinishedTasksAfterEachList) {
    const auto bingoDots = [] { return Clients().CRedPoint().RootNum(Common::SystemType::Bingo); };
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{{701, S(ETaskState::ETaskState_Completed), 1},
                                                          {702, S(ETaskState::ETaskState_Completed), 1},
                                                          {703, S(ETaskState::ETaskState_Accepted), 0}},
                                    TaskDayInfo{});
    EXPECT_EQ(bingoDots(), 2u);
    // An update merges by id: 703 is now finished while 701 and 702 keep their state, so the count
    // rises from 2 to 3. A full list, as pushed next, replaces what was there.
    Push<GameMsg_S2C_Task_UpdateRes>(std::vector<TaskInfo>{{703, S(ETaskState::ETaskState_Completed), 1}});
    EXPECT_EQ(bingoDots(), 3u);
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{}, TaskDayInfo{});
    EXPECT_EQ(bingoDots(), 0u) << "a list without them leaves none";
}

}  // namespace
}  // namespace Modules::Client
