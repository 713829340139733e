// The regular events' part of the list of open activities: which of them run for the role, and its record of each.
#include "sandbox/activity/RegularEvents.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "data/tables/Config_t_activity_seven_signin.h"
#include "features/activity/ActivityInfo.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {

using namespace Common;

// The first row in table order with the right type and time left wins, so two open rows of one
// type never both show. The role's creation time goes into the reckoning with the server's clock,
// so the question is asked for each role.
const Item_t_activity* RunningActivity(Game& game, Role& role, EActivityType type) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        // The list of open activities carries an id as one byte. A row above 255 is passed over,
        // since an id of 256 would be cut to 0 by the casts in AddRegularEvents.
        if (row.f_Type != type || row.f_ID > UINT8_MAX) continue;
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return &row;
    }
    return nullptr;
}

ActivitySevenSignIn DailySignInOf(Game& game, Role& role) {
    const RegularEvents& events = role.Section<RegularEvents>();
    const auto& cycles = Config_t_activity_seven_signin::Instance()->Array();
    // The cycle is the table's first row, or 0 when the table is empty.
    return {.m_nCurrentID = cycles.empty() ? uint8_t{0} : static_cast<uint8_t>(cycles.front().f_ID),
            .m_nSignInDays = events.dailyDays,
            .m_bSignIn = events.dailyLastDay == game.NowSeconds() / kSecondsPerDay};
}

ActivityKeepSignIn KeepSignInOf(Game& game, Role& role, const Item_t_activity& row) {
    const RegularEvents& events = role.Section<RegularEvents>();
    // Stays 0 when the begin date cannot be parsed.
    int32_t today = 0;
    if (const auto begin = DateTime::TryParse(row.f_BeginDate)) {
        const int64_t start = Utility::ConvertTime::Stamp(*begin);
        const int64_t elapsed = int64_t{game.NowSeconds()} - start;
        // Before the first day the day is 0 or less.
        const int64_t day = int64_t{kSecondsPerDay};
        // Rounds down, where integer division alone rounds toward zero, and counts the first day
        // as 1. An elapsed time of 0 gives day 1 and 86400 gives day 2. One second before the
        // start, (-1 - 86399) / 86400 + 1 gives 0; without the correction it would be day 1
        // already.
        today = static_cast<int32_t>((elapsed - (elapsed < 0 ? day - 1 : 0)) / day + 1);
    }
    return {.m_nFirstSignInTime = today, .m_setSignInDays = events.keepSigned, .m_setReSignInDays = events.keepMadeUp};
}

ActivityInviteFriend InviteFriendOf(Game& game, Role& role) {
    const RegularEvents& events = role.Section<RegularEvents>();
    ActivityInviteFriend record{.InviteCode = events.inviteCode, .GotRewardNum = events.inviteRewardsUpTo};
    const Item_t_activity* running = RunningActivity(game, role, EActivityType::eInviteFriend);
    const Item_t_activity_invitefriend* terms = nullptr;
    for (const auto& row : Config_t_activity_invitefriend::Instance()->Array()) {
        if (running && row.f_ActivityID == running->f_ID) terms = &row;
    }
    // Without a running activity and its row there is no level to measure against, so the invited
    // roles are not counted and the record carries only what the role itself has stored.
    if (!terms) return record;
    for (Role& other : game.GetStore().Roles()) {
        // An invite code is the inviter's role id, so the invited are found by looking through all
        // stored roles; the role itself never counts.
        if (other.id == role.id || other.Section<RegularEvents>().inviteCode != role.id) continue;
        if (other.Section<Profile>().level >= terms->f_ProcessLV) ++record.ProcessNum;
    }
    return record;
}

void AddRegularEvents(Game& game, Role& role, GameMsg_S2C_SyncAllActivityData& msg) {
    const RegularEvents& events = role.Section<RegularEvents>();
    // Puts the id of a running activity into the message and hands back its row, so that a record
    // is filled in only for an activity that is also listed. A null row leaves the message as it
    // was.
    const auto list = [&](EActivityType type) {
        const Item_t_activity* row = RunningActivity(game, role, type);
        if (row) msg.m_listActivityID.push_back(static_cast<uint8_t>(row->f_ID));
        return row;
    };
    if (const auto* row = list(EActivityType::eAcumlogin)) {
        msg.m_compensate = {.m_nActivityID = static_cast<uint8_t>(row->f_ID),
                            .m_nOpenTime = role.Section<Profile>().createTime,
                            .m_setGetRewardID = events.compensationsTaken};
    }
    if (const auto* row = list(EActivityType::eNewPlayerLoginGift)) {
        msg.m_loginGift = {.m_nActivityID = static_cast<uint8_t>(row->f_ID),
                           .m_nOpenTime = role.Section<Profile>().createTime,
                           .m_nGetTime = events.loginGiftTaken};
    }
    if (list(EActivityType::eDailySignIn)) msg.m_dailySignIn = DailySignInOf(game, role);
    list(EActivityType::eNotice);
    if (list(EActivityType::eQuestionnaire)) msg.m_questionnaire = ActivityQuestionnaire{events.questionnairesDone};
    if (const auto* row = list(EActivityType::eContinuousCheckIn)) msg.m_keepSignIn = KeepSignInOf(game, role, *row);
    if (list(EActivityType::eInviteFriend)) msg.m_inviteFriend = InviteFriendOf(game, role);
}

namespace {

const ActivityListEntry kInTheList("regular events", AddRegularEvents);

}  // namespace

}  // namespace Sandbox
