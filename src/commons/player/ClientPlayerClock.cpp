/*
 * Keeps server time as two values set together: the seconds stored in the player's role record and
 * the real time at which they were stored. Readers add the real time elapsed since, and the date
 * and midnight are worked out from that sum.
 */
#include "commons/player/ClientPlayerClock.h"

#include <cmath>

#include "commons/player/ClientPlayer.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "engine/scene/Time.h"

namespace Modules::Client {

REFLECT(ClientPlayerClock);

ClientPlayerClock::ClientPlayerClock(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerClock, player);
}

int32_t ClientPlayerClock::SavedServerTime() const {
    PATCHABLE(ClientPlayerClock::SavedServerTime);
    const Found<RoleInfoData> role = m_player.RoleInfo();
    if (!role) return 0;
    // Rounding down keeps the result in whole seconds: 1000 stored at real time 5.0 and read at
    // 7.9 gives 1002.
    return role->ServerTime + static_cast<int32_t>(std::floor(Time::RealNow() - m_TimeSinceStartup));
}

void ClientPlayerClock::set_SavedServerTime(int32_t seconds) {
    PATCHABLE(ClientPlayerClock::set_SavedServerTime, seconds);
    const Found<RoleInfoData> role = m_player.RoleInfo();
    if (!role) return;
    role->ServerTime = seconds;
    m_TimeSinceStartup = Time::RealNow();
}

DateTime ClientPlayerClock::CurDtServerTime() const {
    PATCHABLE(ClientPlayerClock::CurDtServerTime);
    return Utility::ConvertTime::ConvertIntDateTime(SavedServerTime());
}

int32_t ClientPlayerClock::GetTodayTime() const {
    PATCHABLE(ClientPlayerClock::GetTodayTime);
    return static_cast<int32_t>(Utility::ConvertTime::Stamp(CurDtServerTime().Date()));
}

}  // namespace Modules::Client
