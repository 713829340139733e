// The tool chests that the server spreads over the club's base during the day's refresh periods: the periods, and the
// day's picks against the VIP level's limit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "engine/base/Log.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ToolChestMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/YachtToolChestData.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

constexpr double kSecondsPerDay = 86400;

/// The time-span text of a refresh period: hours, minutes and optional seconds, optionally after a day count and a
/// point ("1.02:30"); seconds of the day.
std::optional<double> ParseTimeSpan(std::string_view text) {
    double days = 0;
    // The point ends a day count only when it stands before the first colon. With no colon, find
    // gives npos, the largest value, so "1.5" enters this branch and fails later at the count of
    // parts.
    const size_t colon = text.find(':');
    const size_t point = text.find('.');
    if (point != std::string_view::npos && point < colon) {
        const std::optional<uint32_t> count = TryParse<uint32_t>(text.substr(0, point));
        if (!count) return std::nullopt;
        days = *count;
        text.remove_prefix(point + 1);
    }
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    double seconds = 0;
    // Three steps are run even for two parts, with 0 for the missing seconds, so that hours and
    // minutes get their full weight: "02:30" goes 2, 150, 9000, and "1.02:30" ends at 95400.
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<uint32_t> value = i < parts.size() ? TryParse<uint32_t>(parts[i]) : 0u;
        if (!value) return std::nullopt;
        seconds = seconds * 60 + *value;
    }
    return days * kSecondsPerDay + seconds;
}

/// The time of day of the server's clock, in seconds.
double NowTimeOfDay() {
    return Clients().CPlayer().Clock().CurDtServerTime().TimeOfDay().TotalSeconds();
}

}  // namespace

// ---- Tool chests

uint8_t ClientDanceClub::PickToolChestCurrCount() const {
    SCRIPT_CALLABLE(ClientDanceClub::PickToolChestCurrCount);
    return toolChestCount;
}

int32_t ClientDanceClub::PickToolChestMaxCount() const {
    PATCHABLE(ClientDanceClub::PickToolChestMaxCount);
    return GetMaxCountByBuildType(eBaseBuildType::ToolChest);
}

// The limit itself is excluded: with a limit of 5, a count of 4 allows a pick and 5 does not. A
// limit of 0 allows none.
bool ClientDanceClub::CanPickToolChest() const {
    PATCHABLE(ClientDanceClub::CanPickToolChest);
    return int32_t(PickToolChestCurrCount()) < PickToolChestMaxCount();
}

void ClientDanceClub::SendPickToolChest(uint16_t point) {
    PATCHABLE(ClientDanceClub::SendPickToolChest, point);
    // The point travels with the request's own callback, so each reply finds the chest it was
    // asked for, even when several picks are under way.
    Net().SendMsgPickYachtToolChest(Masked, point,
                                    WithContext(Bind(this, &ClientDanceClub::OnPickYachtToolChestRes), point));
}

void ClientDanceClub::OnPickYachtToolChestRes(const GameMsg_S2C_Yacht_PickToolChestRes& msg, uint16_t point) {
    PATCHABLE(ClientDanceClub::OnPickYachtToolChestRes, msg, point);
    // A refused pick ends here, so neither the count nor the listeners of the event see it.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The counter is the server's again at its next sync of the day's operations.
    if (toolChestCount < std::numeric_limits<uint8_t>::max()) ++toolChestCount;
    const auto chest = Clients().CRoom().GetToolChestDataByPoint(point);
    Events().FireNow(this, PickYachtToolChestResEventArgs::Create(chest, msg.m_listRewards));
    Log::Info("OnPickYachtToolChestRes");
}

void ClientDanceClub::InitData() {
    PATCHABLE(ClientDanceClub::InitData);
    // Emptied first, so that a second call replaces the periods and does not double them.
    refreshTimePointList.clear();
    for (const Item_t_yacht_toolchest_refresh& row : Config_t_yacht_toolchest_refresh::Instance()->Array()) {
        const std::optional<double> begin = ParseTimeSpan(row.f_RefreshStartTime);
        const std::optional<double> end = ParseTimeSpan(row.f_RefreshEndTime);
        // One bad row is logged and left out; the other periods stay in use.
        if (!begin || !end) {
            Log::Warning("The chest refresh period {} has unreadable times", row.f_ID);
            continue;
        }
        refreshTimePointList.push_back({*begin, *end});
    }
}

bool ClientDanceClub::CheckRefreshTimePoint() const {
    PATCHABLE(ClientDanceClub::CheckRefreshTimePoint);
    const double now = NowTimeOfDay();
    return std::ranges::any_of(refreshTimePointList,
                               [now](const YachtRefreshTimePoint& period) { return period.CheckIsInRange(now); });
}

// Seconds to the end of the running period or, outside of all periods, to the next begin. The
// number does not tell which, so a caller that needs to know also asks CheckRefreshTimePoint. For
// a period from 36000 to 39600, the time 37000 gives 2600 and 30000 gives 6000.
int32_t ClientDanceClub::GetRefreshTimeLeft() const {
    PATCHABLE(ClientDanceClub::GetRefreshTimeLeft);
    const double now = NowTimeOfDay();
    const auto seconds = [](double span) { return static_cast<int32_t>(std::trunc(span)); };
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.CheckIsInRange(now)) return seconds(period.EndTimePoint - now);
    }
    // The first later begin in list order wins, which is the nearest one only while the table's
    // rows are sorted by start time.
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.BeginTimePoint > now) return seconds(period.BeginTimePoint - now);
    }
    // Nothing more begins today, so tomorrow's first period counts: at 80000, a begin of 36000
    // gives 36000 + 86400 - 80000 = 42400.
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.BeginTimePoint + kSecondsPerDay > now) return seconds(period.BeginTimePoint + kSecondsPerDay - now);
    }
    // Reached when no period was loaded.
    return 0;
}

}  // namespace Modules::Client
