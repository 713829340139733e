// Running a club: its name, badge and announcement, posts and leader, the leader vote, club mail and the event record,
// and what members do each day: check in, promote the base and the pet, and draw. Every change is told to every online
// member, the one who asked too, before the reply: the client changes its club only on those pushes.
#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_dance_troupe_facility.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_dance_troupe_pet.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_vip.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/club/Refusals.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/task/Tasks.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

constexpr uint32_t kLeaderPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Leader);
constexpr uint32_t kMemberPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Member);
// Handed to PaySundry, which takes it only after the new name has passed its check.
constexpr uint32_t kRenamePrice = 3;
// The text limits from here on are compared with size(), so they count bytes and not characters.
// If a text is UTF-8 with three bytes to a character, 300 bytes hold 100 characters and a 24-byte
// post name holds 8.
constexpr size_t kMaxAnnouncementBytes = 300;
constexpr size_t kMaxPostNameBytes = 24;
constexpr size_t kMaxMailTitleBytes = 60;
constexpr size_t kMaxMailBytes = 600;
// One bit for each right below eJurisdiction::Max. If Max were 5, the mask would be 31, binary
// 11111, and PostRefusal would turn down a post with bit 5 or higher set. The shift needs Max to
// stay below 32.
constexpr uint32_t kRightsMask = (1u << uint32_t(eJurisdiction::Max)) - 1;
constexpr uint32_t kDaySeconds = 24 * 3600;
constexpr uint8_t kTenDraws = 10;
/// The grade of a draw whose prize is its drop's rarest, for which the reels play their big effect.
constexpr uint8_t kTopGrade = 3;

// Table posts are the ones from the leader's to the member's, both included. They can be changed
// but not deleted, and they are valid even when the club holds no entry of its own for them in
// club->posts.
bool IsTablePost(uint32_t postId) {
    return postId >= kLeaderPost && postId <= kMemberPost;
}

/// The club of the requester, when they have the right; otherwise the refusal.
template <class Reply>
Club* ClubWithRight(Session& session, eJurisdiction right) {
    // On null the refusal has already been sent as Reply, so the caller must return without
    // sending another. Reply has to be the type that answers the caller's own request.
    Club* club = session.GetGame().GetStore().Section<Clubs>().Of(session.GetRole().id);
    if (!club) {
        session.Send(Reply::Of(uint32_t(kInNoClub)));
        return nullptr;
    }
    // None stands here for "the leader alone", which is how kLeaderOnly reaches this test. Any
    // other right is looked up for the requester by HasClubRight.
    const bool allowed = right == eJurisdiction::None ? club->leader == session.GetRole().id
                                                      : HasClubRight(*club, session.GetRole().id, right);
    if (!allowed) {
        session.Send(Reply::Of(uint32_t(kNoRight)));
        return nullptr;
    }
    return club;
}

/// The leader alone edits posts.
constexpr eJurisdiction kLeaderOnly = eJurisdiction::None;

// ---- Name, badge and announcement

void OnRename(Session& session, const GameMsg_C2S_DanceTroupe_Rename& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_RenameRes>(session, eJurisdiction::Rename);
    if (!club) return;
    if (const uint32_t refusal = ClubNameRefusal(game, request.m_strNewName, club->info.m_nID))
        return session.Send<GameMsg_S2C_DanceTroupe_RenameRes>(refusal);
    // Payment is the last check, so a name that is refused costs nothing. Nothing after this line
    // can fail, so a player who has paid gets the rename.
    if (!PaySundry(game, session.GetRole(), kRenamePrice))
        return session.Send<GameMsg_S2C_DanceTroupe_RenameRes>(uint32_t(kCannotPay));
    club->info.m_strName = request.m_strNewName;
    // Each member's own section holds a copy of the club's name, so a rename has to write all the
    // copies as well as the club's own. A member whose role the store doesn't find is passed over,
    // and the rest are still updated.
    for (const auto& [roleId, joined] : club->members) {
        Role* member = game.GetStore().FindRole(roleId);
        if (!member) continue;
        member->Section<ClubMember>().clubName = request.m_strNewName;
        TellRoomOfClubName(game, *member);
    }
    Record(game, *club, "The club is now called " + request.m_strNewName + ".");
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyRename::Of(request.m_strNewName));
    session.Send<GameMsg_S2C_DanceTroupe_RenameRes>(0u);
}

void OnChangedImage(Session& session, const GameMsg_C2S_DanceTroupe_ChangedImage& request) {
    Game& game = session.GetGame();
    Club* club = game.GetStore().Section<Clubs>().Of(session.GetRole().id);
    // Only the leader uploads the badge; anybody else's word is not taken, and there is no reply to refuse with.
    if (!club || club->leader != session.GetRole().id) return;
    club->info.m_bCustomImg = request.m_bCustom;
}

void OnChangeAnnouncement(Session& session, const GameMsg_C2S_DanceTroupe_ChangeAnnouncement& request) {
    Game& game = session.GetGame();
    Club* club =
        ClubWithRight<GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes>(session, eJurisdiction::UpdateAnnouncement);
    if (!club) return;
    // Only length and wording are tested. Unlike a post's name, an announcement isn't refused here
    // for being empty.
    if (request.m_strAnnouncement.size() > kMaxAnnouncementBytes || IsRude(request.m_strAnnouncement))
        return session.Send<GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes>(uint32_t(kUnfitText));
    club->info.m_strAnno = request.m_strAnnouncement;
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement::Of(request.m_strAnnouncement));
    session.Send<GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes>(0u);
}

// ---- Posts and the leader

uint32_t PostRefusal(const Club& club, const DanceTroupePost& post) {
    // Shared by adding and changing a post, so both keep the same rules. It returns 0 when the
    // post is fit, and the callers use that as "go on".
    if (post.m_strName.empty() || post.m_strName.size() > kMaxPostNameBytes || IsRude(post.m_strName))
        return kUnfitText;
    // A right outside the mask is refused instead of being cut off, so the rights that are stored
    // are the ones the leader sent.
    if (post.m_nRights & ~kRightsMask) return kUnfitText;
    // The count is how many members may hold the post at once, and a club can't offer more places
    // than it has room for members. Zero passes, and OnAssignPost reads it as no limit.
    if (post.m_nCount > club.MemberLimit()) return kPostFull;
    return 0;
}

void OnAddPost(Session& session, const GameMsg_C2S_DanceTroupe_AddPost& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_AddPostRes>(session, kLeaderOnly);
    if (!club) return;
    if (const uint32_t refusal = PostRefusal(*club, request.m_aPost))
        return session.Send<GameMsg_S2C_DanceTroupe_AddPostRes>(refusal);
    const auto level = Config_t_dance_troupe_level::Instance()->GetConfig(club->info.m_nLevel);
    // A changed table post sits in the same list as the club's own posts, so it is left out of the
    // count. With f_AddPosition at 2, a club holding one changed table post and one of its own may
    // still add another.
    const auto own =
        std::ranges::count_if(club->posts, [](const DanceTroupePost& post) { return !IsTablePost(post.m_nID); });
    // A club level without a row in the table allows no extra posts, so the request ends as if the
    // places were used up.
    if (!level || uint32_t(own) >= level->f_AddPosition)
        return session.Send<GameMsg_S2C_DanceTroupe_AddPostRes>(uint32_t(kPostFull));
    DanceTroupePost post = request.m_aPost;
    // The id the client sent is dropped. The new one starts at Custom and is pushed past every id
    // held: if Custom were 10 and the club held 10 and 12, the result would be 13, and the gap at
    // 11 stays unused. The push below carries the finished post, which is how clients learn the
    // id.
    post.m_nID = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Custom);
    for (const DanceTroupePost& held : club->posts) post.m_nID = std::max(post.m_nID, held.m_nID + 1);
    club->posts.push_back(post);
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyUpdatePost::Of(post));
    session.Send<GameMsg_S2C_DanceTroupe_AddPostRes>(0u);
}

void OnChangePost(Session& session, const GameMsg_C2S_DanceTroupe_ChangePost& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_ChangePostRes>(session, kLeaderOnly);
    if (!club) return;
    const DanceTroupePost& post = request.m_aPost;
    // A table post the club hasn't changed yet has no entry, so not finding one is an error only
    // for ids outside the table range. For a table post, the first change adds the entry and later
    // ones overwrite it.
    const auto own = std::ranges::find(club->posts, post.m_nID, &DanceTroupePost::m_nID);
    if (own == club->posts.end() && !IsTablePost(post.m_nID))
        return session.Send<GameMsg_S2C_DanceTroupe_ChangePostRes>(uint32_t(kNoSuchPost));
    if (const uint32_t refusal = PostRefusal(*club, post))
        return session.Send<GameMsg_S2C_DanceTroupe_ChangePostRes>(refusal);
    if (own == club->posts.end()) {
        club->posts.push_back(post);
    } else {
        *own = post;
    }
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyUpdatePost::Of(post));
    session.Send<GameMsg_S2C_DanceTroupe_ChangePostRes>(0u);
}

void OnDeletePost(Session& session, const GameMsg_C2S_DanceTroupe_DeletePost& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_DeletePostRes>(session, kLeaderOnly);
    if (!club) return;
    // The fixed posts are turned away before the list is touched, because members of a deleted
    // post fall back to kMemberPost, which therefore has to remain.
    if (IsTablePost(request.m_nPostID))
        return session.Send<GameMsg_S2C_DanceTroupe_DeletePostRes>(uint32_t(kFixedPost));
    if (std::erase_if(club->posts, [&](const DanceTroupePost& post) { return post.m_nID == request.m_nPostID; }) == 0)
        return session.Send<GameMsg_S2C_DanceTroupe_DeletePostRes>(uint32_t(kNoSuchPost));
    // No standing may keep the id of a post that is gone. OnAddPost can hand out the same id again
    // after the highest post is deleted, and a leftover standing would then put its member in the
    // new post with its rights.
    for (ClubStanding& standing : club->standings) {
        if (standing.postId == request.m_nPostID) standing.postId = kMemberPost;
    }
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyDeletePost::Of(request.m_nPostID));
    session.Send<GameMsg_S2C_DanceTroupe_DeletePostRes>(0u);
}

void OnAssignPost(Session& session, const GameMsg_C2S_DanceTroupe_AssignPost& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_AssignPostRes>(session, eJurisdiction::AssignPost);
    if (!club) return;
    if (!club->HasMember(request.m_nRoleID))
        return session.Send<GameMsg_S2C_DanceTroupe_AssignPostRes>(uint32_t(kNoSuchMember));
    // The leadership passes only by a transfer or a vote, and the leader's post is not another's to change.
    if (request.m_nPostID == kLeaderPost || request.m_nRoleID == club->leader)
        return session.Send<GameMsg_S2C_DanceTroupe_AssignPostRes>(uint32_t(kFixedPost));
    const auto own = std::ranges::find(club->posts, request.m_nPostID, &DanceTroupePost::m_nID);
    if (own == club->posts.end() && !IsTablePost(request.m_nPostID))
        return session.Send<GameMsg_S2C_DanceTroupe_AssignPostRes>(uint32_t(kNoSuchPost));
    // Only a post with an entry in the club's list and a count above zero is limited. A table post
    // without an entry takes any number of holders here.
    if (own != club->posts.end() && own->m_nCount != 0) {
        // The member being assigned is left out, so giving someone the post they already hold
        // works even when it is full. With a count of 2 and holders A and B, assigning A again
        // counts only B and passes, while assigning C counts both and is refused.
        const auto holders = std::ranges::count_if(club->members, [&](const auto& member) {
            return member.first != request.m_nRoleID && club->PostOf(member.first) == request.m_nPostID;
        });
        if (uint32_t(holders) >= own->m_nCount)
            return session.Send<GameMsg_S2C_DanceTroupe_AssignPostRes>(uint32_t(kPostFull));
    }
    club->StandingOf(request.m_nRoleID).postId = request.m_nPostID;
    Role* role = game.GetStore().FindRole(request.m_nRoleID);
    // Read after the standing has been changed, so that the member's info is built with the new
    // post in place. The level is sent as 0 if the role isn't found.
    const uint8_t postLevel = role ? MemberInfoOf(game, *club, *role).m_nPostLv : 0;
    TellMembers(game, *club,
                GameMsg_S2C_DanceTroupe_NotifyAssignPost::Of(request.m_nRoleID, request.m_nPostID, postLevel));
    session.Send<GameMsg_S2C_DanceTroupe_AssignPostRes>(0u);
}

void OnChangeLeader(Session& session, const GameMsg_C2S_DanceTroupe_ChangeLeader& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_ChangeLeaderRes>(session, kLeaderOnly);
    if (!club) return;
    // HandOver doesn't check membership itself, so it is checked here. Naming the present leader
    // is refused with the same code as naming a stranger.
    if (!club->HasMember(request.m_nNewLeader) || request.m_nNewLeader == club->leader)
        return session.Send<GameMsg_S2C_DanceTroupe_ChangeLeaderRes>(uint32_t(kNoSuchMember));
    HandOver(game, *club, request.m_nNewLeader);
    session.Send<GameMsg_S2C_DanceTroupe_ChangeLeaderRes>(0u);
}

// ---- The leader vote

/// A vote opens once the leader has been away long enough, and closes some days later on the most votes.
void ReviewVote(Game& game, Club& club) {
    const auto& rules = Config_t_popular_config::Instance()->First();
    const uint32_t now = game.NowSeconds();
    if (club.voteOpenTime == 0) {
        // A leader with a session counts as present whatever their offlineTime says. For the
        // others the time away is measured in whole seconds: with f_LeaderOutlineDay at 7, it
        // takes 604800 of them.
        const bool away = !game.SessionOf(club.leader) &&
                          now - club.StandingOf(club.leader).offlineTime >= rules.f_LeaderOutlineDay * kDaySeconds;
        // In a club of one there is nobody but the leader, whom OnVote doesn't accept as a
        // candidate, so no vote is opened.
        if (away && club.members.size() > 1) club.voteOpenTime = now;
        return;
    }
    // Once a vote is open only its age matters, and the leader's coming back doesn't end it here.
    // With f_DanceGroupVotingDay at 3, it can close from 259200 seconds after it opened.
    if (now < club.voteOpenTime + rules.f_DanceGroupVotingDay * kDaySeconds) return;
    std::map<uint32_t, uint32_t> counts;
    for (const auto& [voter, candidate] : club.votes) ++counts[candidate];
    // On a tie max_element returns the first of the largest, and the map is ordered by role id, so
    // the lowest id wins. Votes of 3 for role 12, 3 for role 20 and 1 for role 31 make role 12 the
    // leader.
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const uint32_t, uint32_t>::second);
    // With no votes cast, or a winner who has since left the club, the vote closes without a new
    // leader and the runner-up isn't taken instead. A later call may open a fresh vote if the
    // leader is still away.
    if (most == counts.end() || !club.HasMember(most->first)) {
        club.voteOpenTime = 0;
        club.votes.clear();
        return;
    }
    // The counts are a local tally and the id is passed by value, so HandOver is free to clear
    // club.votes.
    HandOver(game, club, most->first);
}

void OnGetVoteList(Session& session, const GameMsg_C2S_DanceTroupe_GetVoteList&) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    Club* club = game.GetStore().Section<Clubs>().Of(self);
    std::vector<DanceTroupeMemberVotePtr> list;
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_GetVoteListRes>(0u, 0u, list);
    // Reviewed before the tally, so a vote whose time is up is settled first. The asker then gets
    // an open time of 0 and an empty list, not the old figures.
    ReviewVote(game, *club);
    // Stays 0 when the asker hasn't voted, which tells the client that the choice is still open.
    uint32_t mine = 0;
    std::map<uint32_t, uint16_t> counts;
    for (const auto& [voter, candidate] : club->votes) {
        ++counts[candidate];
        if (voter == self) mine = candidate;
    }
    for (const auto& [candidate, votes] : counts)
        list.push_back(
            std::make_shared<DanceTroupeMemberVote>(DanceTroupeMemberVote{candidate, votes, club->voteOpenTime}));
    session.Send<GameMsg_S2C_DanceTroupe_GetVoteListRes>(club->voteOpenTime, mine, list);
}

void OnVote(Session& session, const GameMsg_C2S_DanceTroupe_Vote& request) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    Club* club = game.GetStore().Section<Clubs>().Of(self);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_VoteRes>(uint32_t(kInNoClub));
    // The review comes before every check. It can open the vote that this request then counts in,
    // or close one that has run out, in which case the late vote gets kNoVoteOpen. It may also
    // change the leader, whom the candidate check below reads.
    ReviewVote(game, *club);
    if (club->voteOpenTime == 0) return session.Send<GameMsg_S2C_DanceTroupe_VoteRes>(uint32_t(kNoVoteOpen));
    // Each member has one vote for as long as the vote is open, and it can't be moved to another
    // candidate.
    if (std::ranges::count(club->votes, self, &std::pair<uint32_t, uint32_t>::first) != 0)
        return session.Send<GameMsg_S2C_DanceTroupe_VoteRes>(uint32_t(kVotedAlready));
    // Any member but the leader can be chosen, the voter included.
    if (!club->HasMember(request.m_nCandidateRoleId) || request.m_nCandidateRoleId == club->leader)
        return session.Send<GameMsg_S2C_DanceTroupe_VoteRes>(uint32_t(kNotACandidate));
    club->votes.emplace_back(self, request.m_nCandidateRoleId);
    session.Send<GameMsg_S2C_DanceTroupe_VoteRes>(0u);
}

// ---- Mail and the event record

void OnSendMail(Session& session, const GameMsg_C2S_DanceTroupe_SendMail& request) {
    Game& game = session.GetGame();
    Club* club = ClubWithRight<GameMsg_S2C_DanceTroupe_SendMailRes>(session, eJurisdiction::SendMail);
    if (!club) return;
    // A mail needs a title, but its content may be empty. All the texts are tested before the
    // first mail is posted, so a refusal can't leave the club with half its mails sent.
    if (request.m_strMailTitle.empty() || request.m_strMailTitle.size() > kMaxMailTitleBytes ||
        request.m_strMailContent.size() > kMaxMailBytes || IsRude(request.m_strMailTitle) ||
        IsRude(request.m_strMailContent))
        return session.Send<GameMsg_S2C_DanceTroupe_SendMailRes>(uint32_t(kUnfitText));
    for (const auto& [roleId, joined] : club->members) {
        Role* member = game.GetStore().FindRole(roleId);
        // The request names posts, not people, so a member gets the mail if their post is on the
        // list. That includes the sender. When no member holds a listed post, nothing is sent and
        // the reply is still 0.
        if (!member || std::ranges::count(request.m_listPostID, club->PostOf(roleId)) == 0) continue;
        Post(game, *member,
             {.m_nSenderID = session.GetRole().id,
              .m_strSenderName = session.GetRole().name,
              .m_strTitle = request.m_strMailTitle,
              .m_strContent = request.m_strMailContent,
              .m_nType = EMailType::EMailType_DanceTroupe_TroupeMail});
    }
    session.Send<GameMsg_S2C_DanceTroupe_SendMailRes>(0u);
}

void OnGetRecord(Session& session, const GameMsg_C2S_DanceTroupe_GetRecord&) {
    std::vector<DanceTroupeRecordPtr> lines;
    // This reply has no refusal code, so somebody without a club gets an empty list.
    if (const Club* club = session.GetGame().GetStore().Section<Clubs>().Of(session.GetRole().id)) {
        for (const DanceTroupeRecord& line : club->records) lines.push_back(std::make_shared<DanceTroupeRecord>(line));
    }
    session.Send<GameMsg_S2C_DanceTroupe_GetRecordRes>(lines);
}

// ---- The day's operations

uint16_t LevelOfValue(uint32_t value) {
    uint16_t level = 1;
    for (const Item_t_dance_troupe_level& row : Config_t_dance_troupe_level::Instance()->Array()) {
        if (value >= row.f_BuildValue) level = std::max(level, static_cast<uint16_t>(row.f_BaseLevel));
    }
    return level;
}

// Works like LevelOfValue, on the pet's own table and f_CultureValue.
uint16_t PetLevelOfValue(uint32_t value) {
    uint16_t level = 1;
    for (const Item_t_dance_troupe_pet& row : Config_t_dance_troupe_pet::Instance()->Array()) {
        if (value >= row.f_CultureValue) level = std::max(level, row.f_PetLevel);
    }
    return level;
}

// Serves both the base and the pet, which share the tier table but have their own daily counts,
// prices, values and rewards. All refusals, the payment last, come before the first change to the
// club or the day.
void OnBuildFacility(Session& session, const GameMsg_C2S_DanceTroupe_BuildFacility& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(uint32_t(kInNoClub));
    const auto tier = Config_t_dance_troupe_facility::Instance()->GetConfig(request.m_nLevel);
    const bool isPet = request.m_nFacilityType == EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet;
    if (!tier || (!isPet && request.m_nFacilityType != EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa))
        return session.Send<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(uint32_t(kNoSuchTier));
    ClubDay& today = ClubDayOf(game, role);
    const auto vip = Config_t_vip::Instance()->GetConfig(role.Section<Vip>().Level());
    // A VIP level without a row allows nothing, so the request ends in kNoneLeftToday.
    const uint32_t allowed = vip ? (isPet ? vip->f_FosterNumOfDancePet : vip->f_BuildingNumOfDanceVilla) : 0;
    if ((isPet ? today.petBuilds : today.villaBuilds) >= allowed)
        return session.Send<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(uint32_t(kNoneLeftToday));
    const ItemInfo price = isPet ? ItemInfo{tier->f_CultureCurrency, tier->f_CultureNum, 0} : tier->BuildingConsum();
    if (!Take(game, role, {price})) return session.Send<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(uint32_t(kCannotPay));
    const uint32_t value = isPet ? tier->f_CultureValue : tier->f_BuildingValue;
    if (isPet) {
        ++today.petBuilds;
        // The total is kept and the level worked out from it afresh, so one large step can pass
        // several levels at once and nothing is lost at a threshold. The total must be raised
        // first, or the level would lag one build behind.
        club->info.m_nGroupPetLvExp += value;
        club->info.m_nGroupPetLv = PetLevelOfValue(club->info.m_nGroupPetLvExp);
        if (const auto reward = tier->CultureReward()) Grant(game, role, {*reward});
    } else {
        ++today.villaBuilds;
        club->info.m_nVillaExp += value;
        club->info.m_nLevel = LevelOfValue(club->info.m_nVillaExp);
        Grant(game, role, tier->BuildingReward());
    }
    // The member is credited with exactly what the club gained: a tier worth 50 adds 50 to the
    // facility and 50 to both contribution figures.
    ClubStanding& standing = club->StandingOf(role.id);
    standing.contribute += value;
    standing.totalContribute += value;
    Record(game, *club, role.name + (isPet ? " looked after the club pet." : " promoted the club."));
    // Read after the build, so that the push carries the new level and total along with the
    // member's new contribution.
    const uint16_t level = isPet ? club->info.m_nGroupPetLv : club->info.m_nLevel;
    const uint32_t exp = isPet ? club->info.m_nGroupPetLvExp : club->info.m_nVillaExp;
    TellMembers(game, *club,
                GameMsg_S2C_DanceTroupe_NotifyUpdateFacility::Of(request.m_nFacilityType, level, exp, role.id,
                                                                 standing.contribute, standing.totalContribute,
                                                                 ClubPlaceOf(game, club->info.m_nID)));
    session.Send<GameMsg_S2C_DanceTroupe_BuildFacilityRes>(0u);
}

/// One prize of the club pet's draw, and how rare it was among its drop's: 1 the commonest, 3 the rarest.
std::pair<ItemInfo, uint8_t> DrawOnce(Game& game, const Item_t_dance_troupe_pet& pet, SexType sex) {
    const std::vector<int32_t> drops =
        Utility::ConvertExcel::ParseIntArray(sex == SexType::Boy ? pet.f_DivinationDropM : pet.f_DivinationDropF);
    // An empty item, with id 0, means that there was nothing to draw. OnDrawEgg looks for that id
    // and leaves such a result out.
    if (drops.empty()) return {};
    const auto dropId = static_cast<uint32_t>(drops[size_t(game.GetRandom().Range(0, int(drops.size())))]);
    const ItemInfo prize = RollDrop(game, dropId);
    uint8_t grade = 1;
    if (const auto drop = Config_t_drop::Instance()->GetConfig(dropId)) {
        const auto at = std::ranges::find(drop->m_DropData, prize.m_nItemID, &ItemInfo::m_nItemID);
        // The first item gets 1, the second 2, and the third and all after it 3. An item in fifth
        // place has index 4, which makes 5 and is capped to 3.
        grade = static_cast<uint8_t>(std::min<size_t>(kTopGrade, size_t(at - drop->m_DropData.begin()) + 1));
    }
    return {prize, grade};
}

void OnDrawEgg(Session& session, const GameMsg_C2S_DanceTroupe_DrawEgg& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    const std::vector<ItemInfo> none;
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_DrawEggRes>(uint32_t(kInNoClub), uint8_t(0), none);
    // The pet's level decides both the price and the drops, so the club's progress with the pet
    // changes what a draw gives. Without a row or a readable price the draw is refused before
    // anything is taken.
    const auto pet = Config_t_dance_troupe_pet::Instance()->GetConfig(club->info.m_nGroupPetLv);
    const auto price = pet ? Utility::ConvertExcel::ParseReward(pet->f_DivinationItem) : std::nullopt;
    if (!price) return session.Send<GameMsg_S2C_DanceTroupe_DrawEggRes>(uint32_t(kNoSuchTier), uint8_t(0), none);
    const uint8_t draws = request.m_nType == EDanceTroupeDrawEggType::EDanceTroupeDrawEggType_Ten ? kTenDraws : 1;
    // All draws are paid for in one go before the first is made, so a batch of ten either runs
    // whole or not at all. At 2 of the item a draw, ten draws take 20.
    if (!Take(game, role, {{price->m_nItemID, price->m_nCount * draws, 0}}))
        return session.Send<GameMsg_S2C_DanceTroupe_DrawEggRes>(uint32_t(kCannotPay), uint8_t(0), none);
    std::vector<ItemInfo> prizes;
    uint8_t grade = 1;
    for (uint8_t i = 0; i < draws; ++i) {
        const auto [prize, rarity] = DrawOnce(game, *pet, role.Section<Profile>().sex);
        // A draw that gave nothing is left out of the prizes and the grade, but its price stays
        // paid and it still counts towards the day's draws.
        if (prize.m_nItemID == 0) continue;
        prizes.push_back(prize);
        // The reply has one grade for the whole batch, that of its rarest prize. Nine draws of
        // grade 1 and one of grade 3 are sent as 3.
        grade = std::max(grade, rarity);
    }
    Grant(game, role, prizes);
    ClubDay& today = ClubDayOf(game, role);
    // The sum is worked out as an int and capped before it goes back into one byte. From 250, ten
    // more draws give 260, which is stored as 255; without the cap it would wrap round to 4.
    today.draws = static_cast<uint8_t>(std::min(255, today.draws + draws));
    session.Send<GameMsg_S2C_DanceTroupe_DrawEggRes>(0u, grade, prizes);
    SendClubTo(game, role.id);
}

void OnCheckIn(Session& session, const GameMsg_C2S_DanceTroupe_CheckIn&) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = game.GetStore().Section<Clubs>().Of(role.id);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_CheckInRes>(uint32_t(kInNoClub));
    ClubDay& today = ClubDayOf(game, role);
    if (today.checkedIn) return session.Send<GameMsg_S2C_DanceTroupe_CheckInRes>(uint32_t(kCheckedInToday));
    // Set before the reward is granted, and tested just above, so the reward, the record line, the
    // task and the attainment count once for each day that ClubDayOf tracks.
    today.checkedIn = true;
    Grant(game, role,
          Utility::ConvertExcel::ParseRewards(Config_t_popular_config::Instance()->First().f_TroupeCheckIn));
    Record(game, *club, role.name + " checked in.");
    session.Send<GameMsg_S2C_DanceTroupe_CheckInRes>(0u);
    CountDeed(game, role, Common::ETask_Complete_Type::ETask_Complete_SigninDanceClub);
    CountAttainment(game, role, Common::EAttainmentEvent::EAttainmentEvent_TroupeSignIn);
}

// The handlers are in the unnamed namespace, so nothing outside can name them and this list is how
// they are reached. A new handler has to be added here, or its request won't get to it.
const Feature kRunning("club running", [](Handlers& on) {
    on.Request(OnRename);
    on.Request(OnChangedImage);
    on.Request(OnChangeAnnouncement);
    on.Request(OnAddPost);
    on.Request(OnChangePost);
    on.Request(OnDeletePost);
    on.Request(OnAssignPost);
    on.Request(OnChangeLeader);
    on.Request(OnGetVoteList);
    on.Request(OnVote);
    on.Request(OnSendMail);
    on.Request(OnGetRecord);
    on.Request(OnBuildFacility);
    on.Request(OnDrawEgg);
    on.Request(OnCheckIn);
});

}  // namespace

// The one way the leadership changes here, used by the transfer and by the vote. The caller must
// have checked that newLeader is a member. The leader is held in two places, club.leader and the
// post in the standing, and both must change together because rights and posts are checked through
// either.
void HandOver(Game& game, Club& club, uint32_t newLeader) {
    // Kept because club.leader is overwritten below while the push still has to name both leaders.
    const uint32_t oldLeader = club.leader;
    club.StandingOf(oldLeader).postId = kMemberPost;
    club.StandingOf(newLeader).postId = kLeaderPost;
    club.leader = newLeader;
    // Any change of leader ends the open vote, so a transfer made while the members are voting
    // drops the votes cast so far. Left in place, they could unseat the new leader once the time
    // ran out.
    club.voteOpenTime = 0;
    club.votes.clear();
    if (Role* leader = game.GetStore().FindRole(newLeader)) Record(game, club, leader->name + " leads the club now.");
    TellMembers(game, club, GameMsg_S2C_DanceTroupe_NotifyChangeLeader::Of(newLeader, oldLeader));
}

}  // namespace Sandbox
