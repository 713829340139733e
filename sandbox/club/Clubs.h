/// Dance clubs: their names, levels and facilities, leaders, members and posts, applications, event records and leader
/// votes, and each role's club operations of the day.
#pragma once

#include "features/club/DanceClubMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// What a member holds beyond being one; a member without a standing is a plain member who has given nothing.
struct ClubStanding {
    uint32_t roleId = 0;
    uint32_t postId = uint32_t(Common::EDanceTroupePostID::EDanceTroupePostID_Member);
    uint32_t contribute = 0;
    uint32_t totalContribute = 0;
    /// When the member last went offline, in seconds.
    uint32_t offlineTime = 0;
    FIELDS(roleId, postId, contribute, totalContribute, offlineTime)
};

struct ClubApplication {
    uint32_t roleId = 0;
    uint32_t time = 0;
    /// The member who invited the applicant; 0 for nobody.
    uint32_t inviter = 0;
    FIELDS(roleId, time, inviter)
};

struct Club {
    Common::DanceTroupeBaseInfo info;
    uint32_t leader = 0;
    /// Role ids, the leader's first, with the second each joined at.
    std::vector<std::pair<uint32_t, uint32_t>> members;
    std::vector<ClubStanding> standings;
    /// The posts the club made for itself, and its own records of posts 1 to 3.
    std::vector<Common::DanceTroupePost> posts;
    std::vector<ClubApplication> applications;
    /// 0 for none.
    uint16_t applyLevel = 0;
    /// Oldest first.
    std::vector<Common::DanceTroupeRecord> records;
    /// When the leader vote opened; 0 while none is open.
    uint32_t voteOpenTime = 0;
    /// Voter and candidate.
    std::vector<std::pair<uint32_t, uint32_t>> votes;
    FIELDS(info, leader, members, standings, posts, applications, applyLevel, records, voteOpenTime, votes)

    bool HasMember(uint32_t roleId) const;
    /// The member's post: 1 for the leader.
    uint32_t PostOf(uint32_t roleId) const;
    /// Made on first use.
    ClubStanding& StandingOf(uint32_t roleId);
    const ClubApplication* ApplicationOf(uint32_t roleId) const;
    /// The most members its level allows.
    uint32_t MemberLimit() const;
    bool IsFull() const { return members.size() >= MemberLimit(); }
};

/// Which club a role is in, as its records tell others; 0 for none.
struct ClubMember {
    static constexpr const char* kSection = "club member";
    uint32_t clubId = 0;
    std::string clubName;
    FIELDS(clubId, clubName)
};

/// A role's club operations of one server day.
struct ClubDay {
    static constexpr const char* kSection = "club day";
    /// The server day they belong to.
    uint32_t day = 0;
    bool checkedIn = false;
    uint8_t draws = 0;
    uint8_t villaBuilds = 0;
    uint8_t petBuilds = 0;
    /// The yacht's tool chests picked.
    uint8_t toolChests = 0;
    FIELDS(day, checkedIn, draws, villaBuilds, petBuilds, toolChests)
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

/// The whole club as its members see it.
Common::DanceTroupeInfoPtr FullInfoOf(Game& game, const Club& club);
Common::DanceTroupeListInfoPtr ListInfoOf(Game& game, const Club& club, uint32_t viewer);
Common::DanceTroupeMember MemberInfoOf(Game& game, const Club& club, Role& role);

/// Sends to every member who is online.
void TellMembers(Game& game, const Club& club, const GameMsgBase& message);
/// Sends the club and the role's operations of the day to the role, if online.
void SendClubTo(Game& game, uint32_t roleId);
/// Tells the role's room, the role too, of the club name the others see over it.
void TellRoomOfClubName(Game& game, Role& role);
/// Writes a line of the club's event record.
void Record(Game& game, Club& club, std::string line);
/// Takes the role in and tells everybody: the members of the newcomer, the newcomer of the club.
void AddToClub(Game& game, Club& club, Role& role);
/// The role is out, by its own will or removed; everybody who was in is told, the role too.
void RemoveFromClub(Game& game, Club& club, uint32_t roleId, uint32_t kicker);

/// The member leads the club now and the leader is a plain member; a vote under way is over.
void HandOver(Game& game, Club& club, uint32_t newLeader);

/// A role's operations of today, begun afresh on a new server day.
ClubDay& ClubDayOf(Game& game, Role& role);
bool HasClubRight(const Club& club, uint32_t roleId, Common::eJurisdiction right);

/// Why a name cannot be a club's; 0 when it can. The club's own name is free to it.
uint32_t ClubNameRefusal(Game& game, const std::string& name, uint32_t ownClub);
/// Takes a price of the sundry table; a price without a row is free.
[[nodiscard]] bool PaySundry(Game& game, Role& role, uint32_t sundryId);

/// The sample clubs that the sandbox's own players lead, made once; they take every applicant after a moment.
void MakeSampleClubs(Game& game);

}  // namespace Sandbox
