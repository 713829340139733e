/*
 * Tests a moment against the two kinds of window text, one bound to a date and one that recurs by
 * weekday. Both include their start and exclude their end.
 */
#include "commons/function/TimeWindows.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utility/Strings.h"

namespace Common {
namespace {

constexpr double kMinutesPerHour = 60;

bool IsTodayInWeek(std::string_view weekdays, DateTime now) {
    // A day that is no number parses to an empty optional, which equals no weekday.
    return std::ranges::any_of(Split(weekdays, ','),
                               [&](std::string_view day) { return TryParse<int>(day) == now.DayOfWeek(); });
}

// The part after the dot is whole minutes, not a fraction: "1.5" is 65 minutes.
double LengthInMinutes(std::string_view hoursDotMinutes) {
    const std::vector<std::string_view> numbers = Split(hoursDotMinutes, '.');
    const int minutes = numbers.size() > 1 ? ParseOrZero<int>(numbers[1]) : 0;
    return ParseOrZero<int>(numbers[0]) * kMinutesPerHour + minutes;
}

}  // namespace

bool IsInTime(std::string_view window, DateTime now) {
    const std::vector<std::string_view> parts = Split(window, '|');
    if (parts.size() == 1) return DateTime::TryParse(parts[0]) == now.Date();
    if (parts.size() > 3) return false;

    const std::optional<DateTime> start = DateTime::TryParse(fmt::format("{} {}", parts[0], parts[1]));
    if (!start || now < *start) return false;
    if (parts.size() == 2) return true;
    // Here the length is a decimal number, so "1.5" is 90 minutes.
    const std::optional<double> hours = TryParse<double>(parts[2]);
    return hours && (now - *start).TotalHours() < *hours;
}

bool CheckRegularTime(std::string_view window, DateTime now) {
    const std::vector<std::string_view> parts = Split(window, '|');
    if (parts.size() < 3 || !IsTodayInWeek(parts[0], now)) return false;
    const std::optional<TimeSpan> start = TimeSpan::TryParse(parts[1]);
    if (!start || now.TimeOfDay() < *start) return false;
    // Both times count from today's midnight, so a window begun yesterday is not carried over.
    return (now.TimeOfDay() - *start).TotalMinutes() < LengthInMinutes(parts[2]);
}

}  // namespace Common
