// The seven-day event: its record in the list of open activities, the rewards of login days, time online and stamps,
// and the exchange shop, each answered from the role's record, bag and clock, and refused otherwise.
#include "sandbox/activity/SevenDay.h"

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_sevendays.h"
#include "data/tables/Config_t_activity_sevendays_exchange.h"
#include "data/tables/Config_t_activity_sevendays_online.h"
#include "data/tables/Config_t_activity_sevendays_target.h"
#include "data/tables/Config_t_activity_sevendays_task.h"
#include "data/tables/Config_t_task.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/sevendays/SevenDays.h"
#include "features/activity/sevendays/SevenDaysMessages.h"
#include "features/task/TaskMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Modules::Client::ExchangeState;
using Modules::Client::StampType;
namespace Rules = Modules::Client::SevenDayRules;
using Utility::ConvertExcel::ParseReward;

constexpr uint32_t kSecondsPerDay = 86400;

// Unnumbered entries follow on from the one above, so kAlreadyTaken is 666104 and a new entry put
// in between would shift the codes after it. The handlers for login, online time, stamps and
// exchange share kNotRunning, and the first three share kAlreadyTaken.
enum Refusal : uint32_t {
    kNotRunning = 666101,
    kNoSuchDay,
    kNotYetDue,
    kAlreadyTaken,
    kNoSuchReward = 666301,
    kNotOnlineLongEnough,
    kNoSuchStamp = 666501,
    kTooFewStars,
    kNoSuchOffer = 666701,
    kSoldOut,
    kCannotPay,
};

SevenDays& StateOf(Role& role) {
    return role.Section<SevenDays>();
}

bool Holds(const std::vector<uint8_t>& ids, uint32_t id) {
    return std::ranges::count(ids, id) != 0;
}

uint32_t Today(Game& game) {
    return game.NowSeconds() / kSecondsPerDay;
}

/// How many task days are open: the day the role was made, and one more at each midnight since.
uint8_t UnlockedTaskDays(Game& game, Role& role) {
    const uint32_t createdDay = role.Section<Profile>().createTime / kSecondsPerDay;
    // The comparison keeps the unsigned subtraction from wrapping if the clock stands before the
    // creation day. A role made on day 100 has 1 day open on day 100 and 3 on day 102, until the
    // number of rows in the task table caps it.
    const uint32_t days = Today(game) > createdDay ? Today(game) - createdDay + 1 : 1;
    const auto all = static_cast<uint32_t>(Config_t_activity_sevendays_task::Instance()->Array().size());
    return static_cast<uint8_t>(std::min(days, all));
}

// Time online is the banked sum of finished stays plus the stay still going on. With 600 banked
// and an entry at 1000, the answer at 1300 is 900. An enteredAt of 0 means no stay is being timed,
// and a clock behind the entry adds nothing rather than wrapping.
uint32_t OnlineNow(Game& game, const SevenDays& state) {
    const uint32_t now = game.NowSeconds();
    return state.onlineBanked + (state.enteredAt != 0 && now > state.enteredAt ? now - state.enteredAt : 0);
}

// The pointer leads into the vector, so adding an exchange can leave it dangling; OnExchange takes
// it anew after its push_back. Null means the role has never made this exchange.
SevenDayExchange* ExchangeOf(SevenDays& state, uint32_t id) {
    const auto found = std::ranges::find(state.exchanges, id, &SevenDayExchange::id);
    return found == state.exchanges.end() ? nullptr : &*found;
}

bool IsSameDay(Game& game, uint32_t seconds) {
    return seconds / kSecondsPerDay == Today(game);
}

/// Hands out the tasks of every day that has opened, once each; gives back those handed out now.
std::vector<TaskInfo> GiveTasks(Game& game, Role& role) {
    TaskBook& book = role.Section<TaskBook>();
    const uint8_t unlocked = UnlockedTaskDays(game, role);
    std::vector<TaskInfo> given;
    for (const auto& day : Config_t_activity_sevendays_task::Instance()->Array()) {
        if (day.f_Days > unlocked) continue;
        for (const uint32_t id : day.m_taskIds) {
            // A task id without a row in the task table is left out, so it reaches neither the
            // book nor the client.
            if (!Config_t_task::Instance()->GetConfig(static_cast<uint16_t>(id))) continue;
            if (std::ranges::count(book.tasks, id, &TaskInfo::m_nTaskID) != 0) continue;
            book.tasks.push_back({static_cast<uint16_t>(id), static_cast<uint8_t>(ETaskState::ETaskState_Accepted), 0});
            given.push_back(book.tasks.back());
        }
    }
    return given;
}

/// Counts the day and starts the stay's clock; the tasks come before the task list does.
void OnEnter(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (RunningSevenDays(game, role) == 0) return;
    SevenDays& state = StateOf(role);
    // One entry per calendar day, however often the player comes in, because the size of this list
    // is the number of login days that OnLoginReward compares with.
    if (std::ranges::count(state.loginDays, Today(game)) == 0) state.loginDays.push_back(Today(game));
    state.enteredAt = game.NowSeconds();
    GiveTasks(game, role);
}

// The running stay has to be added to the bank before enteredAt is cleared, since OnlineNow reads
// it. Clearing it then keeps the time offline from counting. With no stay being timed, the banked
// sum stays as it is.
void OnLeave(Session& session) {
    SevenDays& state = StateOf(session.GetRole());
    state.onlineBanked = OnlineNow(session.GetGame(), state);
    state.enteredAt = 0;
}

void OnLoginReward(Session& session, const GameMsg_C2S_GetActivitySevenDaysLoginReward& request) {
    using Reply = GameMsg_S2C_GetActivitySevenDaysLoginRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), request.m_nRewardID); };
    if (RunningSevenDays(game, role) == 0) return refuse(kNotRunning);
    const auto& days = Config_t_activity_sevendays::Instance()->Array();
    const auto day = std::ranges::find(days, uint32_t{request.m_nRewardID}, &Item_t_activity_sevendays::f_Days);
    if (day == days.end()) return refuse(kNoSuchDay);
    SevenDays& state = StateOf(role);
    if (Holds(state.gotLogin, request.m_nRewardID)) return refuse(kAlreadyTaken);
    // The reward id is the day number and also the count of login days it needs. Reward 3 asks for
    // three different days with a login, not for the third day since the role was made, so missed
    // days only delay it.
    if (state.loginDays.size() < request.m_nRewardID) return refuse(kNotYetDue);
    GrantBySex(game, role, day->f_MaleLoginRewards, day->f_FemaleLoginRewards);
    // Noting the id here is what makes Holds refuse the next request for the same reward.
    state.gotLogin.push_back(request.m_nRewardID);
    session.Send<Reply>(0u, request.m_nRewardID);
}

void OnOnlineReward(Session& session, const GameMsg_C2S_GetActivitySevenDaysOnlineReward& request) {
    using Reply = GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    SevenDays& state = StateOf(role);
    // Measured before the first check because refusals carry the time online as well. The one
    // value serves both the check and the answer, so the client sees the figure the decision was
    // made on.
    const uint32_t online = OnlineNow(game, state);
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), request.m_nRewardID, online); };
    if (RunningSevenDays(game, role) == 0) return refuse(kNotRunning);
    const auto& rows = Config_t_activity_sevendays_online::Instance()->Array();
    const auto row =
        std::ranges::find(rows, uint32_t{request.m_nRewardID}, &Item_t_activity_sevendays_online::f_RewardID);
    if (row == rows.end()) return refuse(kNoSuchReward);
    if (Holds(state.gotOnline, request.m_nRewardID)) return refuse(kAlreadyTaken);
    if (online < row->f_OnlineTime) return refuse(kNotOnlineLongEnough);
    GrantBySex(game, role, row->f_MaleOnlineRewards, row->f_FemaleOnlineRewards);
    state.gotOnline.push_back(request.m_nRewardID);
    session.Send<Reply>(0u, request.m_nRewardID, online);
}

void OnStamp(Session& session, const GameMsg_C2S_GetActivitySevenDaysActiveReward& request) {
    using Reply = GameMsg_S2C_GetActivitySevenDaysActiveRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), request.m_nRewardID); };
    if (RunningSevenDays(game, role) == 0) return refuse(kNotRunning);
    const auto& rows = Config_t_activity_sevendays_target::Instance()->Array();
    const auto row =
        std::ranges::find(rows, uint32_t{request.m_nRewardID}, &Item_t_activity_sevendays_target::f_RewardID);
    // A missing row and a row whose item cannot be parsed both end in the same refusal below, so
    // row is dereferenced only when it exists.
    const auto needed = row == rows.end() ? std::nullopt : ParseReward(row->f_Item);
    if (!needed) return refuse(kNoSuchStamp);
    SevenDays& state = StateOf(role);
    if (Holds(state.gotActive, request.m_nRewardID)) return refuse(kAlreadyTaken);
    // The stars are held, not spent.
    if (Rules::StampState(false, CountOf(role, needed->m_nItemID), needed->m_nCount) != StampType::NoReceived)
        return refuse(kTooFewStars);
    GrantBySex(game, role, row->f_MaleRewards, row->f_FemaleRewards);
    state.gotActive.push_back(request.m_nRewardID);
    session.Send<Reply>(0u, request.m_nRewardID);
}

void OnExchange(Session& session, const GameMsg_C2S_ActivitySevenDaysExchange& request) {
    using Reply = GameMsg_S2C_ActivitySevenDaysExchangeRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) {
        session.Send<Reply>(uint32_t(code), request.m_nExchangeID, ExchangeData{}, ItemInfo{});
    };
    if (RunningSevenDays(game, role) == 0) return refuse(kNotRunning);
    const auto& rows = Config_t_activity_sevendays_exchange::Instance()->Array();
    const auto row =
        std::ranges::find(rows, uint32_t{request.m_nExchangeID}, &Item_t_activity_sevendays_exchange::f_ExchangeID);
    // Both sides of the offer must parse before anything is taken; an offer with an unreadable
    // price or unreadable goods is answered like one that does not exist.
    const auto price = row == rows.end() ? std::nullopt : ParseReward(row->f_MaterialItem);
    const auto goods = row == rows.end() ? std::nullopt : ParseReward(row->f_ItemID);
    if (!price || !goods) return refuse(kNoSuchOffer);
    const SexType sex = role.Section<Profile>().sex;
    // A row with 2 is open to either sex. Any other value must match the role's own, and a
    // mismatch is answered as if the offer did not exist.
    if (row->f_Sex != 2 && row->f_Sex != static_cast<uint16_t>(sex)) return refuse(kNoSuchOffer);
    SevenDays& state = StateOf(role);
    SevenDayExchange* made = ExchangeOf(state, request.m_nExchangeID);
    // A copy in the message's own type, handed to OfferState only when an exchange was made
    // before; otherwise that call gets null.
    const ExchangeData before = made ? ExchangeData{made->openTime, made->count} : ExchangeData{};
    // The open time is when the current count began, not the time of the latest exchange. For a
    // daily offer the two fall on the same day, because the count is started again below once the
    // day has changed.
    const bool sameDay = made && IsSameDay(game, made->openTime);
    const ExchangeState offer = Rules::OfferState(row->f_LimitType, row->f_LimitValue, made ? &before : nullptr,
                                                  sameDay, CountOf(role, price->m_nItemID), price->m_nCount);
    if (offer == ExchangeState::SoldOut) return refuse(kSoldOut);
    // Take runs only when the offer's state has not already ruled the exchange out, and its own
    // failure gives the same refusal. Goods and count follow only after the price is gone from the
    // bag.
    if (offer == ExchangeState::NoEnough || !Take(game, role, {*price})) return refuse(kCannotPay);
    Grant(game, role, {*goods});
    // A first exchange starts a record with the present time, and the count is raised below for
    // new and old records alike. Offers that are not daily keep their first open time and go on
    // counting across days.
    if (!made) {
        state.exchanges.push_back({.id = request.m_nExchangeID, .openTime = game.NowSeconds()});
        made = &state.exchanges.back();
    } else if (row->f_LimitType == 1 && !sameDay) {
        // A daily offer's count starts again on a new day.
        *made = {.id = request.m_nExchangeID, .openTime = game.NowSeconds()};
    }
    ++made->count;
    session.Send<Reply>(0u, request.m_nExchangeID, ExchangeData{made->openTime, made->count}, *goods);
}

// Brings the role's state up to date before copying it: first the login day, then the tasks, and
// last the record, which would otherwise show the login days from before midnight.
void AddSevenDays(Game& game, Role& role, GameMsg_S2C_SyncAllActivityData& list) {
    const uint32_t id = RunningSevenDays(game, role);
    if (id == 0) return;
    // A player who stays past midnight has come into the game on the new day as well.
    SevenDays& state = StateOf(role);
    // Only a role whose stay is being timed gets the new day. Without this, a player online
    // through midnight would have to come in again before the day counted.
    if (state.enteredAt != 0 && std::ranges::count(state.loginDays, Today(game)) == 0)
        state.loginDays.push_back(Today(game));
    // The tasks of a day that opened since go out before the list that unlocks their tab.
    if (const std::vector<TaskInfo> given = GiveTasks(game, role); !given.empty()) {
        // Without a session there is nobody to tell, but the tasks are already in the book by
        // then.
        if (const auto session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_Task_UpdateRes>(given);
    }
    // The cast loses nothing, because RunningSevenDays passes over ids above 255.
    list.m_listActivityID.push_back(static_cast<uint8_t>(id));
    list.m_sevenDays = SevenDaysOf(game, role);
}

const ActivityListEntry kInTheList("seven days", AddSevenDays);

// Entering and leaving belong together: OnEnter sets the start of the stay and OnLeave banks it,
// so without the second the time of a finished stay would not be added up.
const Feature kSevenDays("seven days", [](Handlers& on) {
    on.Enter(OnEnter, Turn::Bag);
    on.Leave(OnLeave);
    on.Request(OnLoginReward);
    on.Request(OnOnlineReward);
    on.Request(OnStamp);
    on.Request(OnExchange);
});

}  // namespace

// Gives the id of the first open row in table order, with 0 standing for none. The handlers ask
// anew on each request, so an event that ends while a player is online is refused from then on.
uint32_t RunningSevenDays(Game& game, Role& role) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        if (row.f_Type != EActivityType::eSevendays || row.f_ID > UINT8_MAX) continue;
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return row.f_ID;
    }
    return 0;
}

// Reads the clock and the role's state at the moment of the call. When no event runs the activity
// id is 0, but the rest is still filled in; AddSevenDays checks for that case before it calls.
ActivitySevenDays SevenDaysOf(Game& game, Role& role) {
    SevenDays& state = StateOf(role);
    ActivitySevenDays record{
        .m_nActivityID = static_cast<uint8_t>(RunningSevenDays(game, role)),
        .m_nOpenTime = role.Section<Profile>().createTime,
        .m_nLoginDays = static_cast<uint8_t>(std::min<size_t>(state.loginDays.size(), UINT8_MAX)),
        .m_setGotLoginRewardID = state.gotLogin,
        .m_nOnlineStamp = game.NowSeconds(),
        .m_nOnlineTime = OnlineNow(game, state),
        .m_setGotOnlineRewardID = state.gotOnline,
        .m_setGotActiveRewardID = state.gotActive,
        .m_nUnlockTaskIndex = UnlockedTaskDays(game, role),
    };
    // The role keeps its exchanges as a list, while the record maps them by exchange id. Ids do
    // not repeat in the list, since OnExchange adds one only when ExchangeOf finds none.
    for (const SevenDayExchange& made : state.exchanges)
        record.m_mapExchangeData[made.id] = {made.openTime, made.count};
    return record;
}

}  // namespace Sandbox
