/*
 * Works out an activity's remaining time and daily window from the texts and numbers of its table
 * row. The free functions take the row and the time as arguments and hold the arithmetic; the
 * methods of `ActivityInfo` feed them the player's role and the server clock. Nothing is cached,
 * so two calls may differ as the clock moves. The task types at the end look up the player's task
 * again on each call.
 */
#include "features/activity/ActivityInfo.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_task_activity.h"
#include "engine/base/Log.h"
#include "features/task/ClientTask.h"
#include "features/task/ClientTaskData.h"

namespace Modules::Client {

constexpr int32_t kSecondsPerDay = 86400;
/// The daily window's opening text of an activity that is open all day.
constexpr std::string_view kAllDay = "0";

// The role-age case is computed unsigned and then cast, so a time that is over comes out negative.
// A role made at 1000000 with 7 days has its end at 1604800; at 1700000 the result is -95200.
int32_t LeftTimeOf(const Item_t_activity& row, uint32_t roleCreated, int32_t now) {
    switch (row.f_LimitType) {
        case EActivityLimitType::eCreatRole:
            return static_cast<int32_t>(roleCreated + row.f_LimitValue * kSecondsPerDay - static_cast<uint32_t>(now));
        case EActivityLimitType::eNo: {
            const auto end = DateTime::TryParse(row.f_EndDate);
            if (!end) {
                Log::Warning("activity {}: its end \"{}\" is not a date", row.f_ID, row.f_EndDate);
                // 0 makes `IsOpen` false, so a row with a bad end date counts as over.
                return 0;
            }
            return static_cast<int32_t>(Utility::ConvertTime::Stamp(*end) - now);
        }
        // Any other limit type has no time left, and so is never open by `IsOpen`.
        default: return 0;
    }
}

// The all-day mark is tested before the texts are parsed, so such a row needs no valid closing
// text. Otherwise the opening must not lie after the closing: a window from 22:00 to 02:00 would
// contain no second.
bool IsInDayWindow(const Item_t_activity& row, TimeSpan now) {
    if (row.f_DayBeginDate == kAllDay) return true;
    const auto start = TimeSpan::TryParse(row.f_DayBeginDate);
    const auto end = TimeSpan::TryParse(row.f_DayEndDate);
    if (!start || !end) {
        Log::Warning("activity {}: its daily window \"{}\" to \"{}\" is not made of times", row.f_ID,
                     row.f_DayBeginDate, row.f_DayEndDate);
        return false;
    }
    // Fractions are cut off, so 20:00:00.9 still lies in a window that closes at 20:00:00.
    const int64_t second = static_cast<int64_t>(now.TotalSeconds());
    return static_cast<int64_t>(start->TotalSeconds()) <= second && second <= static_cast<int64_t>(end->TotalSeconds());
}

// A window from 10:00 to 12:00 closes at second 43200; at 11:30, second 41400, 1800 are left. The
// closing second itself gives 0 although it lies inside, so 0 alone does not tell that the window
// is shut.
int32_t DayCountDownOf(const Item_t_activity& row, TimeSpan now) {
    if (!IsInDayWindow(row, now)) return 0;
    const auto nowSecond = static_cast<int32_t>(now.TotalSeconds());
    // An all-day window may close at "0", which is no time: it lasts until midnight.
    const auto end = TimeSpan::TryParse(row.f_DayEndDate);
    // At 23:59:00 this is 86400 - 86340 = 60.
    if (!end) return kSecondsPerDay - nowSecond;
    return static_cast<int32_t>(end->TotalSeconds()) - nowSecond;
}

// Ascending: rows with 3, 1, 2 end up as 1, 2, 3.
void BubbleDesSort(std::vector<const Item_t_activity*>& rows) {
    std::ranges::stable_sort(rows, {}, &Item_t_activity::f_Sort);
}

// This and the other methods dereference `config` unchecked, so an info may be asked only once it
// points at a row.
EActivityType ActivityInfo::ActivityType() const {
    PATCHABLE(ActivityInfo::ActivityType);
    return config->f_Type;
}

EActivityShowType ActivityInfo::ActivityShowType() const {
    PATCHABLE(ActivityInfo::ActivityShowType);
    return config->f_Activitytype;
}

EActivityLimitType ActivityInfo::LimitType() const {
    PATCHABLE(ActivityInfo::LimitType);
    return config->f_LimitType;
}

uint32_t ActivityInfo::LimitValue() const {
    PATCHABLE(ActivityInfo::LimitValue);
    return config->f_LimitValue;
}

DateTime ActivityInfo::StartTime() const {
    PATCHABLE(ActivityInfo::StartTime);
    return DateTime::TryParse(config->f_BeginDate).value_or(DateTime{});
}

DateTime ActivityInfo::EndTime() const {
    PATCHABLE(ActivityInfo::EndTime);
    return DateTime::TryParse(config->f_EndDate).value_or(DateTime{});
}

std::optional<TimeSpan> ActivityInfo::DayStartTime() const {
    PATCHABLE(ActivityInfo::DayStartTime);
    return TimeSpan::TryParse(config->f_DayBeginDate);
}

std::optional<TimeSpan> ActivityInfo::DayEndTime() const {
    PATCHABLE(ActivityInfo::DayEndTime);
    return TimeSpan::TryParse(config->f_DayEndDate);
}

int32_t ActivityInfo::LeftTime() const {
    PATCHABLE(ActivityInfo::LeftTime);
    const ClientPlayer& player = Clients().CPlayer();
    return LeftTimeOf(*config, player.RoleInfo()->CretaeRoleTime, player.Clock().SavedServerTime());
}

int32_t ActivityInfo::LimitCoverToDay() const {
    PATCHABLE(ActivityInfo::LimitCoverToDay);
    // The division cuts towards zero: 90000 seconds are 1 day, 86399 are 0, and -1 is 0 too. A
    // result of 0 therefore does not tell the last day from an activity just over.
    return LeftTime() / kSecondsPerDay;
}

bool ActivityInfo::IsOpen() const {
    PATCHABLE(ActivityInfo::IsOpen);
    // The end itself is already closed, unlike the last second of the daily window.
    return LeftTime() > 0;
}

// Goes by the row's end date whatever the limit type, so for a role-age activity it can disagree
// with `IsOpen`. An end that is no date reads as the earliest one and counts as closed.
bool ActivityInfo::IsClose() const {
    PATCHABLE(ActivityInfo::IsClose);
    return EndTime() < Clients().CPlayer().Clock().CurDtServerTime();
}

bool ActivityInfo::IsInDayOpen() const {
    PATCHABLE(ActivityInfo::IsInDayOpen);
    return IsInDayWindow(*config, Clients().CPlayer().Clock().CurDtServerTime().TimeOfDay());
}

int32_t ActivityInfo::DayCountDown() const {
    PATCHABLE(ActivityInfo::DayCountDown);
    return DayCountDownOf(*config, Clients().CPlayer().Clock().CurDtServerTime().TimeOfDay());
}

std::vector<std::string> ActivityInfo::Pics() const {
    PATCHABLE(ActivityInfo::Pics);
    std::vector<std::string> pics;
    // `Split` gives views into the row's text; each piece is copied so that the result stands on
    // its own.
    for (const std::string_view pic : Split(config->f_Pic, '|')) pics.emplace_back(pic);
    return pics;
}

std::vector<std::string> ActivityInfo::ItemidArray() const {
    PATCHABLE(ActivityInfo::ItemidArray);
    std::vector<std::string> ids;
    for (const std::string_view id : Split(config->f_itemid_list, '|')) ids.emplace_back(id);
    return ids;
}

std::vector<std::string> ActivityInfo::StrArray() const {
    PATCHABLE(ActivityInfo::StrArray);
    std::vector<std::string> texts;
    // The pieces are views of the text, which must outlive them.
    const std::string all = config->f_str_list();
    // The separator here is an underscore, not the bar of the other lists, so a single text cannot
    // contain one.
    for (const std::string_view text : Split(all, '_')) texts.emplace_back(text);
    return texts;
}

// ---- Tasks seen from an activity

std::shared_ptr<ClientTaskData> ActivityTaskInfo::TaskData() const {
    PATCHABLE(ActivityTaskInfo::TaskData);
    return Clients().CTask().GetTaskInfoById(TaskId);
}

const Item_t_task* ActivityTaskInfo::TaskConfig() const {
    PATCHABLE(ActivityTaskInfo::TaskConfig);
    const auto row = Config_t_task::Instance()->GetConfig(TaskId);
    // Null when the task table lacks the id, so callers must check.
    return row ? &*row : nullptr;
}

bool ActivityTaskInfo::IsFinish() const {
    PATCHABLE(ActivityTaskInfo::IsFinish);
    const auto task = TaskData();
    // A task that cannot be found is neither finished nor waiting: this and `NeedRequest` both
    // give false for it.
    return task && task->ETaskState() == ETaskState::ETaskState_HasReward;
}

bool ActivityTaskInfo::NeedRequest() const {
    PATCHABLE(ActivityTaskInfo::NeedRequest);
    const auto task = TaskData();
    return task && task->ETaskState() == ETaskState::ETaskState_Completed;
}

std::shared_ptr<ClientTaskData> ActivityTask::TaskData() const {
    PATCHABLE(ActivityTask::TaskData);
    const auto& all = Clients().CTask().CurrAllTaskDic();
    // The id is narrowed to 16 bits for the lookup, so it must not exceed 65535; 65537 would find
    // task 1.
    const auto found = all.find(static_cast<uint16_t>(Config->f_TaskId));
    return found == all.end() ? nullptr : found->second;
}

uint32_t ActivityTask::TaskActivityType() const {
    PATCHABLE(ActivityTask::TaskActivityType);
    // The row's activity id, not an `EActivityType`.
    return Config->f_ActivityId;
}

}  // namespace Modules::Client
