// The battle pass: the list of open activities that a player gets on entering, claims, bought levels, task swaps,
// experience from the battle pass's tasks and bought passes.
#include "sandbox/battlepass/BattlePass.h"

#include <algorithm>

#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_idolroad_const.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_activity.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ActivityMessages.h"
#include "features/battlepass/BpSeason.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/task/TaskMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/task/Tasks.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Client::BpSeason;
using Modules::Network::ActivityIdolRoad;
using Modules::Network::TaskInfo;

// Finds the battle pass that runs for a role, puts it and its first tasks into the activity list,
// and handles claims, bought levels, task swaps and bought passes. A season built from the tables
// says what things cost and give; the role's stored state holds level, experience and claim marks.
// Requests are checked before anything is paid or granted, and the state moves only after that.
// Tasks live in the role's TaskBook, where withdrawn ones stay as a record of what was handed out.
enum Refusal : uint32_t {
    kNotRunning = 670801,
    kNothingDue,
    kBadLevelCount = 671001,
    kTooFewGems,
    kNoSuchTask = 671301,
    kNoRefreshLeft,
    kTooLittleCurrency,
    kNoOtherTask,
};

/// The battle-pass tasks that a player has at once; the others wait to replace one that is swapped.
constexpr size_t kTasksAtOnce = 4;

ActivityIdolRoad& StateOf(Role& role) {
    return role.Section<BattlePass>().state;
}

// Built afresh on each call. With no battle pass running the id passed in is 0, and the request
// handlers test CurActivityID() for that first.
BpSeason SeasonOf(Game& game, Role& role) {
    BpSeason season;
    season.InitBpConfig(RunningBattlePass(game, role), role.Section<Profile>().sex);
    return season;
}

uint8_t TaskState(ETaskState state) {
    return static_cast<uint8_t>(state);
}

/// The battle pass's task rows, in the table's order.
std::vector<uint16_t> BattlePassTasks(uint32_t activityId) {
    std::vector<uint16_t> ids;
    for (const auto& row : Config_t_task_activity::Instance()->Array()) {
        if (row.f_ActivityId == activityId && Config_t_task::Instance()->GetConfig(row.f_TaskId))
            ids.push_back(static_cast<uint16_t>(row.f_TaskId));
    }
    return ids;
}

bool HasTask(const TaskBook& book, uint16_t id) {
    // Looks at the id alone: a withdrawn or finished task still counts as held.
    return std::ranges::count(book.tasks, id, &TaskInfo::m_nTaskID) != 0;
}

/// Hands out the battle pass's first tasks, once.
void GiveTasks(Role& role, uint32_t activityId) {
    TaskBook& book = role.Section<TaskBook>();
    const std::vector<uint16_t> all = BattlePassTasks(activityId);
    // One task of this pass in the book, whatever its state, shows that they were given before.
    // With 6 in the table the first call adds 4 and leaves 2 for swaps.
    const size_t held = std::ranges::count_if(all, [&](uint16_t id) { return HasTask(book, id); });
    if (held != 0) return;
    for (size_t i = 0; i < all.size() && i < kTasksAtOnce; ++i)
        book.tasks.push_back({all[i], TaskState(ETaskState::ETaskState_Accepted), 0});
}

/// The battle pass, the cumulative and the continuous recharge, as the list of open activities carries them.
void AddRechargeAndBattlePass(Game& game, Role& role, GameMsg_S2C_SyncAllActivityData& msg) {
    if (const uint32_t id = RunningBattlePass(game, role)) {
        GiveTasks(role, id);
        msg.m_listActivityID.push_back(static_cast<uint8_t>(id));
        msg.m_idolRoad = StateOf(role);
    }
    if (const uint32_t id = RunningCumulativeRecharge(game, role)) {
        msg.m_listActivityID.push_back(static_cast<uint8_t>(id));
        msg.m_rechargeCumulative = CumulativeRechargeOf(game, role);
    }
    if (const uint32_t id = RunningKeepRecharge(game, role)) {
        msg.m_listActivityID.push_back(static_cast<uint8_t>(id));
        msg.m_keepRecharge = KeepRechargeOf(game, role);
    }
}

const ActivityListEntry kInTheList("battlepass", AddRechargeAndBattlePass);

void TellLevel(Game& game, Role& role) {
    const ActivityIdolRoad& state = StateOf(role);
    if (const auto session = game.SessionOf(role.id))
        session->Send<GameMsg_S2C_ActivityIdolRoad_UpdateLvel>(state.Level, state.Exp);
}

void OnClaim(Session& session, const GameMsg_C2S_ActivityIdolRoad_GetReward&) {
    using Reply = GameMsg_S2C_ActivityIdolRoad_GetRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const BpSeason season = SeasonOf(game, role);
    if (season.CurActivityID() == 0) return session.Send<Reply>(uint32_t(kNotRunning));
    ActivityIdolRoad& state = StateOf(role);
    std::vector<ItemInfo> due;
    // The mark is the last level claimed: with GotNormalLv 3 and Level 5, levels 4 and 5 are due.
    // Levels without a reward are skipped.
    for (uint32_t level = state.GotNormalLv + 1u; level <= state.Level; ++level) {
        if (const auto* info = season.LevelInfo(level); info && info->Reward()) due.push_back(*info->Reward());
    }
    const bool hasPass = state.IdolBoxType != 0;
    // The luxury track has its own mark, so a pass bought at level 5 with the mark at 0 brings
    // levels 1 to 5 at the next claim.
    for (uint32_t level = state.GotLuxuryLv + 1u; hasPass && level <= state.Level; ++level) {
        if (const auto* info = season.LevelInfo(level)) std::ranges::copy(info->Rewards(), std::back_inserter(due));
    }
    if (due.empty()) return session.Send<Reply>(uint32_t(kNothingDue));
    Grant(game, role, due);
    // Moved only after Grant, which throws before giving anything if an item is unknown, so the
    // rewards then stay due.
    state.GotNormalLv = state.Level;
    if (hasPass) state.GotLuxuryLv = state.Level;
    session.Send<Reply>(0u);
}

void OnBuyLevels(Session& session, const GameMsg_C2S_ActivityIdolRoad_BuyLevel& request) {
    using Reply = GameMsg_S2C_ActivityIdolRoad_BuyLevelRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const BpSeason season = SeasonOf(game, role);
    if (season.CurActivityID() == 0 || !season.BpConfig()) return session.Send<Reply>(uint32_t(kNotRunning));
    ActivityIdolRoad& state = StateOf(role);
    const uint32_t target = state.Level + uint32_t{request.m_nBuyLevel};
    if (request.m_nBuyLevel == 0 || target > season.MaxBpLevel()) return session.Send<Reply>(uint32_t(kBadLevelCount));
    // Charged from the start of the current level, whatever of it is already earned.
    const uint64_t cost =
        uint64_t{season.LevelExp(target) - season.LevelExp(state.Level)} * season.BpConfig()->ExpPrice;
    // The price is multiplied in 64 bits so that one above 32 bits is refused and not cut short.
    // For 400 experience at a price of 2 this spends 800 gems, and no refusal follows the payment.
    if (cost > UINT32_MAX || !SpendCurrency(game, role, CurrencyType::CurrencyType_Gem, static_cast<uint32_t>(cost)))
        return session.Send<Reply>(uint32_t(kTooFewGems));
    state.Level = static_cast<uint8_t>(target);
    // Lifts experience to the start of the bought level, say from 700 to 1000, and never lowers
    // it.
    state.Exp = std::max(state.Exp, season.LevelExp(target));
    session.Send<Reply>(0u);
    TellLevel(game, role);
}

void OnSwapTask(Session& session, const GameMsg_C2S_ActivityIdolRoad_RefreshTask& request) {
    using Reply = GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const BpSeason season = SeasonOf(game, role);
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), uint16_t{0}); };
    if (season.CurActivityID() == 0 || !season.BpConfig()) return refuse(kNotRunning);
    TaskBook& book = role.Section<TaskBook>();
    const std::vector<uint16_t> all = BattlePassTasks(season.CurActivityID());
    const auto task = std::ranges::find(book.tasks, request.m_nTaskID, &TaskInfo::m_nTaskID);
    // Only a task of this battle pass that is still accepted can be swapped; finished and
    // withdrawn ones are refused.
    if (task == book.tasks.end() || std::ranges::count(all, request.m_nTaskID) == 0 ||
        task->m_nState != TaskState(ETaskState::ETaskState_Accepted))
        return refuse(kNoSuchTask);
    ActivityIdolRoad& state = StateOf(role);
    // The length of the price list is the number of swaps: with 3 prices, a count of 3 is refused.
    if (state.RefreshTaskCount >= season.BpConfig()->RefTaskPrice.size()) return refuse(kNoRefreshLeft);
    const auto next = std::ranges::find_if(all, [&](uint16_t id) { return !HasTask(book, id); });
    // Settled before Take, so that a player with nothing left to swap in does not pay.
    if (next == all.end()) return refuse(kNoOtherTask);
    const uint32_t price = season.CostNum(state.RefreshTaskCount);
    if (price != 0 && !Take(game, role, {{.m_nItemID = season.BpConfig()->CostType, .m_nCount = price}}))
        return refuse(kTooLittleCurrency);

    ++state.RefreshTaskCount;
    // The swapped task stays, withdrawn, so that it never comes back in this season.
    task->m_nState = TaskState(ETaskState::ETaskState_Destroy);
    // Copied before push_back, which may move the vector's storage and invalidate the iterator.
    const TaskInfo gone = *task;
    const TaskInfo added{*next, TaskState(ETaskState::ETaskState_Accepted), 0};
    book.tasks.push_back(added);
    session.Send<Reply>(0u, added.m_nTaskID);
    session.Send<GameMsg_S2C_Task_UpdateRes>(std::vector<TaskInfo>{gone, added});
}

const Feature kBattlePass("battlepass", [](Handlers& on) {
    on.Request(OnClaim);
    on.Request(OnBuyLevels);
    on.Request(OnSwapTask);
});

}  // namespace

uint32_t RunningBattlePass(Game& game, Role& role) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        // An id above 255 is passed over, as the activity list carries ids in one byte.
        if (row.f_Type != EActivityType::eBp || row.f_ID > UINT8_MAX) continue;
        // The first row with time left wins. The role's creation time goes into the sum, so two
        // roles may get different answers at the same moment.
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return row.f_ID;
    }
    return 0;
}

void AddIdolRoadExp(Game& game, Role& role, uint32_t amount) {
    const BpSeason season = SeasonOf(game, role);
    if (season.CurActivityID() == 0) return;
    ActivityIdolRoad& state = StateOf(role);
    // Stops at the top of 32 bits: 4294967290 plus 10 becomes 4294967295, where plain 32-bit
    // addition would wrap to 4.
    state.Exp = static_cast<uint32_t>(std::min<uint64_t>(UINT32_MAX, uint64_t{state.Exp} + amount));
    // The larger of the two is kept, so gaining experience never lowers a level.
    state.Level = static_cast<uint8_t>(std::max<uint32_t>(state.Level, season.GetTargetLevel(state.Exp)));
    TellLevel(game, role);
}

void DeliverBattlePassGift(Game& game, Role& role, uint32_t productId) {
    const BpSeason season = SeasonOf(game, role);
    const auto* gift = season.BackCharge(productId);
    if (!gift) return;
    ActivityIdolRoad& state = StateOf(role);
    // A nonzero value opens the luxury track in OnClaim: 1 for a normal gift, 2 for the others.
    // The gift's own rewards come at once; those of the levels wait for a claim.
    state.IdolBoxType = gift->BpGiftType() == EBPGiftType::eNormal ? 1 : 2;
    Grant(game, role, gift->SpecialRewardList());
}

}  // namespace Sandbox
