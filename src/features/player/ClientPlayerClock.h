/// The server's clock as the local player knows it, from the whole seconds that the server sends at each
/// synchronisation, running on in real time since.
#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Client {

class ClientPlayer;

class ClientPlayerClock final : public Object {
    REFLECTED(ClientPlayerClock, Object)

    explicit ClientPlayerClock(ClientPlayer& player);

    /// Server seconds, running on from the synchronisations; 0 before the first login. Never behind the server's
    /// own reading, so that what it has just stamped is never in the future here.
    int32_t SavedServerTime() const;
    /// Does nothing before the first login.
    void set_SavedServerTime(int32_t seconds);
    DateTime CurDtServerTime() const;
    /// Server seconds of the last midnight.
    int32_t GetTodayTime() const;

private:
    ClientPlayer& m_player;
    /// A server sending whole seconds S was somewhere within the second after S, so each synchronisation bounds what
    /// the server's clock is ahead of the real one to a second's range, and the synchronisations so far narrow it.
    /// The clock reads the top of the range, kept as the synchronisation that gave it: its seconds and the real
    /// seconds since start-up at which they came.
    int32_t m_topSeconds = 0;
    double m_topRealTime = 0;
    /// The bottom of the range, as server seconds less real seconds.
    double m_leastLead = 0;
    bool m_isSynchronised = false;
};

}  // namespace Modules::Client
