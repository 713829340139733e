/*
 * Compares server times with the present one and words the difference in its largest unit, from
 * days down to minutes. The present time comes from a function that must be set before a call
 * needs it. Answers for times below 1 are given without asking for it.
 */
#include "core/utility/LocalizationText.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/utility/Text.h"
#include "engine/base/Error.h"

namespace Common::Utility::LocalizationText {

using Engine::Localize;

namespace {

constexpr int kLongAgoDays = 30;

int32_t (*g_serverTimeSource)() = nullptr;

double ServerTime() {
    if (!g_serverTimeSource) Engine::Fail("there is no server time before the player's client system is made");
    return g_serverTimeSource();
}

std::string Count(int amount, std::string_view unitKey) {
    return Text::Format("{0}{1}", amount, Localize(unitKey));
}

}  // namespace

std::string GetStringOfOverdueTime(int32_t time, bool& overdue) {
    overdue = false;
    if (time < 1) return Localize("永久");
    const TimeSpan left = TimeSpan::FromSeconds(time - ServerTime());
    // Nothing left already counts as overdue, so the units below deal with positive spans.
    overdue = left <= TimeSpan();
    if (overdue) return Localize("已过期");
    if (left.Days() >= 1) return Count(left.Days(), "天");
    if (left.Hours() >= 1) return Count(left.Hours(), "小时");
    // The last minute still shows as 1: with 30 seconds left, the whole minutes are 0.
    return Count(std::max(left.Minutes(), 1), "分钟");
}

std::string GetStringOfOverdueTime(int32_t time) {
    bool overdue = false;
    return GetStringOfOverdueTime(time, overdue);
}

// Part days are dropped: 90000 seconds shows 1 day, and 3600 shows 0.
std::string GetMatureDaysStr(int32_t mature) {
    return mature < 1 ? Localize("永久") : Count(TimeSpan::FromSeconds(mature).Days(), "天");
}

void SetServerTimeSource(int32_t (*source)()) {
    g_serverTimeSource = source;
}

std::string GetPlayerLeftTime(int64_t loginTime) {
    if (loginTime < 1) return Text::FormatLocalized("{0}天以前", 1);
    // A login later than the present server time counts as no time elapsed, and so shows 0
    // minutes.
    const TimeSpan elapsed = TimeSpan::FromSeconds(std::max(ServerTime() - static_cast<double>(loginTime), 0.0));
    // Exactly 30 days is not yet past the limit and takes the next branch, with 30 as its number.
    if (elapsed.TotalDays() > kLongAgoDays) return Localize("30天以前");
    if (elapsed.Days() >= 1) return Text::FormatLocalized("{0}天以前", elapsed.Days());
    if (elapsed.Hours() >= 1) return Text::FormatLocalized("{0}小时以前", elapsed.Hours());
    return Text::FormatLocalized("{0}分钟以前", elapsed.Minutes());
}

}  // namespace Common::Utility::LocalizationText
