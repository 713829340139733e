/*
 * Reads the refresh table's clock times as seconds of the day and tells whether a moment lies in a
 * period, or how many seconds remain until the next end or start. Both public functions reduce the
 * server's seconds to a time of day and compare it with periods read afresh from the table, so
 * nothing is kept between calls.
 */
#include "features/yacht/YachtToolChestRefresh.h"

#include <optional>
#include <vector>

#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "engine/base/Log.h"

namespace Modules::Client::YachtToolChestRefresh {
namespace {

using namespace Common;

constexpr int64_t kSecondsPerDay = 86400;

struct Period {
    int64_t start = 0;
    int64_t end = 0;
};

/// "HH:mm" or "HH:mm:ss" as seconds of the day.
std::optional<int64_t> SecondsOfDay(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    int64_t seconds = 0;
    for (size_t i = 0; i < 3; ++i) {
        // A missing third part counts as 0: "18:30" goes 18, 1110, 66600. "24:00" gives 86400,
        // which lets a period run to midnight.
        const std::optional<uint32_t> value = i < parts.size() ? TryParse<uint32_t>(parts[i]) : 0u;
        if (!value) return std::nullopt;
        seconds = seconds * 60 + *value;
    }
    return seconds;
}

std::vector<Period> Periods() {
    std::vector<Period> periods;
    for (const Item_t_yacht_toolchest_refresh& row : Config_t_yacht_toolchest_refresh::Instance()->Array()) {
        const std::optional<int64_t> start = SecondsOfDay(row.f_RefreshStartTime);
        const std::optional<int64_t> end = SecondsOfDay(row.f_RefreshEndTime);
        // An end at or before its start is dropped too, so no period kept here crosses midnight.
        if (!start || !end || *end <= *start) {
            Engine::Log::Warning("The chest refresh period {} has unreadable times", row.f_ID);
            continue;
        }
        periods.push_back({*start, *end});
    }
    return periods;
}

int64_t TimeOfDay(int64_t serverSeconds) {
    const DateTime time = Utility::ConvertTime::ConvertIntDateTime(static_cast<double>(serverSeconds));
    return static_cast<int64_t>(time.TimeOfDay().TotalSeconds());
}

}  // namespace

bool CheckRefreshTimePoint(int64_t serverSeconds) {
    const int64_t now = TimeOfDay(serverSeconds);
    for (const Period& period : Periods()) {
        // The end is exclusive, so of two periods that meet only one holds at the shared second.
        if (now >= period.start && now < period.end) return true;
    }
    return false;
}

int64_t GetRefreshTimeLeft(int64_t serverSeconds) {
    const int64_t now = TimeOfDay(serverSeconds);
    const std::vector<Period> periods = Periods();
    std::optional<int64_t> nextStart;
    for (const Period& period : periods) {
        if (now >= period.start && now < period.end) return period.end - now;
        // Only remembered for now, since a later row may hold the running period or an earlier
        // start; the rows need no order.
        if (period.start > now && (!nextStart || period.start < *nextStart)) nextStart = period.start;
    }
    if (nextStart) return *nextStart - now;
    std::optional<int64_t> firstStart;
    for (const Period& period : periods) {
        if (!firstStart || period.start < *firstStart) firstStart = period.start;
    }
    // After the day's last start the wait runs over midnight: at 20:00 with a first start at
    // 12:00, 86400 - 72000 + 43200 = 57600, or 16 hours.
    return firstStart ? kSecondsPerDay - now + *firstStart : 0;
}

}  // namespace Modules::Client::YachtToolChestRefresh
