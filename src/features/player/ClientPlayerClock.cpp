#include "features/player/ClientPlayerClock.h"

#include <algorithm>
#include <cmath>

#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "engine/scene/Time.h"
#include "features/player/ClientPlayer.h"

namespace Modules::Client {

REFLECT(ClientPlayerClock);

ClientPlayerClock::ClientPlayerClock(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerClock, player);
}

int32_t ClientPlayerClock::SavedServerTime() const {
    PATCHABLE(ClientPlayerClock::SavedServerTime);
    if (!m_player.RoleInfo()) return 0;
    // The latest whole second that the server's clock may be showing: any part of a second past the top
    // synchronisation may have taken the server's to the next.
    return m_topSeconds + static_cast<int32_t>(std::ceil(Time::RealNow() - m_topRealTime));
}

void ClientPlayerClock::set_SavedServerTime(int32_t seconds) {
    PATCHABLE(ClientPlayerClock::set_SavedServerTime, seconds);
    const Found<RoleInfoData> role = m_player.RoleInfo();
    if (!role) return;
    role->ServerTime = seconds;
    const double now = Time::RealNow();
    const double least = seconds - now;
    const double most = least + 1;
    const double topMost = m_topSeconds + 1 - m_topRealTime;
    // A range that does not meet the one so far means that a clock was set or has drifted: this one starts anew.
    const bool isApart = !m_isSynchronised || least >= topMost || most <= m_leastLead;
    m_leastLead = isApart ? least : std::max(m_leastLead, least);
    if (isApart || most < topMost) {
        m_topSeconds = seconds;
        m_topRealTime = now;
    }
    m_isSynchronised = true;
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
