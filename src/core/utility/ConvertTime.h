/// Converts between the server's seconds since 1970 and the date-times that players see.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace Common::Utility::ConvertTime {

inline constexpr std::string_view StrStartTime = "1970-1-1 0:00:00";
/// Year, month and day.
inline constexpr std::string_view TimeFormat_1 = "{0}.{1}.{2}";

DateTime UnixStartTime();

/// Seconds that are added to the epoch in every conversion: 8 until the login brings the server's own offset.
int32_t ServerTimeZone();
void SetServerTimeZone(int32_t seconds);

DateTime ConvertIntDateTime(double seconds);
double ConvertDateTimeInt(DateTime time);
/// Server seconds with the fraction cut toward zero.
int64_t Stamp(DateTime time);
/// Whole days from `startTime` to `endTime`, cut toward zero.
int DiffDays(DateTime startTime, DateTime endTime);

}  // namespace Common::Utility::ConvertTime
