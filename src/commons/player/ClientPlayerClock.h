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

    /// Server seconds of the last synchronisation, plus the whole real seconds since; 0 before the first login. It may
    /// read up to a second behind the server's own clock.
    int32_t SavedServerTime() const;
    /// Does nothing before the first login.
    void set_SavedServerTime(int32_t seconds);
    DateTime CurDtServerTime() const;
    /// Server seconds of the last midnight.
    int32_t GetTodayTime() const;

private:
    ClientPlayer& m_player;
    /// Real seconds since start-up when the server's time was last stored.
    double m_TimeSinceStartup = 0;
};

}  // namespace Modules::Client
