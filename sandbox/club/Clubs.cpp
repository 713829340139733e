/*
 * Keeps the dance clubs in the store's Clubs section, answers searches and lists, and tells
 * members when one of them comes or goes. AddToClub and RemoveFromClub keep the club's members and
 * standings in step with the role's own ClubMember section, from which TellRoomOfClubName passes
 * the name on to the room. Callers check the right to join, the price and the name beforehand,
 * because the functions that change a club do not refuse. Clubs::Find and Clubs::Of return
 * pointers into a vector, so founding or erasing a club can invalidate them.
 */
#include "sandbox/club/Clubs.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_sundry_price.h"
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/club/Refusals.h"
#include "sandbox/player/Records.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

constexpr uint32_t kLeaderPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Leader);
constexpr uint32_t kMemberPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Member);
/// The server's days begin at midnight of its zone, eight hours east of Greenwich.
constexpr uint32_t kZoneSeconds = 8 * 3600;
// Divides the shifted clock into the day numbers that ClubDayOf compares.
constexpr uint32_t kDaySeconds = 24 * 3600;
/// The event record keeps this many lines.
constexpr size_t kRecordLines = 50;
// Counted in bytes, not characters: a name of three-byte UTF-8 characters has room for 12.
constexpr size_t kMaxClubNameBytes = 36;

// Posts in this range take their rights from the post table; other ids are posts a club made for
// itself. The test relies on the leader's post having the lowest id of the table posts and the
// plain member's the highest.
bool IsTablePost(uint32_t postId) {
    return postId >= kLeaderPost && postId <= kMemberPost;
}

std::shared_ptr<DanceTroupeMember> Shared(DanceTroupeMember member) {
    return std::make_shared<DanceTroupeMember>(std::move(member));
}

// ---- Entering and leaving the game

void SendOwnClub(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    if (!club) return;
    // The role gets the whole club before the notice that it is online, which goes to all online
    // members, itself included. The trailing 0 stands where SayGoodbye sends the offline time.
    SendClubTo(game, role.id);
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_UpdateMemberInfo::Of(BaseInfoOf(role), true, 0u));
}

void SayGoodbye(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    if (!club) return;
    // Makes a standing if the member had none, so the time is kept for those who look at the
    // member list later.
    club->StandingOf(role.id).offlineTime = game.NowSeconds();
    for (const auto& [memberId, joined] : club->members) {
        const Engine::Handle<Session> other = game.SessionOf(memberId);
        // The leaving role is passed over, as its session may still be found at this point.
        if (other && memberId != role.id)
            other->Send<GameMsg_S2C_DanceTroupe_UpdateMemberInfo>(BaseInfoOf(role), false, game.NowSeconds());
    }
}

// ---- Finding clubs

void OnSearch(Session& session, const GameMsg_C2S_DanceTroupe_SearchTroupe& request) {
    Game& game = session.GetGame();
    const Club* club = game.GetStore().Section<Clubs>().Find(request.m_nDanceTroupeID);
    // The failure reply carries an empty entry rather than a null pointer.
    if (!club)
        return session.Send<GameMsg_S2C_DanceTroupe_SearchTroupeRes>(false, std::make_shared<DanceTroupeListInfo>());
    session.Send<GameMsg_S2C_DanceTroupe_SearchTroupeRes>(true, ListInfoOf(game, *club, session.GetRole().id));
}

// In the order of their places.
void OnGetList(Session& session, const GameMsg_C2S_DanceTroupe_GetList& request) {
    Game& game = session.GetGame();
    // Must run before ClubsByFame: founding a sample club can move the club vector and leave the
    // collected pointers dangling.
    MakeSampleClubs(game);
    const std::vector<Club*> clubs = ClubsByFame(game);
    // Pages count from 0. With 23 clubs and 10 a page, page 2 covers places 20 to 22, and page 3
    // has first and last both at 23 and comes out empty. A requested count of 0 is raised to 1.
    const size_t perPage = std::max<size_t>(request.m_nCount, 1);
    const size_t first = std::min(clubs.size(), size_t(request.m_nPage) * perPage);
    const size_t last = std::min(clubs.size(), first + perPage);
    std::vector<DanceTroupeListInfoPtr> page;
    // Counts the viewer's applications over all clubs, not just those on the page. OnApply's limit
    // on pending applications keeps the number small enough for a byte.
    uint8_t applications = 0;
    for (const Club* club : clubs) {
        if (club->ApplicationOf(session.GetRole().id)) ++applications;
    }
    for (size_t i = first; i < last; ++i) page.push_back(ListInfoOf(game, *clubs[i], session.GetRole().id));
    session.Send<GameMsg_S2C_DanceTroupe_GetListRes>(request.m_nPage, applications, uint32_t(clubs.size()), page);
}

const Feature kClubs("clubs", [](Handlers& on) {
    on.Enter(SendOwnClub);
    on.Leave(SayGoodbye);
    on.Request(OnSearch);
    on.Request(OnGetList);
});

/// The sandbox's own clubs, with their leaders and a few members, by name.
struct SampleClub {
    const char* name;
    const char* announcement;
    const char* leader;
    SexType sex;
    std::vector<const char*> members;
    uint16_t level;
    uint32_t villaExp;
};

// MakeSampleClubs recognises a club by its name and skips a leader who is already in a club, so
// both decide whether an entry changed here takes effect in an existing world.
const SampleClub kSampleClubs[] = {
    {"Neon Steps",
     "Practice every evening at eight. Beginners welcome!",
     "Mira",
     SexType::Girl,
     {"Juno", "Tao"},
     2,
     800},
    {"Moonlight Waltz", "We dance slow and smile a lot.", "Leo", SexType::Boy, {"Ivy"}, 1, 120},
    {"Beat Breakers", "Top ten or bust.", "Sora", SexType::Girl, {"Kai", "Nell", "Otto"}, 3, 2400},
};

}  // namespace

// ---- The records

bool Club::HasMember(uint32_t roleId) const {
    return std::ranges::count(members, roleId, &std::pair<uint32_t, uint32_t>::first) != 0;
}

// The club's leader field decides who leads. A standing that still says leader for somebody else
// reads as a plain member, as does a missing standing. A role outside the club gets the member
// post too, so check HasMember first, as HasClubRight does.
uint32_t Club::PostOf(uint32_t roleId) const {
    if (roleId == leader) return kLeaderPost;
    const auto standing = std::ranges::find(standings, roleId, &ClubStanding::roleId);
    if (standing == standings.end() || standing->postId == kLeaderPost) return kMemberPost;
    return standing->postId;
}

// Does not check membership, so asking about a stranger adds a standing for them. The reference
// points into the vector and holds until a standing is added or removed.
ClubStanding& Club::StandingOf(uint32_t roleId) {
    const auto standing = std::ranges::find(standings, roleId, &ClubStanding::roleId);
    if (standing != standings.end()) return *standing;
    return standings.emplace_back(ClubStanding{.roleId = roleId});
}

// The pointer goes stale once an application is added to or erased from this club.
const ClubApplication* Club::ApplicationOf(uint32_t roleId) const {
    const auto found = std::ranges::find(applications, roleId, &ClubApplication::roleId);
    return found == applications.end() ? nullptr : &*found;
}

// A level without a row gives 0, which makes IsFull true even for an empty club, so nobody can
// join it.
uint32_t Club::MemberLimit() const {
    const auto row = Config_t_dance_troupe_level::Instance()->GetConfig(info.m_nLevel);
    return row ? row->f_UpperLimit : 0;
}

Club* Clubs::Find(uint32_t clubId) {
    const auto found = std::ranges::find(list, clubId, [](const Club& club) { return club.info.m_nID; });
    return found == list.end() ? nullptr : &*found;
}

// Stops at the first club that lists the role, which is enough because a role is in one club at a
// time. A lookup walks the members of the clubs before it.
Club* Clubs::Of(uint32_t roleId) {
    const auto found = std::ranges::find_if(list, [roleId](const Club& club) { return club.HasMember(roleId); });
    return found == list.end() ? nullptr : &*found;
}

DanceTroupeMember MemberInfoOf(Game& game, const Club& club, Role& role) {
    DanceTroupeMember member;
    // Copies just the base part; the club fields are filled in below.
    static_cast<PlayerBaseInfo&>(member) = BaseInfoOf(role);
    member.m_nPostID = club.PostOf(role.id);
    if (const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(member.m_nPostID))
        member.m_nPostLv = static_cast<uint8_t>(row->f_PositionLevel);
    // The club's own record of a post overrides the level from the table. For a post the club made
    // for itself, this is the place its level comes from when the table has no row.
    const auto own = std::ranges::find(club.posts, member.m_nPostID, &DanceTroupePost::m_nID);
    if (own != club.posts.end()) member.m_nPostLv = own->m_nLevel;
    member.m_bOnline = static_cast<bool>(game.SessionOf(role.id));
    // Searched by hand because StandingOf would add a missing standing, and the club is const
    // here. Without one, the contributions and offline time keep their defaults.
    const auto standing = std::ranges::find(club.standings, role.id, &ClubStanding::roleId);
    if (standing != club.standings.end()) {
        member.m_nContribute = standing->contribute;
        member.m_nTotalContribute = standing->totalContribute;
        member.m_nOfflineTime = standing->offlineTime;
    }
    const auto joined = std::ranges::find(club.members, role.id, &std::pair<uint32_t, uint32_t>::first);
    if (joined != club.members.end()) member.m_nInTime = joined->second;
    return member;
}

DanceTroupeInfoPtr FullInfoOf(Game& game, const Club& club) {
    auto info = std::make_shared<DanceTroupeInfo>();
    static_cast<DanceTroupeBaseInfo&>(*info) = club.info;
    // The place is worked out for this message, not read from the club's record.
    info->m_nRank = ClubPlaceOf(game, club.info.m_nID);
    for (const DanceTroupePost& post : club.posts) info->m_listPost.push_back(post.Create());
    for (const auto& [roleId, joined] : club.members) {
        // A member whose role is not in the store is left out, so the list can be shorter than the
        // club's member count.
        if (Role* role = game.GetStore().FindRole(roleId))
            info->m_listMember.push_back(Shared(MemberInfoOf(game, club, *role)));
    }
    return info;
}

DanceTroupeListInfoPtr ListInfoOf(Game& game, const Club& club, uint32_t viewer) {
    auto info = std::make_shared<DanceTroupeListInfo>();
    if (Role* leader = game.GetStore().FindRole(club.leader)) info->m_aLeadPlayerBaseInfo = BaseInfoOf(*leader);
    info->m_nDanceTroupeID = club.info.m_nID;
    info->m_strName = club.info.m_strName;
    info->m_bCustomPhoto = club.info.m_bCustomImg;
    info->m_nLevel = club.info.m_nLevel;
    info->m_nGroupPet = club.info.m_nGroupPetLv;
    info->m_nMemberCount = static_cast<uint16_t>(club.members.size());
    // Reflects just a pending application. Whether the club is full or asks for a higher level is
    // decided by JoinRefusal when the viewer applies.
    info->m_bCanApply = !club.ApplicationOf(viewer);
    info->m_nApplyLevel = club.applyLevel;
    info->m_nRank = ClubPlaceOf(game, club.info.m_nID);
    info->m_strAnnouncement = club.info.m_strAnno;
    return info;
}

void TellMembers(Game& game, const Club& club, const GameMsgBase& message) {
    for (const auto& [roleId, joined] : club.members) {
        if (const Engine::Handle<Session> session = game.SessionOf(roleId)) session->Send(message);
    }
}

ClubDay& ClubDayOf(Game& game, Role& role) {
    ClubDay& today = role.Section<ClubDay>();
    // The zone shift comes before the division, so the day turns at local midnight: at second
    // 57,599 the sum is 86,399 and the day 0, and at 57,600 it is 86,400 and the day 1.
    const uint32_t day = (game.NowSeconds() + kZoneSeconds) / kDaySeconds;
    // Assigning a new value resets the counters along with the day. Read the section through this
    // function, or yesterday's counts are taken for today's.
    if (today.day != day) today = {.day = day};
    return today;
}

void SendClubTo(Game& game, uint32_t roleId) {
    const Engine::Handle<Session> session = game.SessionOf(roleId);
    const Club* club = game.GetStore().Section<Clubs>().Of(roleId);
    // Does nothing for a role that is offline or in no club, so callers need not check either.
    if (!session || !club) return;
    // The club first: the client counts its operations against the club's limits.
    session->Send<GameMsg_S2C_DanceTroupe_SyncInfo>(FullInfoOf(game, *club));
    const ClubDay& today = ClubDayOf(game, session->GetRole());
    OrderedMap<EDanceTroupeOperationType, uint8_t> operations;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_CheckIn] = today.checkedIn ? 1 : 0;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_DrawEgg] = today.draws;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_Villa] = today.villaBuilds;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_GroupPet] = today.petBuilds;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_ToolChest] = today.toolChests;
    session->Send<GameMsg_S2C_DanceTroupe_SyncRoleOperation>(operations);
}

void TellRoomOfClubName(Game& game, Role& role) {
    Room* room = game.State<Rooms>().Of(role.id);
    if (!room) return;
    // Kept in the room's record as well, for those who come in later.
    const std::string& name = role.Section<ClubMember>().clubName;
    // Reads the name from the role's ClubMember section, so callers must update that first. After
    // leaving, the section is empty and the room is sent an empty name.
    if (Member* member = room->Find(role.id)) member->info.m_strDanceClubName = name;
    room->Send<GameMsg_S2C_UpdateDanceTroupeName>(role.id, name);
}

void Record(Game& game, Club& club, std::string line) {
    club.records.push_back({game.NowSeconds(), std::move(line)});
    // One line goes in per call, so dropping one is enough: the 51st pushes out the oldest and 50
    // remain.
    if (club.records.size() > kRecordLines) club.records.erase(club.records.begin());
}

bool HasClubRight(const Club& club, uint32_t roleId, eJurisdiction right) {
    if (!club.HasMember(roleId)) return false;
    const uint32_t postId = club.PostOf(roleId);
    if (IsTablePost(postId)) {
        // For table posts the rights are a list of numbers separated by '|': "1|3" grants rights 1
        // and 3. The club's own records of these posts change the level shown, not the rights.
        const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(postId);
        if (!row) return false;
        for (const std::string_view part : SplitNonEmpty(row->f_PositionRight, '|')) {
            if (TryParse<int32_t>(part) == int32_t(right)) return true;
        }
        return false;
    }
    const auto post = std::ranges::find(club.posts, postId, &DanceTroupePost::m_nID);
    // A post the club made keeps its rights as bits, with the right's number as the position:
    // right 3 is held when bit 3, worth 8, is set. A post id with no record in the club grants
    // nothing.
    return post != club.posts.end() && right != eJurisdiction::None && ((post->m_nRights >> uint32_t(right)) & 1);
}

// Does not check for room, level or an existing club; callers do that first, usually through
// JoinRefusal. It adds nothing to the club list, so pointers to clubs stay valid across the call.
void AddToClub(Game& game, Club& club, Role& role) {
    std::erase_if(club.applications, [&](const ClubApplication& apply) { return apply.roleId == role.id; });
    // A role is in one club at a time: its applications elsewhere lapse.
    for (Club& other : game.GetStore().Section<Clubs>().list) {
        // Without this check, clubs the role had not applied to would be sent a cancellation as
        // well.
        if (!other.ApplicationOf(role.id)) continue;
        std::erase_if(other.applications, [&](const ClubApplication& apply) { return apply.roleId == role.id; });
        TellMembers(game, other, GameMsg_S2C_DanceTroupe_NotifyCancelApply::Of(role.id));
    }
    club.members.emplace_back(role.id, game.NowSeconds());
    // Starts from a fresh standing with the plain member's post and no contributions. A newcomer
    // who is offline is marked as away from now.
    club.StandingOf(role.id) = {.roleId = role.id, .offlineTime = game.SessionOf(role.id) ? 0 : game.NowSeconds()};
    // Set before TellRoomOfClubName, which reads the name from this section.
    role.Section<ClubMember>() = {club.info.m_nID, club.info.m_strName};
    TellRoomOfClubName(game, role);
    Record(game, club, role.name + " joined the club.");
    CountDeed(game, role, Common::ETask_Complete_Type::ETask_Complete_JoinDanceClub);
    // Built after the member entry and the standing exist, so it carries the join time and the
    // post.
    const DanceTroupeMember member = MemberInfoOf(game, club, role);
    for (const auto& [roleId, joined] : club.members) {
        const Engine::Handle<Session> session = game.SessionOf(roleId);
        // The newcomer is skipped here and gets the whole club from SendClubTo instead.
        if (session && roleId != role.id) session->Send<GameMsg_S2C_DanceTroupe_NotifyMemberIn>(member);
    }
    SendClubTo(game, role.id);
}

// Kicker is 0 when the member leaves by choice, and that also picks the wording of the record
// line. The leader field is not changed, so callers must turn the leader away first, as OnKick and
// OnQuit do.
void RemoveFromClub(Game& game, Club& club, uint32_t roleId, uint32_t kicker) {
    Role* role = game.GetStore().FindRole(roleId);
    // Told before the member goes, so that the member hears it too.
    TellMembers(game, club, GameMsg_S2C_DanceTroupe_NotifyMemberOut::Of(roleId, kicker));
    std::erase_if(club.members, [roleId](const auto& member) { return member.first == roleId; });
    // Post and contributions go with the standing, so a member who comes back starts from nothing.
    std::erase_if(club.standings, [roleId](const ClubStanding& standing) { return standing.roleId == roleId; });
    // Drops the vote the member cast as well as the votes cast for them.
    std::erase_if(club.votes, [roleId](const auto& vote) { return vote.first == roleId || vote.second == roleId; });
    if (!role) return;
    role->Section<ClubMember>() = {};
    TellRoomOfClubName(game, *role);
    Record(game, club, role->name + (kicker ? " was removed from the club." : " left the club."));
}

uint32_t ClubNameRefusal(Game& game, const std::string& name, uint32_t ownClub) {
    // The word check gets a copy to work on, so the name itself stays as given.
    std::string text = name, word;
    if (Trim(name).empty() || name.size() > kMaxClubNameBytes || name.find('[') != std::string::npos ||
        Config_t_sensitive::Instance()->IsContainSensitiveWords(text, word))
        return kUnfitName;
    // A new club passes 0 as its own id, which matches no club because ids start at 1. The
    // comparison is exact, so case and surrounding spaces count.
    const auto taken = [&](const Club& club) { return club.info.m_strName == name && club.info.m_nID != ownClub; };
    if (std::ranges::any_of(game.GetStore().Section<Clubs>().list, taken)) return kNameTaken;
    return 0;
}

// False means the role did not pay, and the caller must then not go on with what was being bought.
bool PaySundry(Game& game, Role& role, uint32_t sundryId) {
    const auto price = Config_t_sundry_price::Instance()->GetConfig(sundryId);
    if (!price) return true;
    const uint32_t amount = ParseOrZero<uint32_t>(price->f_Value);
    return SpendCurrency(game, role, CurrencyType(price->f_CurrencyType), amount);
}

uint32_t FoundClub(Game& game, Role& leader, std::string name, std::string announcement) {
    Clubs& clubs = game.GetStore().Section<Clubs>();
    Club club;
    // Incremented before use, so the first club gets 1 and 0 stays free to mean no club. The
    // counter does not go back, so a dismissed club's id is not given out again.
    club.info.m_nID = ++clubs.lastId;
    club.info.m_strName = std::move(name);
    club.info.m_strAnno = std::move(announcement);
    club.info.m_nLevel = 1;
    club.info.m_nGroupPetLv = 1;
    club.info.m_nYachtLv = 1;
    club.leader = leader.id;
    club.members.emplace_back(leader.id, game.NowSeconds());
    // A leader who is not here has been away since now, not since ever.
    if (!game.SessionOf(leader.id)) club.StandingOf(leader.id).offlineTime = game.NowSeconds();
    Record(game, club, leader.name + " founded the club.");
    // Stores a copy. The local club is just read from here on, since changes to it would not reach
    // the list. The push may move the vector, so Club pointers taken before this call must be
    // looked up again.
    clubs.list.push_back(club);
    leader.Section<ClubMember>() = {club.info.m_nID, club.info.m_strName};
    TellRoomOfClubName(game, leader);
    CountDeed(game, leader, Common::ETask_Complete_Type::ETask_Complete_JoinDanceClub);
    // Finds the club through the store, so it has to come after the push.
    SendClubTo(game, leader.id);
    return club.info.m_nID;
}

// Runs on each club list and each quick join; the checks by name and by leader make a repeated run
// add nothing.
void MakeSampleClubs(Game& game) {
    Clubs& clubs = game.GetStore().Section<Clubs>();
    for (const SampleClub& sample : kSampleClubs) {
        const bool made =
            std::ranges::any_of(clubs.list, [&](const Club& club) { return club.info.m_strName == sample.name; });
        if (made) continue;
        Role& leader = SimulatedRoleNamed(game, sample.leader, sample.sex);
        if (clubs.Of(leader.id)) continue;
        // Looks the club up by its new id because FoundClub works on a copy. The pointer holds
        // through the member loop, since AddToClub does not change the list.
        Club* club = clubs.Find(FoundClub(game, leader, sample.name, sample.announcement));
        club->info.m_nLevel = sample.level;
        club->info.m_nVillaExp = sample.villaExp;
        for (const char* name : sample.members) {
            // The sex follows from the first letter's character code: 'I' is 73, odd, so Ivy is a
            // girl, while 'J' is 74, even, so Juno is a boy.
            Role& member = SimulatedRoleNamed(game, name, name[0] % 2 ? SexType::Girl : SexType::Boy);
            // A role already in a club stays there, which keeps each role in one club.
            if (!clubs.Of(member.id)) AddToClub(game, *club, member);
        }
    }
}

}  // namespace Sandbox
