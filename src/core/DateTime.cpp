/*
 * Converts between calendar dates, clock times, text and a count of ticks that starts at 1 January
 * of year 1. Parsing checks the calendar and clock ranges before it builds a value: the `TryParse`
 * methods answer with nothing on bad text, while `Parse`, the constructor and `FromSeconds` throw.
 * The calendar parts are worked out from the ticks at each call, and `ToString` is built on them.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "core/utility/Strings.h"

namespace Common {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// 316,224,000,000 seconds, with every year counted as a leap year. In milliseconds that still fits
// the integer that `llround` returns.
constexpr double kLongestSpanSeconds = 10'000 * 366 * 86'400.0;

chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.Date().Ticks() / TimeSpan::kTicksPerDay);
}

bool IsDate(int year, int month, int day) {
    // The ranges are tested first because the chrono types hold only small numbers. `ok` then
    // settles the month's length: 2024-2-29 passes, 2023-2-29 does not.
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return (chrono::year(year) / month / day).ok();
}

bool IsTimeOfDay(int hour, int minute, double second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // The first separator found must serve for both places: "2024/3/5" is read, "2024-3/5" splits
    // into two parts and is refused.
    const size_t separator = text.find_first_of("-/.");
    if (separator == std::string_view::npos) return std::nullopt;
    const auto parts = Split(text, text[separator]);
    if (parts.size() != 3) return std::nullopt;
    // A part that cannot be read becomes 0, which `IsDate` refuses for year, month and day alike.
    const int year = ParseOrZero<int>(parts[0]);
    const int month = ParseOrZero<int>(parts[1]);
    const int day = ParseOrZero<int>(parts[2]);
    if (!IsDate(year, month, day)) return std::nullopt;
    return DateTime(year, month, day);
}

// Case matters: `M` is the month, `m` the minute.
std::optional<int> PartNamed(char letter, DateTime time) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, throws as well.
    if (!(std::abs(seconds) <= kLongestSpanSeconds)) {
        throw std::out_of_range(fmt::format("{} seconds are too long a time span", seconds));
    }
    // Rounds to whole milliseconds: 1.2346 seconds become 1235.
    return TimeSpan(std::llround(seconds * 1000) * kTicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    const auto hour = Common::TryParse<int>(parts[0]);
    const auto minute = Common::TryParse<int>(parts[1]);
    // Seconds may be left out and may have a fraction; "7:30" is read as 7:30:00, while "24:00"
    // fails the range test.
    const auto second = parts.size() == 3 ? Common::TryParse<double>(parts[2]) : 0.0;
    if (!hour || !minute || !second || !IsTimeOfDay(*hour, *minute, *second)) return std::nullopt;
    return TimeSpan(*hour, *minute, 0) + FromSeconds(*second);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsDate(year, month, day) || !IsTimeOfDay(hour, minute, second)) {
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    // Whole days since the first day, so 2 January of year 1 gives 1.
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    m_ticks = days.count() * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::Now() {
    const auto now = chrono::system_clock::now();
    const std::time_t wholeSeconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // Adds the local offset from UTC, so the result reads as the local wall clock. With an offset
    // of 3600 it is an hour ahead of UTC.
    const chrono::duration<double> sinceEpoch = now.time_since_epoch() + chrono::seconds(local.tm_gmtoff);
    return DateTime(1970, 1, 1).AddSeconds(sinceEpoch.count());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    // In "2024-03-05T07:30" the date ends at index 10 and the time starts at 11. Without a space
    // or `T` the whole text is the date, at midnight.
    const size_t dateEnd = text.find_first_of(" T");
    const auto date = ParseDate(text.substr(0, dateEnd));
    if (!date || dateEnd == std::string_view::npos) return date;
    const auto time = TimeSpan::TryParse(text.substr(dateEnd + 1));
    // A bad time fails the whole text; it does not fall back to the date alone.
    if (!time) return std::nullopt;
    return *date + *time;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    // The remainder takes the sign of the ticks, so before year 1 a day is added: -1 tick is the
    // last tick of its day.
    const int64_t rest = m_ticks % TimeSpan::kTicksPerDay;
    return TimeSpan(rest < 0 ? rest + TimeSpan::kTicksPerDay : rest);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of one repeated character, at least 1, so the loop always moves
        // on.
        const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        if (const auto part = PartNamed(pattern.front(), *this)) {
            // The run is a least width, padded with zeros: for 5 March 2024, "yyyy-MM-d" gives
            // "2024-03-5", and "yy" still gives "2024".
            text += fmt::format("{:0{}}", *part, run);
        } else {
            text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace Common
