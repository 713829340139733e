#include "sandbox/club/Clubs.h"

#include <algorithm>

#include "features/club/DanceClubMessages.h"
#include "sandbox/player/Records.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

constexpr uint32_t kLeaderPost = 1, kMemberPost = 3;

DanceTroupeInfo FullInfoOf(Game& game, const Club& club) {
    DanceTroupeInfo info;
    static_cast<DanceTroupeBaseInfo&>(info) = club.info;
    for (const auto& [roleId, joined] : club.members) {
        Role* role = game.GetStore().FindRole(roleId);
        if (!role) continue;
        DanceTroupeMember member;
        static_cast<PlayerBaseInfo&>(member) = BaseInfoOf(*role);
        member.m_nPostID = roleId == club.leader ? kLeaderPost : kMemberPost;
        member.m_bOnline = static_cast<bool>(game.SessionOf(roleId));
        member.m_nInTime = joined;
        info.m_listMember.push_back(member);
    }
    return info;
}

DanceTroupeListInfo ListInfoOf(Game& game, const Club& club) {
    DanceTroupeListInfo info;
    if (Role* leader = game.GetStore().FindRole(club.leader)) info.m_aLeadPlayerBaseInfo = BaseInfoOf(*leader);
    info.m_nDanceTroupeID = club.info.m_nID;
    info.m_strName = club.info.m_strName;
    info.m_bCustomPhoto = club.info.m_bCustomImg;
    info.m_nLevel = club.info.m_nLevel;
    info.m_nGroupPet = club.info.m_nGroupPetLv;
    info.m_nMemberCount = static_cast<uint16_t>(club.members.size());
    info.m_nRank = club.info.m_nRank;
    info.m_strAnnouncement = club.info.m_strAnno;
    return info;
}

void SendClub(Session& session) {
    Game& game = session.GetGame();
    if (const Club* club = game.GetStore().Section<Clubs>().Of(session.GetRole().id))
        session.Send<GameMsg_S2C_DanceTroupe_SyncInfo>(FullInfoOf(game, *club));
}

void OnSearch(Session& session, const GameMsg_C2S_DanceTroupe_SearchTroupe& request) {
    Game& game = session.GetGame();
    const Club* club = game.GetStore().Section<Clubs>().Find(request.m_nDanceTroupeID);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_SearchTroupeRes>(false, DanceTroupeListInfo());
    session.Send<GameMsg_S2C_DanceTroupe_SearchTroupeRes>(true, ListInfoOf(game, *club));
}

const Feature kClubs("clubs", [](Handlers& on) {
    on.Enter(SendClub);
    on.Request(OnSearch);
});

}  // namespace

Club* Clubs::Find(uint32_t clubId) {
    const auto found = std::ranges::find(list, clubId, [](const Club& club) { return club.info.m_nID; });
    return found == list.end() ? nullptr : &*found;
}

Club* Clubs::Of(uint32_t roleId) {
    const auto holds = [roleId](const Club& club) {
        return std::ranges::count(club.members, roleId, &std::pair<uint32_t, uint32_t>::first) != 0;
    };
    const auto found = std::ranges::find_if(list, holds);
    return found == list.end() ? nullptr : &*found;
}

uint32_t FoundClub(Game& game, Role& leader, std::string name, std::string announcement) {
    Clubs& clubs = game.GetStore().Section<Clubs>();
    Club club;
    club.info.m_nID = ++clubs.lastId;
    club.info.m_strName = std::move(name);
    club.info.m_strAnno = std::move(announcement);
    club.info.m_nLevel = 1;
    club.info.m_nRank = static_cast<uint32_t>(clubs.list.size() + 1);
    club.leader = leader.id;
    club.members.emplace_back(leader.id, game.NowSeconds());
    clubs.list.push_back(club);
    leader.Section<ClubMember>() = {club.info.m_nID, club.info.m_strName};
    if (const Engine::Handle<Session> session = game.SessionOf(leader.id)) SendClub(*session);
    return club.info.m_nID;
}

}  // namespace Sandbox
