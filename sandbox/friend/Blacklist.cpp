// Each role's blacklist, kept in the order players were put on it.
#include <algorithm>

#include "data/tables/Config_t_popular_config.h"
#include "features/friend/BlacklistMessages.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Records.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

// The values count up from the first: 18261, 18262, 18263 and 18264 for a player not on the list.
// A new reason belongs at the end, or the numbers sent to clients shift.
enum Refusal : uint32_t { kNoSuchPlayer = 18261, kBlacklistFull, kAlreadyBlacklisted, kNotBlacklisted };

void SendBlacklist(Session& session) {
    std::vector<PlayerBaseInfo> players;
    for (const uint32_t roleId : session.GetRole().Section<Blacklist>().roles) {
        // An id whose role the store does not find is left out of the message but stays in the
        // list, so it still counts towards the capacity.
        if (Role* role = session.GetGame().GetStore().FindRole(roleId)) players.push_back(BaseInfoOf(*role));
    }
    session.Send<GameMsg_S2C_SyncBlacklist>(players);
}

void OnAdd(Session& session, const GameMsg_C2S_AddBlacklist& request) {
    Game& game = session.GetGame();
    Blacklist& blacklist = session.GetRole().Section<Blacklist>();
    Role* role = game.GetStore().FindRole(request.m_nRoleID);
    const auto refuse = [&](Refusal code) { session.Send<GameMsg_S2C_AddBlacklistRes>(code, PlayerBaseInfo()); };
    if (!role || role->id == session.GetRole().id) return refuse(kNoSuchPlayer);
    if (blacklist.Holds(role->id)) return refuse(kAlreadyBlacklisted);
    // A configured count of 0 means no limit. With a count of 50, a list of 49 takes one more and
    // a list of 50 refuses.
    const size_t capacity = Config_t_popular_config::Instance()->First().f_BlackListCount;
    if (capacity != 0 && blacklist.roles.size() >= capacity) return refuse(kBlacklistFull);
    blacklist.roles.push_back(role->id);
    // The one put on the list loses the other as a friend, as its client is told; the other keeps them.
    std::erase_if(role->Section<Friends>().friends,
                  [&](const FriendLink& link) { return link.roleId == session.GetRole().id; });
    session.Send<GameMsg_S2C_AddBlacklistRes>(0u, BaseInfoOf(*role));
    if (const Engine::Handle<Session> other = game.SessionOf(role->id))
        other->Send<GameMsg_S2C_NotifyAddBlacklist>(session.GetRole().id);
}

// Taking a player off the list does not bring back the friend link that OnAdd dropped on the other
// side; the two have to become friends anew. An id that was not on the list changes nothing and is
// refused.
void OnRemove(Session& session, const GameMsg_C2S_RemoveBlacklist& request) {
    std::vector<uint32_t>& roles = session.GetRole().Section<Blacklist>().roles;
    if (std::erase(roles, request.m_nRoleID) == 0) return session.Send<GameMsg_S2C_RemoveBlacklistRes>(kNotBlacklisted);
    session.Send<GameMsg_S2C_RemoveBlacklistRes>(0u);
}

const Feature kBlacklist("blacklist", [](Handlers& on) {
    on.Enter(SendBlacklist);
    on.Request(OnAdd);
    on.Request(OnRemove);
});

}  // namespace
}  // namespace Sandbox
