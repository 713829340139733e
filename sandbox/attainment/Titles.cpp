/*
 * Keeps the titles that a role owns and wears, and takes them away when their time is up.
 * GrantTitle adds or extends a title, starts a timer for it and tells an online player. Expired
 * titles are dropped on entering, when a timer fires and when WornTitle is read. A timer carries
 * no verdict of its own: Expire looks at the stored expiry again, so one left over from before an
 * extension finds nothing to drop.
 */
#include "sandbox/attainment/Titles.h"

#include <algorithm>

#include "data/tables/Config_t_title.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

enum Refusal : uint32_t { kNoSuchTitle = 56401, kTitleNotOwned };

/// A new role has a title for good and one for a while, and wears neither.
constexpr uint16_t kStarterTitles[] = {1, 2};

// An expiry of 0 means for good. The moment of expiry itself already counts as over: a title with
// expiry 1000 has run out at second 1000.
bool HasRunOut(const TitleInfo& title, uint32_t now) {
    return title.m_nExpireTime != 0 && title.m_nExpireTime <= now;
}

/// Drops the titles that have run out, and gives their ids.
std::vector<uint16_t> DropExpired(Game& game, Titles& titles) {
    std::vector<uint16_t> gone;
    const uint32_t now = game.NowSeconds();
    for (const TitleInfo& title : titles.owned) {
        if (HasRunOut(title, now)) gone.push_back(title.m_nTitleID);
    }
    // Uses the same `now` as the loop above, so exactly the titles listed in `gone` are erased.
    std::erase_if(titles.owned, [now](const TitleInfo& title) { return HasRunOut(title, now); });
    // Takes off the worn title if it is among those dropped. Nobody is told from here; Expire
    // compares the worn title before and after to decide that.
    if (std::ranges::count(gone, titles.worn) != 0) titles.worn = 0;
    return gone;
}

// Finds a title even if it has run out but has not been dropped yet, so callers check the expiry
// themselves. Null when it is not owned.
const TitleInfo* Owned(const Titles& titles, uint16_t titleId) {
    const auto found = std::ranges::find(titles.owned, titleId, &TitleInfo::m_nTitleID);
    return found == titles.owned.end() ? nullptr : &*found;
}

void GiveStarterTitles(Game& game, Role& role) {
    for (const uint16_t titleId : kStarterTitles) {
        if (Config_t_title::Instance()->GetConfig(titleId)) GrantTitle(game, role, titleId);
    }
}

void WatchExpiry(Game& game, const Role& role, const TitleInfo& title);

void SendTitles(Session& session) {
    Game& game = session.GetGame();
    Titles& titles = session.GetRole().Section<Titles>();
    DropExpired(game, titles);
    // Timers are not part of the stored section, so they are started anew for every remaining
    // title each time the player enters.
    for (const TitleInfo& title : titles.owned) WatchExpiry(game, session.GetRole(), title);
    session.Send<GameMsg_S2C_Title_Update>(titles.worn, titles.owned);
}

/// A title that runs out while its player is online is taken away at once.
void Expire(Game& game, uint32_t roleId) {
    const Engine::Handle<Session> session = game.SessionOf(roleId);
    // With the player gone there is nobody to tell. The stored title stays until it is dropped on
    // the next entry or by WornTitle.
    if (!session) return;
    Role& role = session->GetRole();
    Titles& titles = role.Section<Titles>();
    // Copied before DropExpired, which may set the worn title to 0. Roommates are told only if it
    // did.
    const uint16_t worn = titles.worn;
    const std::vector<uint16_t> gone = DropExpired(game, titles);
    if (gone.empty()) return;
    session->Send<GameMsg_S2C_Title_Remove>(gone);
    if (worn != titles.worn) TellRoommates(game, role);
}

void WatchExpiry(Game& game, const Role& role, const TitleInfo& title) {
    if (title.m_nExpireTime == 0) return;
    // The timer keeps the id, not the role, and finds the role through its session when it fires.
    const uint32_t roleId = role.id;
    // Now() has fractions of a second: an expiry of 1000 seen at 997.25 waits 2.75 seconds. One
    // already past gives a negative wait, which is raised to 0 below.
    const double wait = double(title.m_nExpireTime) - game.Now();
    game.After(std::max(wait, 0.0), Engine::Bind(&game, [&game, roleId] { Expire(game, roleId); }));
}

void OnEquip(Session& session, const GameMsg_C2S_Title_Equip& request) {
    Game& game = session.GetGame();
    Titles& titles = session.GetRole().Section<Titles>();
    const uint16_t titleId = request.m_nTitleID;
    // Id 0 takes the title off, so it skips both checks.
    if (titleId != 0) {
        if (!Config_t_title::Instance()->GetConfig(titleId))
            return session.Send<GameMsg_S2C_Title_EquipRes>(kNoSuchTitle);
        const TitleInfo* title = Owned(titles, titleId);
        // The expiry is tested here because a title can have run out and still be in the list.
        if (!title || HasRunOut(*title, game.NowSeconds()))
            return session.Send<GameMsg_S2C_Title_EquipRes>(kTitleNotOwned);
    }
    titles.worn = titleId;
    session.Send<GameMsg_S2C_Title_EquipRes>(0u);
    TellRoommates(session);
}

const Feature kTitles("titles", [](Handlers& on) {
    on.NewRole(GiveStarterTitles);
    on.Enter(SendTitles);
    on.Request(OnEquip);
});

}  // namespace

void GrantTitle(Game& game, Role& role, uint16_t titleId) {
    const auto row = Config_t_title::Instance()->GetConfig(titleId);
    if (!row) return;
    Titles& titles = role.Section<Titles>();
    const uint32_t now = game.NowSeconds();
    const uint32_t expiry = row->f_TitleTime == 0 ? 0 : now + row->f_TitleTime;
    auto found = std::ranges::find(titles.owned, titleId, &TitleInfo::m_nTitleID);
    if (found == titles.owned.end()) {
        titles.owned.push_back({titleId, expiry});
        found = titles.owned.end() - 1;
    } else if (found->m_nExpireTime != 0) {
        // More of a timed title adds to what is left of it; a permanent one stays so.
        found->m_nExpireTime = expiry == 0 ? 0 : std::max(found->m_nExpireTime, now) + row->f_TitleTime;
    }
    const TitleInfo granted = *found;
    WatchExpiry(game, role, granted);
    // Sends only the title granted, whereas SendTitles sends them all.
    if (const Engine::Handle<Session> session = game.SessionOf(role.id))
        session->Send<GameMsg_S2C_Title_Update>(titles.worn, std::vector<TitleInfo>{granted});
}

uint16_t WornTitle(Game& game, Role& role) {
    Titles& titles = role.Section<Titles>();
    DropExpired(game, titles);
    return titles.worn;
}

}  // namespace Sandbox
