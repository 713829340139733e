// The bingo board's requests. A light takes one stamp and lights a cell not yet lit, at random; taking the lines gives
// each line whose four cells are lit and that was not taken, a line its first reward and the grand prize all of its
// own; a gift goes to an online friend by mail, as many as the board allows. The bingo tasks that earn the stamps are
// handed out with the board.
#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity_bingo.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_activity.h"
#include "features/activity/bingo/BingoMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/Bingo.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// Zero in a reply means success. The codes run on from each start, so kNoStamp is 669203 and
// kFriendOffline 669603. Each request has its own range, but kNotRunning answers all three.
enum Refusal : uint32_t {
    kNotRunning = 669201,
    kAllLit,
    kNoStamp,
    kNothingToTake = 669401,
    kNoGiftLeft = 669601,
    kNotAFriend,
    kFriendOffline,
};

// A line that names fewer cells never completes; cells past the fourth are ignored.
constexpr size_t kCellsOfALine = 4;
constexpr uint8_t kGrandPrize = 3;

// The later of two rows with one activity id wins. Null means the table has no row for it, which
// the callers answer as not running.
const Item_t_activity_bingo* BoardRow(uint32_t activityId) {
    const Item_t_activity_bingo* found = nullptr;
    for (const auto& row : Config_t_activity_bingo::Instance()->Array()) {
        if (row.f_ActivityID == activityId) found = &row;
    }
    return found;
}

// Cells count from 0, one bit each: cell 5 is the mask 32. The range check comes first because the
// cell may be parsed from table text, and a shift by the width of the mask or more is undefined.
bool IsLit(const ActivityBingo& board, uint32_t cell) {
    return cell < ActivityBingo::kCells && (board.m_bitLighted & (1u << cell)) != 0;
}

// For the cells "0,1,2,3" the four lowest bits must all be set, a mask of 15.
bool IsComplete(const ActivityBingo& board, const Item_t_activity_bingo_reward& line) {
    const std::vector<std::string_view> cells = SplitNonEmpty(line.f_Cells, ',');
    if (cells.size() < kCellsOfALine) return false;
    return std::all_of(cells.begin(), cells.begin() + kCellsOfALine,
                       [&](std::string_view cell) { return IsLit(board, ParseOrZero<uint32_t>(cell)); });
}

bool IsTaken(const ActivityBingo& board, uint8_t id) {
    return std::ranges::count(board.m_setGotReward, id) != 0;
}

/// The rows of that bingo's lines, the later of two with one id.
std::vector<const Item_t_activity_bingo_reward*> Lines(uint32_t activityId) {
    std::vector<const Item_t_activity_bingo_reward*> lines;
    for (const auto& row : Config_t_activity_bingo_reward::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        // Dropping the earlier row keeps ids unique, and OnGetReward relies on that: it records
        // taken ids only after its loop, so two rows with one id would both pay. Ids 1, 2, 1 leave
        // 2 and then the later 1.
        std::erase_if(lines, [&](const auto* line) { return line->f_ID == row.f_ID; });
        lines.push_back(&row);
    }
    return lines;
}

// Every check that costs nothing comes before Take, so a refused request leaves the stamp in the
// bag.
void OnLightUp(Session& session, const GameMsg_C2S_ActivityBingo_LightUp&) {
    using Reply = GameMsg_S2C_ActivityBingo_LightUpRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint8_t(0), uint32_t(code)); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eBingo);
    const Item_t_activity_bingo* row = activityId ? BoardRow(activityId) : nullptr;
    if (!row) return refuse(kNotRunning);
    ActivityBingo& board = BingoOf(role, activityId);
    // Choosing among the dark cells alone means a paid stamp cannot land on a lit one.
    std::vector<uint8_t> dark;
    for (uint8_t cell = 0; cell < ActivityBingo::kCells; ++cell) {
        if (!IsLit(board, cell)) dark.push_back(cell);
    }
    if (dark.empty()) return refuse(kAllLit);
    // A price that cannot be parsed is refused like a missing stamp, so no cell is lit for free.
    const std::optional<ItemInfo> cost = ParseReward(row->f_ConsumeCount);
    if (!cost || !Take(game, role, {*cost})) return refuse(kNoStamp);
    // The upper bound is exclusive, as the index needs. With dark cells 2, 5 and 9 the roll is 0
    // to 2, and a roll of 1 lights cell 5.
    const uint8_t cell = dark[static_cast<size_t>(game.GetRandom().Range(0, static_cast<int>(dark.size())))];
    board.m_bitLighted |= 1u << cell;
    // The cell comes before the code here. A refusal also carries cell 0, so only the code tells
    // it from cell 0 being lit.
    session.Send<Reply>(cell, 0u);
}

// Gathers every line that is due, then grants all the items at once and records the ids, so one
// request can clear several lines.
void OnGetReward(Session& session, const GameMsg_C2S_ActivityBingo_GetReward&) {
    using Reply = GameMsg_S2C_ActivityBingo_GetRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), std::vector<uint8_t>()); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eBingo);
    if (activityId == 0) return refuse(kNotRunning);
    ActivityBingo& board = BingoOf(role, activityId);
    const bool boy = role.Section<Profile>().sex == SexType::Boy;
    std::vector<uint8_t> taken;
    std::vector<ItemInfo> rewards;
    for (const Item_t_activity_bingo_reward* line : Lines(activityId)) {
        if (IsTaken(board, line->f_ID) || !IsComplete(board, *line)) continue;
        std::vector<ItemInfo> items = ParseRewards(boy ? line->f_RewardM : line->f_RewardF);
        // A line gives its first reward, the grand prize everything it names, as the board shows them.
        if (line->f_RewardType != kGrandPrize && items.size() > 1) items.resize(1);
        rewards.insert(rewards.end(), items.begin(), items.end());
        // The id is noted even if the reward cell held no items; the check below therefore looks
        // at the ids, not at the rewards.
        taken.push_back(line->f_ID);
    }
    if (taken.empty()) return refuse(kNothingToTake);
    Grant(game, role, rewards);
    for (const uint8_t id : taken) board.m_setGotReward.push_back(id);
    session.Send<Reply>(0u, taken);
}

// Nothing leaves the sender's bag; the board's send count is what limits the gifts.
void OnSend(Session& session, const GameMsg_C2S_ActivityBingo_Send& request) {
    using Reply = GameMsg_S2C_ActivityBingo_SendRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code)); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eBingo);
    const Item_t_activity_bingo* row = activityId ? BoardRow(activityId) : nullptr;
    if (!row) return refuse(kNotRunning);
    ActivityBingo& board = BingoOf(role, activityId);
    // With a limit of 3, counts 0, 1 and 2 pass and the fourth gift is refused.
    if (board.m_nSendCount >= row->f_SendCount) return refuse(kNoGiftLeft);
    // An unknown role gets the same answer as a stranger, and the pointer is known to be set
    // before Post uses it.
    Role* friendRole = game.GetStore().FindRole(request.m_nRoleID);
    if (!friendRole || !role.Section<Friends>().IsFriend(request.m_nRoleID)) return refuse(kNotAFriend);
    if (!game.SessionOf(request.m_nRoleID)) return refuse(kFriendOffline);
    // The gift is what one light costs, read from the same cell. If it cannot be parsed, the mail
    // goes out without items and still counts.
    const std::optional<ItemInfo> stamp = ParseReward(row->f_ConsumeCount);
    ++board.m_nSendCount;
    Post(game, *friendRole,
         {.m_nSenderID = role.id,
          .m_strSenderName = role.name,
          .m_strTitle = "宾果礼物",
          .m_nType = EMailType::EMailType_Activity_BingoSend,
          .m_listItems = stamp ? std::vector<ItemInfo>{*stamp} : std::vector<ItemInfo>()});
    session.Send<Reply>(0u);
}

/// The bingo's tasks, once: they earn the stamps.
void GiveTasks(Game& game, Session& session) {
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eBingo);
    if (activityId == 0) return;
    TaskBook& book = role.Section<TaskBook>();
    for (const auto& row : Config_t_task_activity::Instance()->Array()) {
        // Rows that name a task missing from the task table are skipped, so the book gets no task
        // without a definition.
        if (row.f_ActivityId != activityId || !Config_t_task::Instance()->GetConfig(row.f_TaskId)) continue;
        const auto id = static_cast<uint16_t>(row.f_TaskId);
        // This runs at every enter, so a task already in the book must keep its state. Since added
        // tasks are seen by the next check, a task listed twice is also added once.
        if (std::ranges::count(book.tasks, id, &TaskInfo::m_nTaskID) != 0) continue;
        book.tasks.push_back({id, static_cast<uint8_t>(ETaskState::ETaskState_Accepted), 0});
    }
}

void OnEnter(Session& session) {
    GiveTasks(session.GetGame(), session);
}

// Building this constant registers the handlers; nothing else in the file is visible outside it.
const Feature kBingo("bingo", [](Handlers& on) {
    on.Enter(OnEnter);
    on.Request(OnLightUp);
    on.Request(OnGetReward);
    on.Request(OnSend);
});

}  // namespace
}  // namespace Sandbox
