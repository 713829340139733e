/// The regular events of a role: its daily and continuous sign-in, its login gift, the compensation offers it took,
/// its invitation and the questionnaires it filled in; and their records in the list of open activities.
#pragma once

#include <vector>

#include "features/activity/ActivityMessages.h"
#include "sandbox/server/Game.h"

namespace Common {
struct Item_t_activity;
}

namespace Sandbox {

struct RegularEvents {
    static constexpr const char* kSection = "regular events";
    uint8_t dailyDays = 0;
    /// The day number (days since 1970) of the last daily sign-in; 0 for none.
    uint32_t dailyLastDay = 0;
    std::vector<uint8_t> keepSigned;
    std::vector<uint8_t> keepMadeUp;
    uint32_t loginGiftTaken = 0;
    std::vector<uint8_t> compensationsTaken;
    /// The inviter whose code the role entered; 0 for none.
    uint32_t inviteCode = 0;
    uint16_t inviteRewardsUpTo = 0;
    std::vector<uint32_t> questionnairesDone;
    FIELDS(dailyDays, dailyLastDay, keepSigned, keepMadeUp, loginGiftTaken, compensationsTaken, inviteCode,
           inviteRewardsUpTo, questionnairesDone)
};

/// The sandbox's time zone is UTC.
inline constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

/// The row of the activity of that type that runs now for the role, or none.
const Common::Item_t_activity* RunningActivity(Game& game, Role& role, Common::EActivityType type);

/// Lists the regular events that run for the role, with its records, in the list of open activities.
void AddRegularEvents(Game& game, Role& role, GameMsg_S2C_SyncAllActivityData& msg);

// Each kind's record as the role sees it now.
ActivitySevenSignIn DailySignInOf(Game& game, Role& role);
ActivityKeepSignIn KeepSignInOf(Game& game, Role& role, const Common::Item_t_activity& row);
ActivityInviteFriend InviteFriendOf(Game& game, Role& role);

}  // namespace Sandbox
