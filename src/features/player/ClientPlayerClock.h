/// The server's clock as the local player knows it: the server's seconds at the last synchronisation, running on in
/// real time since.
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

    /// Server seconds, running on from the last synchronisation; 0 before the first login.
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
