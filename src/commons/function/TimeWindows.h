/// The times at which a function is open, as `Config_t_function_open` writes them. A malformed text never holds.
#pragma once

#include <string_view>

#include "core/DateTime.h"

namespace Common {

/// "date" is that whole day, "date|time" is from then on, and "date|time|hours" is for that long.
bool IsInTime(std::string_view window, DateTime now);

/// "weekdays|start|hours.minutes": "1,3|20:00|1.30" is Mondays and Wednesdays from 20:00 until 21:30. Sunday is 0, and
/// no window lasts beyond midnight.
bool CheckRegularTime(std::string_view window, DateTime now);

}  // namespace Common
