/// Remaining and elapsed times, in the current language. The display names of an enumeration stand beside it.
#pragma once

#include <cstdint>
#include <string>

namespace Common::Utility::LocalizationText {

/// What is left until the server time `time`, in its largest unit. A time below 1 means never.
std::string GetStringOfOverdueTime(int32_t time, bool& overdue);
std::string GetStringOfOverdueTime(int32_t time);
/// A duration in whole days. One below 1 means for ever.
std::string GetMatureDaysStr(int32_t mature);
/// How long ago the server time `loginTime` was.
std::string GetPlayerLeftTime(int64_t loginTime);

/// The player's client system says, once as the program starts, where the server's time in seconds is read.
void SetServerTimeSource(int32_t (*source)());

}  // namespace Common::Utility::LocalizationText
