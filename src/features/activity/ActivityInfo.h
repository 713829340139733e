/// One open activity, seen through its row of the master table: how long it has left, its daily window and its
/// count-down. Every answer is worked out when it is asked, against the server's clock. Beside it, a task seen from an
/// activity.
#pragma once

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Game.h"
#include "types/ActivityTypes.h"

namespace Common {
struct Item_t_activity;
struct Item_t_task;
struct Item_t_task_activity;
}  // namespace Common

namespace Modules::Client {

class ClientTaskData;

struct ActivityInfo {
    const Common::Item_t_activity* config = nullptr;

    Common::EActivityType ActivityType() const;
    Common::EActivityShowType ActivityShowType() const;
    Common::EActivityLimitType LimitType() const;
    uint32_t LimitValue() const;
    /// The row's begin and end; the earliest date-time where a text is not a date.
    DateTime StartTime() const;
    DateTime EndTime() const;
    /// The daily window's ends; only their time of day counts.
    std::optional<TimeSpan> DayStartTime() const;
    std::optional<TimeSpan> DayEndTime() const;
    /// Seconds left; negative once the activity is over.
    int32_t LeftTime() const;
    /// Whole days left.
    int32_t LimitCoverToDay() const;
    bool IsOpen() const;
    /// The end lies before the server's present.
    bool IsClose() const;
    /// Inside today's window, both ends included; always for an all-day activity.
    bool IsInDayOpen() const;
    /// Seconds until today's window closes; 0 outside it. An all-day activity counts to midnight.
    int32_t DayCountDown() const;
    /// The row's pictures, in order.
    std::vector<std::string> Pics() const;
    std::vector<std::string> ItemidArray() const;
    std::vector<std::string> StrArray() const;
};

/// The seconds left of an activity whose row says this, for a role made at `roleCreated`, at server time `now`.
int32_t LeftTimeOf(const Common::Item_t_activity& row, uint32_t roleCreated, int32_t now);
/// Whether `now` lies in the row's daily window.
bool IsInDayWindow(const Common::Item_t_activity& row, TimeSpan now);
/// Seconds from `now` until the row's daily window closes; 0 outside it. Where the window is all day, or its closing
/// text is not a time of day, the count runs to midnight.
int32_t DayCountDownOf(const Common::Item_t_activity& row, TimeSpan now);
/// Sorts rows by `f_Sort`, keeping the order of equal ones.
void BubbleDesSort(std::vector<const Common::Item_t_activity*>& rows);

/// A task of the task list, as an activity lists it.
struct ActivityTaskInfo {
    uint32_t TaskId = 0;

    std::shared_ptr<ClientTaskData> TaskData() const;
    const Common::Item_t_task* TaskConfig() const;
    /// Its reward taken.
    bool IsFinish() const;
    /// Done, its reward waiting.
    bool NeedRequest() const;
};

/// A task of an activity's task table.
struct ActivityTask {
    const Common::Item_t_task_activity* Config = nullptr;

    std::shared_ptr<ClientTaskData> TaskData() const;
    uint32_t TaskActivityType() const;
};

}  // namespace Modules::Client
