/// Calendar date-times without a time zone, and the spans between them, at a resolution of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    /// These round to the millisecond, and throw `std::out_of_range` for more than 10,000 years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// Reads a time of day, "18:30" or "18:30:05".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return m_ticks; }

    /// The parts of the span, each cut toward zero: 26 hours are 1 day and 2 hours.
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return In(kTicksPerDay); }
    double TotalHours() const { return In(kTicksPerHour); }
    double TotalMinutes() const { return In(kTicksPerMinute); }
    double TotalSeconds() const { return In(kTicksPerSecond); }
    double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    double In(int64_t unit) const {
        return static_cast<double>(m_ticks / unit) + static_cast<double>(m_ticks % unit) / static_cast<double>(unit);
    }

    int64_t m_ticks = 0;
};

/// The default value is the earliest date-time, 0001-01-01 00:00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's wall clock, in its own time zone.
    static DateTime Now();

    /// Reads "2024-03-07", "2024/3/7 18:05", "2024.03.07 18:05:09.5" and the like.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, but throws `std::invalid_argument` naming the text.
    static DateTime Parse(std::string_view text);

    /// Ticks since the earliest date-time.
    constexpr int64_t Ticks() const { return m_ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday, 6 Saturday.
    int DayOfWeek() const;

    TimeSpan TimeOfDay() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Runs of y, M, d, H, m and s stand for the parts, padded to the run's length; all else is copied.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ticks) : m_ticks(ticks) {}

    int64_t m_ticks = 0;
};

}  // namespace Common
