// The list of open activities: its parts, the list as the player enters, at midnight and when the client asks for it,
// and the exclusion list of an activity's targets.
#include "sandbox/activity/Activities.h"

#include <map>
#include <string>

#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ActivityListMessages.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;

// Features register parts by name, and ActivityListOf runs them all over one empty message to
// build a role's list. SendAllActivities sends that list when a player enters, asks for it or is
// online at midnight. RunningActivityId picks the activity that counts for a role from the table,
// and the exclusion list is answered separately from the blacklists.
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

// Built on first use, so an ActivityListEntry at namespace scope in another file can register
// whatever the order of static initialization.
std::map<std::string, ActivityListPart>& Parts() {
    static std::map<std::string, ActivityListPart> parts;
    return parts;
}

bool HasBegun(const Item_t_activity& row, uint32_t now) {
    if (row.f_LimitType != EActivityLimitType::eNo) return true;
    const auto begin = DateTime::TryParse(row.f_BeginDate);
    // A date that does not parse counts as begun, and so does the very second of the begin date.
    return !begin || Utility::ConvertTime::Stamp(*begin) <= int64_t{now};
}

/// At each midnight every player gets the day's list.
void StartDays(Game& game) {
    game.After(SecondsToMidnight(game), Engine::Bind(&game, [&game] {
                   for (const Engine::Handle<Session>& session : game.Players()) {
                       if (session->HasRole()) SendAllActivities(*session);
                   }
                   // The timer is set anew for each day. At midnight exactly SecondsToMidnight
                   // gives a whole day, not 0, so the list is not sent twice.
                   StartDays(game);
               }));
}

void OnGetAllActivity(Session& session, const GameMsg_S2C_ActivityTest_GetAllActivity&) {
    SendAllActivities(session);
}

/// Nobody may be picked who is on either side of a blacklist.
void OnGetExclusionList(Session& session, const GameMsg_C2S_Activity_GetExclusionList& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    std::vector<uint32_t> excluded;
    for (Role& other : game.GetStore().Roles()) {
        if (other.id == role.id) continue;
        if (role.Section<Blacklist>().Holds(other.id) || other.Section<Blacklist>().Holds(role.id))
            excluded.push_back(other.id);
    }
    // The activity type is only echoed back; it does not change who is excluded.
    session.Send<GameMsg_S2C_Activity_GetExclusionListRes>(request.m_nActivityType, excluded);
}

const Feature kActivities("activities", [](Handlers& on) {
    on.Start(StartDays);
    on.Enter(SendAllActivities);
    on.Request(OnGetAllActivity);
    on.Request(OnGetExclusionList);
});

}  // namespace

ActivityListEntry::ActivityListEntry(const char* name, ActivityListPart part) {
    // emplace keeps the first part under a name, so a second one with the same name is dropped.
    Parts().emplace(name, part);
}

GameMsg_S2C_SyncAllActivityData ActivityListOf(Game& game, Role& role) {
    auto list = GameMsg_S2C_SyncAllActivityData();
    for (const auto& [name, part] : Parts()) part(game, role, list);
    return list;
}

void SendAllActivities(Session& session) {
    session.Send(ActivityListOf(session.GetGame(), session.GetRole()));
}

uint32_t RunningActivityId(Game& game, Role& role, EActivityType type) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        if (row.f_Type != type || row.f_ID > UINT8_MAX || !HasBegun(row, game.NowSeconds())) continue;
        // The first match in table order wins; a row with no time left is passed over and the
        // search goes on.
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return row.f_ID;
    }
    return 0;
}

uint32_t SecondsToMidnight(const Game& game) {
    // Ranges from 1 to 86400: 86399 gives 1, and 86400 gives 86400.
    return kSecondsPerDay - game.NowSeconds() % kSecondsPerDay;
}

}  // namespace Sandbox
