/// A number of seconds as the days, hours, minutes and seconds of a count-down.
#pragma once

#include <string>

namespace Common {

struct CustomTime {
    explicit CustomTime(int seconds);

    /// "1天02:03:04", "02:03:04", "03:04" or "04"; empty when no time is left.
    std::string GetTimeFormat() const;
    /// The same, but "00" when no time is left.
    static std::string GetTimeFormat(int seconds);

    int Days;
    int Hours;
    int Minutes;
    int Seconds;
};

}  // namespace Common
