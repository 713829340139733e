// The daily sign-in, once a day for the next day of the cycle, and the continuous sign-in: today for free, a missed day
// later at its price.
#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_keep_signin.h"
#include "data/tables/Config_t_activity_seven_signin.h"
#include "sandbox/activity/RegularEvents.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// Each reply carries one of these codes in its first field, and 0 stands for success. The
// unnumbered names count up from the one before: kCycleDone is 670302, kNoSuchDay 674302,
// kDayTaken 674303 and kTooPoor 674502. A name put in the middle of a run would shift the codes
// after it.
enum Refusal : uint32_t {
    kSignedToday = 670301,
    kCycleDone,
    kDailyNotRunning,
    kKeepNotRunning = 674301,
    kNoSuchDay,
    kDayTaken,
    kNotMissed = 674501,
    kTooPoor,
};

// The lists hold days as bytes, so the day is narrowed in the same way before it is compared.
bool Has(const std::vector<uint8_t>& days, uint32_t day) {
    return std::ranges::count(days, static_cast<uint8_t>(day)) != 0;
}

void OnDailySignIn(Session& session, const GameMsg_C2S_ActivitySevenSignIn_Act&) {
    using Reply = GameMsg_S2C_ActivitySevenSignIn_ActRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto& cycles = Config_t_activity_seven_signin::Instance()->Array();
    // The check for an empty table also guards the call of front() below.
    if (!RunningActivity(game, role, EActivityType::eDailySignIn) || cycles.empty())
        return session.Send<Reply>(uint32_t(kDailyNotRunning));
    RegularEvents& events = role.Section<RegularEvents>();
    const uint32_t today = game.NowSeconds() / kSecondsPerDay;
    // This comes before the check of the cycle's end, so a second try on the day of the last
    // sign-in gets kSignedToday, and kCycleDone only starts the day after.
    if (events.dailyLastDay == today) return session.Send<Reply>(uint32_t(kSignedToday));
    // One cell holds the whole cycle, its days split by '|'. The count of days signed is also the
    // index of the next reward: with 7 entries, counts 0 to 6 still grant and 7 is refused. A
    // calendar day without a sign-in therefore skips no reward.
    const std::vector<std::string_view> days = Split(cycles.front().f_LoginRewards, '|');
    if (events.dailyDays >= days.size()) return session.Send<Reply>(uint32_t(kCycleDone));
    if (const auto reward = ParseReward(days[events.dailyDays])) Grant(game, role, {*reward});
    ++events.dailyDays;
    events.dailyLastDay = today;
    session.Send<Reply>(0u);
}

const Item_t_activity_keep_signin* DayRow(uint32_t activity, uint32_t day) {
    const Item_t_activity_keep_signin* found = nullptr;
    // The scan goes on to the end, so the last of several matching rows wins.
    for (const auto& row : Config_t_activity_keep_signin::Instance()->Array()) {
        if (row.f_ActivityID == activity && row.f_Day == day) found = &row;
    }
    return found;
}

void OnKeepSignIn(Session& session, const GameMsg_C2S_KeepSignIn_SignIn&) {
    using Reply = GameMsg_S2C_KeepSignIn_SignInRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const Item_t_activity* running = RunningActivity(game, role, EActivityType::eContinuousCheckIn);
    if (!running) return session.Send<Reply>(uint32_t(kKeepNotRunning));
    const int32_t today = KeepSignInOf(game, role, *running).m_nFirstSignInTime;
    // The test for 1 or more comes before the cast, as a negative day would turn into a huge
    // unsigned one.
    const Item_t_activity_keep_signin* day = today >= 1 ? DayRow(running->f_ID, uint32_t(today)) : nullptr;
    if (!day) return session.Send<Reply>(uint32_t(kNoSuchDay));
    RegularEvents& events = role.Section<RegularEvents>();
    if (Has(events.keepSigned, day->f_Day)) return session.Send<Reply>(uint32_t(kDayTaken));
    GrantBySex(game, role, day->f_MaleReward, day->f_FemaleReward);
    events.keepSigned.push_back(static_cast<uint8_t>(day->f_Day));
    session.Send<Reply>(0u);
}

void OnKeepReSignIn(Session& session, const GameMsg_C2S_KeepSignIn_ReSignIn& request) {
    using Reply = GameMsg_S2C_KeepSignIn_ReSignInRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) {
        session.Send<Reply>(uint32_t(code), static_cast<uint8_t>(request.m_nDay));
    };
    const Item_t_activity* running = RunningActivity(game, role, EActivityType::eContinuousCheckIn);
    if (!running) return refuse(kKeepNotRunning);
    const int32_t today = KeepSignInOf(game, role, *running).m_nFirstSignInTime;
    const Item_t_activity_keep_signin* day =
        request.m_nDay <= UINT8_MAX ? DayRow(running->f_ID, request.m_nDay) : nullptr;
    if (!day) return refuse(kNoSuchDay);
    RegularEvents& events = role.Section<RegularEvents>();
    // Both sides are compared as signed values. With today at 4, days 1 to 3 can be made up, while
    // 4 and later are not missed yet.
    if (int64_t{day->f_Day} >= today) return refuse(kNotMissed);
    if (Has(events.keepSigned, day->f_Day) || Has(events.keepMadeUp, day->f_Day)) return refuse(kDayTaken);
    // The price is taken after the other checks, so a request they refuse costs nothing, and
    // before the grant, so no reward goes out unpaid.
    if (!Take(game, role, ParseRewards(day->f_ReSingInPrice))) return refuse(kTooPoor);
    GrantBySex(game, role, day->f_MaleReward, day->f_FemaleReward);
    events.keepMadeUp.push_back(static_cast<uint8_t>(day->f_Day));
    session.Send<Reply>(0u, static_cast<uint8_t>(day->f_Day));
}

const Feature kSignIn("activity sign-in", [](Handlers& on) {
    on.Request(OnDailySignIn);
    on.Request(OnKeepSignIn);
    on.Request(OnKeepReSignIn);
});

}  // namespace
}  // namespace Sandbox
