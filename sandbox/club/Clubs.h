/// Dance clubs: their names, levels, announcements, leaders and members.
#pragma once

#include "features/club/DanceClubRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Club {
    Common::DanceTroupeBaseInfo info;
    uint32_t leader = 0;
    /// Role ids, the leader's first, with the second each joined at.
    std::vector<std::pair<uint32_t, uint32_t>> members;
    FIELDS(info, leader, members)
};

/// Which club a role is in, as its records tell others; 0 for none.
struct ClubMember {
    static constexpr const char* kSection = "club member";
    uint32_t clubId = 0;
    std::string clubName;
    FIELDS(clubId, clubName)
};

struct Clubs {
    static constexpr const char* kSection = "clubs";
    std::vector<Club> list;
    uint32_t lastId = 0;
    FIELDS(list, lastId)

    Club* Find(uint32_t clubId);
    /// The club a role is in; none for a role in no club.
    Club* Of(uint32_t roleId);
};

/// Founds a club at level 1 with the role as its leader, and tells the role if it is online.
uint32_t FoundClub(Game& game, Role& leader, std::string name, std::string announcement);

}  // namespace Sandbox
