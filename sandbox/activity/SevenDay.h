/// The seven-day event of each new role: the days it logged in, its time online, what it has taken and exchanged. Its
/// tasks are tasks of the role's task book, handed out as their days unlock, and counted by its deeds.
#pragma once

#include "features/activity/sevendays/SevenDaysRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct SevenDayExchange {
    uint8_t id = 0;
    /// When the count began: a daily offer counts again from the next day on.
    uint32_t openTime = 0;
    uint32_t count = 0;
    FIELDS(id, openTime, count)
};

struct SevenDays {
    static constexpr const char* kSection = "seven days";
    /// The days (counted from 1970) on which the role came into the game.
    std::vector<uint32_t> loginDays;
    /// Seconds online before the stay that runs now.
    uint32_t onlineBanked = 0;
    /// When the stay that runs now began; 0 while offline.
    uint32_t enteredAt = 0;
    std::vector<uint8_t> gotLogin;
    std::vector<uint8_t> gotOnline;
    std::vector<uint8_t> gotActive;
    std::vector<SevenDayExchange> exchanges;
    FIELDS(loginDays, onlineBanked, enteredAt, gotLogin, gotOnline, gotActive, exchanges)
};

/// The activity id of the seven-day event that runs for the role now; 0 when none does.
uint32_t RunningSevenDays(Game& game, Role& role);
/// The record of the event as the list of open activities carries it.
Modules::Network::ActivitySevenDays SevenDaysOf(Game& game, Role& role);

}  // namespace Sandbox
