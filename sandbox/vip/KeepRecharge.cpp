// The continuous recharge: each day's gems, the days that reached the day's amount in all and in an unbroken run, and
// the rewards of both and of each day's gem tasks.
#include "core/DateTime.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "data/tables/Config_t_activity_keeprecharge_accum.h"
#include "data/tables/Config_t_activity_keeprecharge_day.h"
#include "data/tables/Config_t_activity_keeprecharge_detail.h"
#include "features/activity/ActivityInfo.h"
#include "features/vip/KeepRecharge.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::ActivityKeepRecharge;

// The values run from 672701 to 672704 in this order, so a new code belongs at the end if the
// existing ones are to keep their numbers.
enum Refusal : uint32_t { kNotRunning = 672701, kNotReached, kTaken, kNoSuchReward };

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

struct KeepRecharges {
    static constexpr const char* kSection = "continuous recharge";
    // Keyed by activity id, so each activity has its own days, counts and taken rewards.
    OrderedMap<uint32_t, ActivityKeepRecharge> byActivity;
    FIELDS(byActivity)
};

// Gives the first row of this type with time left for the role, or null. Ids above 255 are
// skipped, as RunningCumulativeRecharge does. The pointer leads into the config table, so callers
// can read the activity's dates as well as its id.
const Item_t_activity* RunningRow(Game& game, Role& role) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        if (row.f_Type != EActivityType::eKeeprecharge || row.f_ID > UINT8_MAX) continue;
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return &row;
    }
    return nullptr;
}

// Null means that the activity has no main row. RecordOf then counts no day, and OnTakeKept
// refuses.
const Item_t_activity_keeprecharge* MainRow(uint32_t activity) {
    for (const auto& row : Config_t_activity_keeprecharge::Instance()->Array()) {
        if (row.f_ActivityID == activity) return &row;
    }
    return nullptr;
}

/// Day 1 is the activity's first; the sandbox's time zone is UTC.
uint8_t DayOf(const Item_t_activity& row, uint32_t now) {
    // A begin date that cannot be parsed leaves the activity on day 1 for its whole run.
    const auto begin = DateTime::TryParse(row.f_BeginDate);
    if (!begin) return 1;
    const int64_t start = Utility::ConvertTime::Stamp(*begin);
    // Whole days since the start, plus one: 86399 seconds after it is still day 1, and 86400
    // seconds after it is day 2. The signed 64-bit difference lets a time before the start come
    // out negative and be raised to 1 instead of wrapping. The upper bound keeps the result within
    // a byte.
    return static_cast<uint8_t>(std::clamp<int64_t>((int64_t(now) - start) / kSecondsPerDay + 1, 1, UINT8_MAX));
}

/// The record as the player sees it now: today's day, and the days counted from each day's gems.
ActivityKeepRecharge& RecordOf(Game& game, Role& role, const Item_t_activity& row) {
    // This is a reference to the stored record, so everything written below is kept. The handlers
    // call this before they compare any count, because the counts are brought up to date here and
    // not by a timer.
    ActivityKeepRecharge& record = role.Section<KeepRecharges>().byActivity[row.f_ID];
    record.m_m_nUnderwayDay = DayOf(row, game.NowSeconds());
    const auto* main = MainRow(row.f_ID);
    // An amount of 0, from the table or for want of a main row, makes no day count; otherwise days
    // without a purchase would reach it.
    const uint32_t needed = main ? main->f_GemCondition : 0;
    uint8_t accumulated = 0, kept = 0;
    // Both counts are rebuilt from day 1 each time. With 100 gems needed and days of 100, 0, 120
    // and, today, 0, the accumulated count is 2 and the run is 1: day 2 ended the first run, day 3
    // began another, and today leaves it standing. The wider loop counter can pass 255, where a
    // byte would wrap and the loop would not end.
    for (uint32_t day = 1; day <= record.m_m_nUnderwayDay; ++day) {
        const bool counts = needed != 0 && record.AmountOf(day) >= needed;
        accumulated += counts;
        // Today may still come to count, so it breaks no run.
        if (counts) ++kept;
        else if (day != record.m_m_nUnderwayDay) kept = 0;
    }
    // Each flag is raised when its count differs from the stored one, so this must come before the
    // new counts are written. Joining it with the old value keeps a raised flag up when the next
    // refresh finds no change.
    record.m_bAccumDayAct = record.m_bAccumDayAct || accumulated != record.m_nAccumDays;
    record.m_bKeepDayAct = record.m_bKeepDayAct || kept != record.m_nKeepDays;
    record.m_nAccumDays = accumulated;
    record.m_nKeepDays = kept;
    return record;
}

// Sends the code when the condition holds and hands the condition back, so that a handler can
// refuse and return in one line. The condition is worked out before the call, so a check that
// reads through a pointer has to follow the check that the pointer is not null.
template <class Reply>
bool Refused(Session& session, bool refused, Refusal code) {
    if (refused) session.Send<Reply>(uint32_t(code));
    return refused;
}

void OnTakeAccumulated(Session& session, const GameMsg_C2S_KeepRecharge_GetAccumDayReward& request) {
    using Reply = GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes;
    const Item_t_activity* row = RunningRow(session.GetGame(), session.GetRole());
    if (Refused<Reply>(session, !row, kNotRunning)) return;
    const Item_t_activity_keeprecharge_accum* reward = nullptr;
    for (const auto& accum : Config_t_activity_keeprecharge_accum::Instance()->Array()) {
        // The search runs on after a match, so of two rows with the same days the later one is
        // used.
        if (accum.f_ActivityID == row->f_ID && accum.f_Days == request.m_nAccumDays) reward = &accum;
    }
    if (Refused<Reply>(session, !reward, kNoSuchReward)) return;
    ActivityKeepRecharge& record = RecordOf(session.GetGame(), session.GetRole(), *row);
    if (Refused<Reply>(session, record.m_nAccumDays < reward->f_Days, kNotReached)) return;
    // One number holds what has been taken, the days of the last reward claimed. After the 5-day
    // reward is claimed, a request for the 3-day one counts as taken, so the rewards are to be
    // claimed from the fewest days upwards.
    if (Refused<Reply>(session, record.m_nGotAccumDays >= reward->f_Days, kTaken)) return;
    GrantBySex(session.GetGame(), session.GetRole(), reward->f_MaleRewards, reward->f_FemaleRewards);
    record.m_nGotAccumDays = static_cast<uint8_t>(reward->f_Days);
    session.Send<Reply>(0u);
}

void OnTakeKept(Session& session, const GameMsg_C2S_KeepRecharge_GetKeepDayReward&) {
    using Reply = GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes;
    const Item_t_activity* row = RunningRow(session.GetGame(), session.GetRole());
    const auto* main = row ? MainRow(row->f_ID) : nullptr;
    // A missing activity, a missing main row and a keep type of 0 all get the same answer. Once
    // this is passed, main is set, and so is row, since main is looked up only through it.
    if (Refused<Reply>(session, !main || main->f_KeepType == 0, kNotRunning)) return;
    ActivityKeepRecharge& record = RecordOf(session.GetGame(), session.GetRole(), *row);
    // The run is judged as it stands now: a run that reached the goal and was broken before the
    // claim no longer qualifies.
    if (Refused<Reply>(session, record.m_nKeepDays < main->f_KeepDays, kNotReached)) return;
    if (Refused<Reply>(session, record.m_bGotKeepDaysReward, kTaken)) return;
    GrantBySex(session.GetGame(), session.GetRole(), main->f_MaleKeepReward, main->f_FemaleKeepReward);
    record.m_bGotKeepDaysReward = true;
    session.Send<Reply>(0u);
}

// A task is put together from two tables: the detail table gives its gem count and rewards, and
// the day table says which day it belongs to. Both have to know the id before the gems are
// compared.
void OnTakeTask(Session& session, const GameMsg_C2S_KeepRecharge_GetDetailDayReward& request) {
    using Reply = GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes;
    const uint8_t id = request.m_nRewardID;
    const Item_t_activity* row = RunningRow(session.GetGame(), session.GetRole());
    if (Refused<Reply>(session, !row, kNotRunning)) return;
    const Item_t_activity_keeprecharge_detail* task = nullptr;
    for (const auto& detail : Config_t_activity_keeprecharge_detail::Instance()->Array()) {
        if (detail.f_ActivityID == row->f_ID && detail.f_Id == id) task = &detail;
    }
    uint32_t taskDay = 0;
    for (const auto& day : Config_t_activity_keeprecharge_day::Instance()->Array()) {
        if (day.f_ActivityID != row->f_ID) continue;
        // The day row lists its task ids with bars between them. If day 2 lists "3|4", a request
        // for id 4 sets taskDay to 2. A part that is not a number parses to nothing and matches no
        // id.
        for (const std::string_view part : Split(day.f_Task, '|')) {
            if (TryParse<uint32_t>(part) == id) taskDay = day.f_Days;
        }
    }
    // Days are numbered from 1, so a taskDay still at 0 means that no day lists the task.
    if (Refused<Reply>(session, !task || taskDay == 0, kNoSuchReward)) return;
    ActivityKeepRecharge& record = RecordOf(session.GetGame(), session.GetRole(), *row);
    // The gems of the task's own day are compared, not today's, so the task of a past day can
    // still be claimed while the activity runs.
    if (Refused<Reply>(session, record.AmountOf(taskDay) < task->f_GemCount, kNotReached)) return;
    if (Refused<Reply>(session, std::ranges::count(record.m_setGotDetailDayRecord, id) != 0, kTaken)) return;
    GrantBySex(session.GetGame(), session.GetRole(), task->f_MaleRewards, task->f_FemaleRewards);
    record.m_setGotDetailDayRecord.push_back(id);
    session.Send<Reply>(0u);
}

const Feature kKeepRecharge("continuous recharge", [](Handlers& on) {
    on.Request(OnTakeAccumulated);
    on.Request(OnTakeKept);
    on.Request(OnTakeTask);
});

}  // namespace

uint32_t RunningKeepRecharge(Game& game, Role& role) {
    const Item_t_activity* row = RunningRow(game, role);
    return row ? row->f_ID : 0;
}

// The counts are refreshed before the record is copied out, so the caller sees today's day even if
// the player has bought nothing today.
ActivityKeepRecharge KeepRechargeOf(Game& game, Role& role) {
    const Item_t_activity* row = RunningRow(game, role);
    return row ? RecordOf(game, role, *row) : ActivityKeepRecharge{};
}

void CountDayGems(Game& game, Role& role, uint32_t gems) {
    const Item_t_activity* row = RunningRow(game, role);
    if (!row) return;
    // This first call moves the record to today, so that the gems below are added to today and not
    // to the day of the last refresh.
    ActivityKeepRecharge& record = RecordOf(game, role, *row);
    record.SetAmount(record.m_m_nUnderwayDay, record.AmountOf(record.m_m_nUnderwayDay) + gems);
    // The counts are worked out again now that the amount has changed. With 100 needed, 60 gems
    // already bought today and 50 more make 110, and today starts to count here. Both calls refer
    // to the same stored record, so the message below reads the new counts.
    RecordOf(game, role, *row);
    // A player who is not connected still has the gems counted; only the message is left out.
    if (const auto session = game.SessionOf(role.id)) {
        session->Send<GameMsg_S2C_KeepRecharge_NotifyUpdateInfo>(record.m_nAccumDays, record.m_nKeepDays,
                                                                 record.AmountOf(record.m_m_nUnderwayDay));
    }
}

}  // namespace Sandbox
