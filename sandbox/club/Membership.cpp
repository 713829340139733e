// Founding clubs, applying, inviting and answering, and leaving: everything that changes who is in a club.
#include <algorithm>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_sundry_price.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/club/Refusals.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/player/Wallet.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

/// The sundry prices of founding a club and of renaming it.
constexpr uint32_t kFoundingPrice = 2;
// Counted over all clubs together: with five pending, a sixth application is refused.
constexpr uint32_t kMaxApplications = 5;
/// How long the sandbox's own leaders think before they take an applicant in, in seconds.
constexpr double kSimulatedThinking = 1.5;

Clubs& ClubsOf(Game& game) {
    return game.GetStore().Section<Clubs>();
}

// Counting clubs equals counting applications, because OnApply refuses a second one to the same
// club.
uint32_t PendingApplications(Game& game, uint32_t roleId) {
    return uint32_t(
        std::ranges::count_if(ClubsOf(game).list, [roleId](const Club& club) { return club.ApplicationOf(roleId); }));
}

/// The role's answerers of applications who are online, to tell them of a new or withdrawn one.
void TellAnswerers(Game& game, const Club& club, const GameMsgBase& message) {
    for (const auto& [roleId, joined] : club.members) {
        const Engine::Handle<Session> session = game.SessionOf(roleId);
        // The right is looked up for each online member at the moment of sending, so a change of
        // post takes effect with the next message.
        if (session && HasClubRight(club, roleId, eJurisdiction::ReplyApply)) session->Send(message);
    }
}

DanceTroupeApplyInfo ApplicationInfoOf(Game& game, Role& role, const ClubApplication& apply) {
    DanceTroupeApplyInfo info;
    // Fills the inherited player fields; the fields of the application itself follow.
    static_cast<PlayerBaseInfo&>(info) = BaseInfoOf(role);
    info.m_nApplyTime = apply.time;
    info.m_nInviterRoleID = apply.inviter;
    info.m_bOnline = static_cast<bool>(game.SessionOf(role.id));
    return info;
}

bool IsLedBySandbox(Game& game, const Club& club) {
    const Role* leader = game.GetStore().FindRole(club.leader);
    // A club whose leader has no role in the store counts as not led by the sandbox, so its
    // applications wait for a member to answer.
    return leader && leader->simulated;
}

/// Whether the role could join the club now.
uint32_t JoinRefusal(Game& game, const Club& club, Role& role) {
    // The order decides which reason the player is told: being in a club comes before a full club,
    // and that before the level.
    if (ClubsOf(game).Of(role.id)) return kInAClub;
    if (club.IsFull()) return kClubFull;
    // An apply level of 0 asks for nothing. The limit itself is enough: with 10 set, level 9 is
    // refused and level 10 gets in.
    if (club.applyLevel != 0 && role.Section<Profile>().level < club.applyLevel) return kLevelTooLow;
    return 0;
}

/// The sandbox's own leaders take every applicant in after a moment, as a welcoming club would.
void AcceptLater(Game& game, uint32_t clubId, uint32_t applicant) {
    // Carries ids rather than pointers, because within the delay the club may be dismissed or the
    // club vector may move.
    game.After(kSimulatedThinking, Engine::Bind(&game, [&game, clubId, applicant] {
                   Club* club = ClubsOf(game).Find(clubId);
                   Role* role = game.GetStore().FindRole(applicant);
                   // An application withdrawn or already answered in the meantime ends the matter
                   // here.
                   if (!club || !role || !club->ApplicationOf(applicant)) return;
                   // The club may have filled up, or the applicant joined another, since applying.
                   // On a refusal the application stays in the list if it is still there.
                   if (JoinRefusal(game, *club, *role) != 0) return;
                   AddToClub(game, *club, *role);
               }));
}

// ---- Founding and finding

void OnCreate(Session& session, const GameMsg_C2S_DanceTroupe_Create& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (ClubsOf(game).Of(role.id)) return session.Send<GameMsg_S2C_DanceTroupe_CreateRes>(uint32_t(kInAClub));
    // Passing 0 as the own club makes the name clash with any existing club of that name.
    if (const uint32_t refusal = ClubNameRefusal(game, request.m_strName, 0))
        return session.Send<GameMsg_S2C_DanceTroupe_CreateRes>(refusal);
    // The last check, so a founder who is already in a club or chose an unfit name is not charged.
    if (!PaySundry(game, role, kFoundingPrice))
        return session.Send<GameMsg_S2C_DanceTroupe_CreateRes>(uint32_t(kCannotPay));
    // FoundClub, unlike AddToClub, leaves the founder's pending applications alone, so they are
    // removed here; otherwise an answerer would still see them.
    for (Club& club : ClubsOf(game).list)
        std::erase_if(club.applications, [&](const auto& a) { return a.roleId == role.id; });
    // The club reaches the client before the reply, so that whoever hears of the founding finds the club in place.
    FoundClub(game, role, request.m_strName, "");
    session.Send<GameMsg_S2C_DanceTroupe_CreateRes>(0u);
}

void OnApply(Session& session, const GameMsg_C2S_DanceTroupe_Apply& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Club* club = ClubsOf(game).Find(request.m_nDanceTroupeID);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_ApplyRes>(uint32_t(kNoSuchClub));
    // Asked again when the application is accepted by the sandbox, since things may change in
    // between.
    if (const uint32_t refusal = JoinRefusal(game, *club, role))
        return session.Send<GameMsg_S2C_DanceTroupe_ApplyRes>(refusal);
    if (club->ApplicationOf(role.id)) return session.Send<GameMsg_S2C_DanceTroupe_ApplyRes>(uint32_t(kAppliedAlready));
    if (PendingApplications(game, role.id) >= kMaxApplications)
        return session.Send<GameMsg_S2C_DanceTroupe_ApplyRes>(uint32_t(kTooManyApplications));
    // The reference points into the vector and is used just once, on the next line, before
    // anything can add or erase an application. The inviter is 0 because the role applied by
    // itself.
    const ClubApplication& apply = club->applications.emplace_back(ClubApplication{role.id, game.NowSeconds(), 0});
    TellAnswerers(game, *club, GameMsg_S2C_DanceTroupe_NotifyApply::Of(ApplicationInfoOf(game, role, apply)));
    session.Send<GameMsg_S2C_DanceTroupe_ApplyRes>(0u);
    // Started after the reply, so the client has the result of applying before any news of being
    // taken in.
    if (IsLedBySandbox(game, *club)) AcceptLater(game, club->info.m_nID, role.id);
}

void OnGetSelfApplyList(Session& session, const GameMsg_C2S_DanceTroupe_GetSelfApplyList&) {
    Game& game = session.GetGame();
    std::vector<DanceTroupeListInfoPtr> applied;
    for (const Club& club : ClubsOf(game).list) {
        // The entries come out with m_bCanApply false, since ListInfoOf sees the pending
        // application.
        if (club.ApplicationOf(session.GetRole().id)) applied.push_back(ListInfoOf(game, club, session.GetRole().id));
    }
    session.Send<GameMsg_S2C_DanceTroupe_GetSelfApplyListRes>(applied);
}

void OnCancelApply(Session& session, const GameMsg_C2S_DanceTroupe_CancelApply& request) {
    Game& game = session.GetGame();
    const uint32_t roleId = session.GetRole().id;
    Club* club = ClubsOf(game).Find(request.m_nDanceTroupeID);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_CancelApplyRes>(uint32_t(kNoSuchClub));
    if (!club->ApplicationOf(roleId))
        return session.Send<GameMsg_S2C_DanceTroupe_CancelApplyRes>(uint32_t(kNoSuchApplication));
    // This also stops a pending AcceptLater, which looks for the application before it takes the
    // role in.
    std::erase_if(club->applications, [roleId](const ClubApplication& apply) { return apply.roleId == roleId; });
    TellAnswerers(game, *club, GameMsg_S2C_DanceTroupe_NotifyCancelApply::Of(roleId));
    session.Send<GameMsg_S2C_DanceTroupe_CancelApplyRes>(0u);
}

void OnQuickJoin(Session& session, const GameMsg_C2S_DanceTroupe_QuickJoin&) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (ClubsOf(game).Of(role.id)) return session.Send<GameMsg_S2C_DanceTroupe_QuickJoinRes>(uint32_t(kInAClub));
    // Done before the search because founding a club can move the vector that best will point
    // into. It also means a new world has clubs to offer.
    MakeSampleClubs(game);
    // The club with the most room that takes the player at once.
    Club* best = nullptr;
    for (Club& club : ClubsOf(game).list) {
        if (JoinRefusal(game, club, role) != 0) continue;
        // Free places are compared: 10 members of 20 beat 28 of 30, by 10 to 2. The unsigned
        // subtraction cannot wrap, because JoinRefusal has already turned full clubs away. On a
        // tie the earlier club in the list stays.
        if (!best || club.MemberLimit() - club.members.size() > best->MemberLimit() - best->members.size())
            best = &club;
    }
    if (!best) return session.Send<GameMsg_S2C_DanceTroupe_QuickJoinRes>(uint32_t(kNoClubToJoin));
    // Joins without an application or an answer from the leader. AddToClub drops the role's
    // pending applications.
    AddToClub(game, *best, role);
    session.Send<GameMsg_S2C_DanceTroupe_QuickJoinRes>(0u);
}

// ---- Invitations

/// Who invited whom into which club, until answered.
struct Invitations {
    // Inviter, invited role and club id, in that order. OnInvite and OnInviteResponse both rely on
    // it, and since all three are plain numbers the compiler would not notice a swap.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> open;
};

void OnInvite(Session& session, const GameMsg_C2S_DanceTroupe_InviteJoin& request) {
    Game& game = session.GetGame();
    Role& inviter = session.GetRole();
    Club* club = ClubsOf(game).Of(inviter.id);
    if (!club)
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinRes>(uint32_t(kInNoClub),
                                                                   club ? club->applyLevel : uint16_t(0));
    // Tested now to spare a useless invitation, and once more in OnInviteResponse, as places may
    // go before the answer comes.
    if (club->IsFull())
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinRes>(uint32_t(kClubFull), club->applyLevel);
    // The invitation is delivered as a message to a session, so the invited player has to be
    // online.
    const Engine::Handle<Session> target = game.SessionOf(request.m_nRoleID);
    if (!target) return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinRes>(uint32_t(kPlayerOffline), club->applyLevel);
    if (ClubsOf(game).Of(request.m_nRoleID))
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinRes>(uint32_t(kPlayerInAClub), club->applyLevel);
    // Stored before the player is told, so that the answer finds it. The club's level requirement
    // is not looked at here; JoinRefusal applies it on the answer.
    game.State<Invitations>().open.emplace_back(inviter.id, request.m_nRoleID, club->info.m_nID);
    target->Send<GameMsg_S2C_DanceTroupe_NotifyInviteJoin>(inviter.id, club->info.m_nID);
    session.Send<GameMsg_S2C_DanceTroupe_InviteJoinRes>(0u, club->applyLevel);
}

void OnInviteResponse(Session& session, const GameMsg_C2S_DanceTroupe_InviteJoinResponse& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    auto& open = game.State<Invitations>().open;
    // All three values must match. The invited role is taken from the session and not from the
    // request, so a player can answer just their own invitations.
    const auto invitation =
        std::ranges::find(open, std::tuple{request.m_nInviterRoleID, role.id, request.m_nDanceTroupeID});
    if (invitation == open.end())
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(uint32_t(kNoInvitation));
    // Used up before the remaining checks, so an answer that is then refused needs a new
    // invitation.
    open.erase(invitation);
    Club* club = ClubsOf(game).Find(request.m_nDanceTroupeID);
    // The invitation lapses when the inviter has left the club, and it is answered like a club
    // that is gone.
    if (!club || !club->HasMember(request.m_nInviterRoleID))
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(uint32_t(kNoSuchClub));
    if (const uint32_t refusal = JoinRefusal(game, *club, role))
        return session.Send<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(refusal);
    AddToClub(game, *club, role);
    session.Send<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>(0u);
}

// ---- Answering applications

void OnGetApplyList(Session& session, const GameMsg_C2S_DanceTroupe_GetApplyList&) {
    Game& game = session.GetGame();
    std::vector<DanceTroupeApplyInfoPtr> list;
    const Club* club = ClubsOf(game).Of(session.GetRole().id);
    // A member without the right, or a role in no club, gets an empty list and not a refusal code.
    if (club && HasClubRight(*club, session.GetRole().id, eJurisdiction::ReplyApply)) {
        for (const ClubApplication& apply : club->applications) {
            // Applicants whose role is not in the store are passed over, though their applications
            // stay in the club.
            if (Role* applicant = game.GetStore().FindRole(apply.roleId))
                list.push_back(std::make_shared<DanceTroupeApplyInfo>(ApplicationInfoOf(game, *applicant, apply)));
        }
    }
    session.Send<GameMsg_S2C_DanceTroupe_GetApplyListRes>(list);
}

void OnGetApplySetting(Session& session, const GameMsg_C2S_DanceTroupe_GetApplySetting&) {
    const Club* club = ClubsOf(session.GetGame()).Of(session.GetRole().id);
    // Reading the setting takes membership alone; changing it also takes the right to answer
    // applications.
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_GetApplySettingRes>(uint32_t(kInNoClub), uint16_t(0));
    session.Send<GameMsg_S2C_DanceTroupe_GetApplySettingRes>(0u, club->applyLevel);
}

void OnChangeApplySetting(Session& session, const GameMsg_C2S_DanceTroupe_ChangeApplySetting& request) {
    Club* club = ClubsOf(session.GetGame()).Of(session.GetRole().id);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_ChangeApplySettingRes>(uint32_t(kInNoClub));
    if (!HasClubRight(*club, session.GetRole().id, eJurisdiction::ReplyApply))
        return session.Send<GameMsg_S2C_DanceTroupe_ChangeApplySettingRes>(uint32_t(kNoRight));
    // Counts for those who apply or join from now on. Applications already in the list stay, and
    // Answer does not compare levels.
    club->applyLevel = request.m_nApplyLevel;
    session.Send<GameMsg_S2C_DanceTroupe_ChangeApplySettingRes>(0u);
}

/// Takes the applicant in or turns them away; a refusal code, or 0.
uint32_t Answer(Game& game, Club& club, uint32_t applicant, bool allow) {
    // The caller has already checked that the answering member holds the right.
    if (!club.ApplicationOf(applicant)) return kNoSuchApplication;
    Role* role = game.GetStore().FindRole(applicant);
    // Turning down and a vanished role end the same way: the application goes and the result is 0.
    // The applicant is sent nothing from here.
    if (!allow || !role) {
        std::erase_if(club.applications,
                      [applicant](const ClubApplication& apply) { return apply.roleId == applicant; });
        return 0;
    }
    // Joining a club clears a role's applications, so this guards the rule of one club per role
    // should one remain.
    if (ClubsOf(game).Of(applicant)) {
        std::erase_if(club.applications,
                      [applicant](const ClubApplication& apply) { return apply.roleId == applicant; });
        return kPlayerInAClub;
    }
    // The application stays in the list, so it can be accepted once a place is free.
    if (club.IsFull()) return kClubFull;
    // Erases the application itself, which is why this path has no erase of its own.
    AddToClub(game, club, *role);
    return 0;
}

void OnReplyApply(Session& session, const GameMsg_C2S_DanceTroupe_ReplyApply& request) {
    Game& game = session.GetGame();
    Club* club = ClubsOf(game).Of(session.GetRole().id);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_ReplyApplyRes>(uint32_t(kInNoClub), request.m_nRoleID);
    if (!HasClubRight(*club, session.GetRole().id, eJurisdiction::ReplyApply))
        return session.Send<GameMsg_S2C_DanceTroupe_ReplyApplyRes>(uint32_t(kNoRight), request.m_nRoleID);
    // The reply repeats the applicant's id with the code, so the client can tell which answer it
    // belongs to.
    const uint32_t refusal = Answer(game, *club, request.m_nRoleID, request.m_bAllow);
    session.Send<GameMsg_S2C_DanceTroupe_ReplyApplyRes>(refusal, request.m_nRoleID);
}

void OnBatchReplyApply(Session& session, const GameMsg_C2S_DanceTroupe_BatchReplyApply& request) {
    Game& game = session.GetGame();
    Club* club = ClubsOf(game).Of(session.GetRole().id);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_BatchReplyApplyRes>(uint32_t(kInNoClub), request.m_bAllow);
    if (!HasClubRight(*club, session.GetRole().id, eJurisdiction::ReplyApply))
        return session.Send<GameMsg_S2C_DanceTroupe_BatchReplyApplyRes>(uint32_t(kNoRight), request.m_bAllow);
    // All are taken or none: with 3 free places and 4 applications, the request is refused before
    // anyone joins. Turning all down needs no room.
    if (request.m_bAllow && club->applications.size() > club->MemberLimit() - club->members.size())
        return session.Send<GameMsg_S2C_DanceTroupe_BatchReplyApplyRes>(uint32_t(kClubFull), request.m_bAllow);
    // The ids are copied first because Answer erases from the applications, which would break a
    // loop running over them.
    std::vector<uint32_t> applicants;
    for (const ClubApplication& apply : club->applications) applicants.push_back(apply.roleId);
    // Single refusals are dropped, so the reply below is 0 even if one applicant could not be
    // taken.
    for (const uint32_t applicant : applicants) static_cast<void>(Answer(game, *club, applicant, request.m_bAllow));
    club->applications.clear();
    session.Send<GameMsg_S2C_DanceTroupe_BatchReplyApplyRes>(0u, request.m_bAllow);
}

// ---- Leaving

void OnKick(Session& session, const GameMsg_C2S_DanceTroupe_KickMember& request) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    Club* club = ClubsOf(game).Of(self);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_KickMemberRes>(uint32_t(kInNoClub));
    // Checked before the right, so a stranger's id is reported as no such member even to somebody
    // who may not remove anyone.
    if (!club->HasMember(request.m_nKickedRoleID))
        return session.Send<GameMsg_S2C_DanceTroupe_KickMemberRes>(uint32_t(kNoSuchMember));
    // Nobody removes the leader, nor themselves, nor a member of a post that outranks theirs.
    if (!HasClubRight(*club, self, eJurisdiction::KickMember) || request.m_nKickedRoleID == club->leader ||
        request.m_nKickedRoleID == self)
        return session.Send<GameMsg_S2C_DanceTroupe_KickMemberRes>(uint32_t(kNoRight));
    // Sent ahead of the removal, so the member who asked gets the result before the notice that
    // goes to the whole club.
    session.Send<GameMsg_S2C_DanceTroupe_KickMemberRes>(0u);
    // A kicker other than 0 makes the record say that the member was removed.
    RemoveFromClub(game, *club, request.m_nKickedRoleID, self);
    // The letter is posted to the role and not to a session, so an offline member is covered too.
    // Removing a member leaves the club list alone, so the club pointer still holds for the name.
    if (Role* kicked = game.GetStore().FindRole(request.m_nKickedRoleID)) {
        Post(game, *kicked,
             {.m_nSenderID = self,
              .m_strSenderName = session.GetRole().name,
              .m_strTitle = "You have left " + club->info.m_strName,
              .m_strContent = "You were removed from the club " + club->info.m_strName + ".",
              .m_nType = EMailType::EMailType_DanceTroupe_KickMember});
    }
}

void OnQuit(Session& session, const GameMsg_C2S_DanceTroupe_Quit&) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    Club* club = ClubsOf(game).Of(self);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_QuitRes>(uint32_t(kInNoClub));
    // A leader hands the club on or dismisses it.
    if (club->leader == self) return session.Send<GameMsg_S2C_DanceTroupe_QuitRes>(uint32_t(kLeaderCannotQuit));
    session.Send<GameMsg_S2C_DanceTroupe_QuitRes>(0u);
    // The 0 for the kicker marks leaving by choice. The reply goes out first, as in OnKick.
    RemoveFromClub(game, *club, self, 0);
}

void OnDismiss(Session& session, const GameMsg_C2S_DanceTroupe_Dismiss&) {
    Game& game = session.GetGame();
    const uint32_t self = session.GetRole().id;
    Clubs& clubs = ClubsOf(game);
    Club* club = clubs.Of(self);
    if (!club) return session.Send<GameMsg_S2C_DanceTroupe_DismissRes>(uint32_t(kInNoClub));
    if (club->leader != self) return session.Send<GameMsg_S2C_DanceTroupe_DismissRes>(uint32_t(kNoRight));
    // The reply first: its tip would be lost once the club's windows close on the dismissal.
    session.Send<GameMsg_S2C_DanceTroupe_DismissRes>(0u);
    // Has to come before the club is erased, since the recipients are read from its member list.
    TellMembers(game, *club, GameMsg_S2C_DanceTroupe_NotifyDismiss());
    for (const auto& [roleId, joined] : club->members) {
        Role* member = game.GetStore().FindRole(roleId);
        if (!member) continue;
        // Emptied before the room is told, because TellRoomOfClubName sends whatever name this
        // section holds.
        member->Section<ClubMember>() = {};
        TellRoomOfClubName(game, *member);
        // The leader's own section and room are updated like the others', but no letter is sent to
        // the one who dismissed the club.
        if (roleId == self) continue;
        Post(game, *member,
             {.m_nSenderID = self,
              .m_strSenderName = session.GetRole().name,
              .m_strTitle = club->info.m_strName + " is no more",
              .m_strContent = "The leader has dismissed the club " + club->info.m_strName + ".",
              .m_nType = EMailType::EMailType_DanceTroupe_Dismiss});
    }
    // The id is copied because erasing shifts the later clubs down in the vector, and the club
    // pointer would then refer to another club or to none.
    const uint32_t clubId = club->info.m_nID;
    // Applications, standings and votes go with the club. An AcceptLater still waiting finds no
    // club and stops, and an open invitation is answered with kNoSuchClub.
    std::erase_if(clubs.list, [clubId](const Club& each) { return each.info.m_nID == clubId; });
}

// A constant at namespace scope, so the handlers are handed over while the program starts, without
// a call from elsewhere. A new handler in this group has to be added here to be reached.
const Feature kMembership("club membership", [](Handlers& on) {
    on.Request(OnCreate);
    on.Request(OnApply);
    on.Request(OnGetSelfApplyList);
    on.Request(OnCancelApply);
    on.Request(OnQuickJoin);
    on.Request(OnInvite);
    on.Request(OnInviteResponse);
    on.Request(OnGetApplyList);
    on.Request(OnGetApplySetting);
    on.Request(OnChangeApplySetting);
    on.Request(OnReplyApply);
    on.Request(OnBatchReplyApply);
    on.Request(OnKick);
    on.Request(OnQuit);
    on.Request(OnDismiss);
});

}  // namespace
}  // namespace Sandbox
