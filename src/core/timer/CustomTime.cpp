/*
 * Splits a count of seconds into units and formats them from the largest unit in use downwards.
 */
#include "core/timer/CustomTime.h"

#include <fmt/format.h>

#include "core/utility/Format.h"
#include "engine/text/Localization.h"

namespace Common {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string TwoDigits(int number) {
    return fmt::format("{:02}", number);
}

}  // namespace

// Each remainder feeds the next smaller unit: 93784 gives 1 day, leaving 7384, which is 2 hours, 3
// minutes and 4 seconds.
CustomTime::CustomTime(int seconds)
    : Days(seconds / kDay),
      Hours(seconds % kDay / kHour),
      Minutes(seconds % kHour / kMinute),
      Seconds(seconds % kMinute) {}

std::string CustomTime::GetTimeFormat() const {
    const std::string hours = TwoDigits(Hours), minutes = TwoDigits(Minutes), seconds = TwoDigits(Seconds);
    // Lower units stay even at zero, so exactly one day ends in 00:00:00.
    if (Days >= 1) return Utility::Text::Format(Engine::Localize("{0}天{1}:{2}:{3}"), Days, hours, minutes, seconds);
    if (Hours >= 1) return fmt::format("{0}:{1}:{2}", hours, minutes, seconds);
    if (Minutes >= 1) return fmt::format("{0}:{1}", minutes, seconds);
    return Seconds >= 1 ? seconds : std::string();
}

std::string CustomTime::GetTimeFormat(int seconds) {
    // Negative counts become "00"; 59 gives "59" and 60 gives "01:00".
    return seconds < kMinute ? TwoDigits(std::max(seconds, 0)) : CustomTime(seconds).GetTimeFormat();
}

}  // namespace Common
