/*
 * Keeps friendships as a pair of links, one in each role's friend list, and carries them from
 * application to removal, along with finding players and the daily gifts of gold. A request
 * handler checks both roles, changes their sections, answers its own session and pushes the news
 * to the other side if it is online. Apply and Befriend are the common path: an application waits
 * in the target's section until it is answered, or turns into a friendship at once when the two
 * have asked each other. Entering fills two tables shared by the whole game, who has a friend list
 * and which record was last told, and the later pushes of states and records are decided by them.
 * A link can stand on one side alone after a blacklisting, so code that speaks to a friend looks
 * at the other's list too.
 */
#include "sandbox/friend/Friends.h"
#include "sandbox/family/Kinfolk.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "commons/player/ClientPlayerSwitches.h"
#include "features/friend/FriendMessages.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/friend/Blacklist.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Room.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

// The first code stands apart; the others count up from 18270, so kFriendListFull is 18271 and
// kThatIsYou is 18280. One put in the middle would renumber those after it.
enum Refusal : uint32_t {
    kNoSuchPlayer = 18261,
    kAlreadyFriends = 18270,
    kFriendListFull,
    kTheirFriendListFull,
    kAlreadyApplied,
    kNoApplication,
    kNotFriends,
    kBlocked,
    kNoGoldGiftsLeft,
    kGoldSentToday,
    kTakesNoApplications,
    kThatIsYou,
};

// Befriend does not look at this limit, so whoever calls it must first check that both lists are
// below it.
constexpr size_t kMaxFriends = 200;
constexpr uint32_t kGoldGiftsADay = 5;
constexpr uint32_t kGoldGift = 100;
constexpr size_t kRecommendations = 8;
/// The server's days begin at midnight of the zone that the clients are told, Greenwich's, where they count a
/// friend's gold gift as today's.
constexpr uint32_t kZoneSeconds = 0;
constexpr uint32_t kDaySeconds = 24 * 3600;

// Whole days by integer division: second 86399 is still day 0 and second 86400 begins day 1. Two
// times are on the same day when their quotients are equal, however few seconds lie between them.
uint32_t ServerDay(Game& game) {
    return (game.NowSeconds() + kZoneSeconds) / kDaySeconds;
}

Friends& FriendsOf(Role& role) {
    return role.Section<Friends>();
}

// A block counts in both directions, whichever of the two made it.
bool IsBlocked(Role& a, Role& b) {
    return a.Section<Blacklist>().Holds(b.id) || b.Section<Blacklist>().Holds(a.id);
}

/// A blank record, for a refusal.
FriendInfoPtr Nobody() {
    return std::make_shared<CFriendBaseInfo>();
}

FriendInfoPtr Shared(CFriendBaseInfo info) {
    return std::make_shared<CFriendBaseInfo>(std::move(info));
}

/// An applicant as the player applied to sees them.
FriendInfoPtr ApplicantInfo(Game& game, Role& applicant) {
    CFriendBaseInfo info;
    // The cast assigns just the base part of the record; the friend fields that are not set below
    // keep their defaults.
    static_cast<PlayerBaseInfo&>(info) = BaseInfoOf(applicant);
    info.m_nState = StateOf(game, applicant.id);
    // The moment of sending, not of applying: the list of applicants holds ids alone, without a
    // time.
    info.m_nTime = game.NowSeconds();
    return Shared(std::move(info));
}

// A role that is offline misses the message, and nothing is kept for later. What it has to know
// must therefore be in its sections, from which SendLists builds the lists when it enters.
void Tell(Game& game, uint32_t roleId, const GameMsgBase& message) {
    if (const Handle<Session> session = game.SessionOf(roleId)) session->Send(message);
}

/// The roles online whose clients have their friend list. A client learns of a friend's comings and goings only
/// after the list that names the friend; until then the list it is about to get says where the friend is.
struct Listed {
    std::set<uint32_t> roles;
};

/// Tells each friend of the role whose client has its list, and who counts the role as a friend too, where it is now.
void TellFriendsOfState(Game& game, Role& role, EFriendState state) {
    const std::set<uint32_t>& listed = game.State<Listed>().roles;
    for (const FriendLink& link : FriendsOf(role).friends) {
        Role* other = game.GetStore().FindRole(link.roleId);
        // Both links are needed: blacklisting removes one of them, and a client without the link
        // has no entry to update.
        if (!other || !listed.contains(other->id) || !FriendsOf(*other).IsFriend(role.id)) continue;
        Tell(game, other->id, GameMsg_S2C_UpdateFriendState::Of(role.id, state, game.NowSeconds()));
    }
}

/// What the friends were last told of each role's record: at its entering, when their lists showed it, and since.
struct RecordsTold {
    std::map<uint32_t, PlayerBaseInfo> records;
};

// Picks the fields whose change is worth a push; a change in any other field alone tells the
// friends nothing. The tuple holds references, so the record passed in must outlive it.
auto Shown(const PlayerBaseInfo& info) {
    return std::tie(info.m_nSex, info.m_nVIPLevel, info.m_nLevel, info.m_nNameColor, info.m_nHeadPhoto,
                    info.m_nHeadFrame, info.m_strRoleName);
}

/// `a` ends the friendship with `b`.
void Unfriend(Game& game, Role& a, Role& b) {
    std::erase_if(FriendsOf(a).friends, [&](const FriendLink& link) { return link.roleId == b.id; });
    std::erase_if(FriendsOf(b).friends, [&](const FriendLink& link) { return link.roleId == a.id; });
    // The order of the two matters: `a` has to be the one whose removal request is being answered,
    // since its client gets no push about the relation.
    ForgetKinfolk(game, a, b);
}

/// A simulated player takes every application after a moment, as a friendly player would, and writes a line.
void AcceptLater(Game& game, Role& target, uint32_t applicant) {
    // A target without a session cannot answer, so the application simply waits in its list.
    const Handle<Session> session = game.SessionOf(target.id);
    if (!session) return;
    constexpr double kThinking = 1.5;
    game.After(kThinking, Bind(&*session, [session, applicant] {
                   // The acceptance goes through the same request as a real client's, with all the
                   // checks of OnAccept.
                   session->Request(GameMsg_C2S_AcceptApplication::Of(applicant));
                   Game& game = session->GetGame();
                   Role* friendRole = game.GetStore().FindRole(applicant);
                   // In the meantime the application may have gone or a list filled up, and the
                   // request was then refused. The friendship is looked up afresh so that no
                   // thanks are posted for one that did not come about.
                   if (!friendRole || !FriendsOf(session->GetRole()).IsFriend(applicant)) return;
                   Post(game, *friendRole,
                        {.m_nSenderID = session->GetRole().id,
                         .m_strSenderName = session->GetRole().name,
                         .m_strTitle = "Thanks!",
                         .m_strContent = "Thanks for the friend request. See you on the dance floor!",
                         .m_nType = EMailType::EMailType_PlayerSend});
               }));
}

// ---- Entering and leaving

void SendLists(Session& session) {
    // The order here counts. The friend list goes out first, then the role is entered as listed,
    // so no update of a friend reaches a client that does not know the friend yet. The role's own
    // friends hear that it is online at the very end.
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    std::vector<FriendInfoPtr> friends;
    for (const FriendLink& link : FriendsOf(role).friends) {
        if (Role* other = game.GetStore().FindRole(link.roleId))
            friends.push_back(Shared(FriendInfoOf(game, *other, link)));
    }
    session.Send<GameMsg_S2C_FriendList>(friends);
    game.State<Listed>().roles.insert(role.id);
    // The starting point for TellFriendsOfRecord, which pushes the role's record when it differs
    // from this one.
    game.State<RecordsTold>().records[role.id] = BaseInfoOf(role);
    std::vector<FriendInfoPtr> applicants;
    for (const uint32_t roleId : FriendsOf(role).applicants) {
        if (Role* other = game.GetStore().FindRole(roleId)) applicants.push_back(ApplicantInfo(game, *other));
    }
    session.Send<GameMsg_S2C_FriendApplicationList>(applicants);
    TellFriendsOfState(game, role, EFriendState::EFriendState_Online);
}

void SayGoodbye(Session& session) {
    Game& game = session.GetGame();
    // Offline is stated outright instead of asked of StateOf, which would still give an online
    // state for as long as the session can be found.
    game.State<Listed>().roles.erase(session.GetRole().id);
    TellFriendsOfState(game, session.GetRole(), EFriendState::EFriendState_Offline);
}

/// A couple of the simulated players ask a newcomer to be friends, so that there is something to answer.
void MakeAcquaintances(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    // Anyone with a friend or a waiting applicant is no newcomer, so entering again does not pile
    // up applications.
    if (role.simulated || !FriendsOf(role).friends.empty() || !FriendsOf(role).applicants.empty()) return;
    constexpr size_t kAcquaintances = 2;
    size_t asked = 0;
    for (const Handle<Session>& other : game.Players()) {
        if (asked == kAcquaintances) break;
        if (!other->GetRole().simulated || other->GetRole().id == role.id) continue;
        // Apply may refuse, for instance because of a blacklist or a full list; just the
        // applications that went through count towards the two, and the loop goes on to the next
        // player.
        if (Apply(game, other->GetRole(), role) == 0) ++asked;
    }
}

// ---- Applying

void OnApply(Session& session, const GameMsg_C2S_FriendApplication& request) {
    Game& game = session.GetGame();
    Role* target = game.GetStore().FindRole(request.m_nFriendRoleID);
    // A result of 0 covers two outcomes: the application waits, or the two have become friends at
    // once. In the second case the notice of the friendship is sent before this reply.
    const uint32_t code = target ? Apply(game, session.GetRole(), *target) : kNoSuchPlayer;
    session.Send<GameMsg_S2C_FriendApplicationRes>(code, request.m_nFriendRoleID);
}

void OnBatchApply(Session& session, const GameMsg_C2S_BatchFriendApplication& request) {
    Game& game = session.GetGame();
    for (const uint32_t roleId : request.m_listRoleID) {
        // The result is dropped, as the reply has no place for codes. An id named twice does no
        // harm to the target's list: the second try is refused as already applied or already
        // friends.
        if (Role* target = game.GetStore().FindRole(roleId)) Apply(game, session.GetRole(), *target);
    }
    session.Send<GameMsg_S2C_BatchFriendApplicationRes>();
}

// ---- Answering

void OnAccept(Session& session, const GameMsg_C2S_AcceptApplication& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Friends& mine = FriendsOf(self);
    Role* applicant = game.GetStore().FindRole(request.m_nFriendRoleID);
    const auto refuse = [&](uint32_t code) { session.Send<GameMsg_S2C_AcceptApplicationRes>(code, Nobody()); };
    if (!applicant || !mine.HasApplied(applicant->id)) return refuse(kNoApplication);
    // A refusal for want of room comes before the application is erased, so it can still be
    // accepted once there is a free place.
    if (mine.friends.size() >= kMaxFriends) return refuse(kFriendListFull);
    if (FriendsOf(*applicant).friends.size() >= kMaxFriends) return refuse(kTheirFriendListFull);
    std::erase(mine.applicants, applicant->id);
    Befriend(game, self, *applicant);
    // Find gives a link here because Befriend has just added it; the reply must not be built
    // before that call.
    session.Send<GameMsg_S2C_AcceptApplicationRes>(0u,
                                                   Shared(FriendInfoOf(game, *applicant, *mine.Find(applicant->id))));
    // The applicant is sent its own link to the accepting player, since join time and gold time
    // belong to the side that looks at the list.
    if (FriendLink* link = FriendsOf(*applicant).Find(self.id))
        Tell(game, applicant->id, GameMsg_S2C_NotifyHasBeenAccepted::Of(Shared(FriendInfoOf(game, self, *link))));
}

void OnRefuse(Session& session, const GameMsg_C2S_RefuseApplication& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    // The number of erased entries tells whether there was an application at all; without one, the
    // other player is not told of a refusal.
    if (std::erase(FriendsOf(self).applicants, request.m_nFriendRoleID) == 0)
        return session.Send<GameMsg_S2C_RefuseApplicaionRes>(kNoApplication, request.m_nFriendRoleID);
    session.Send<GameMsg_S2C_RefuseApplicaionRes>(0u, request.m_nFriendRoleID);
    Tell(game, request.m_nFriendRoleID, GameMSG_S2C_BeRefuseApplication::Of(self.id, self.name));
}

void OnBatchReply(Session& session, const GameMSG_C2S_BatchReplyApplication& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Friends& mine = FriendsOf(self);
    std::vector<FriendInfoPtr> accepted;
    // The list is taken out and emptied before the loop, as Befriend erases from it and those who
    // do not fit are put back into it; walking the live list would break the iteration. Applicants
    // whose role is no longer found drop out here.
    const std::vector<uint32_t> applicants = std::exchange(mine.applicants, {});
    for (const uint32_t roleId : applicants) {
        Role* applicant = game.GetStore().FindRole(roleId);
        if (!applicant) continue;
        if (!request.m_bAccept) {
            Tell(game, roleId, GameMSG_S2C_BeRefuseApplication::Of(self.id, self.name));
            continue;
        }
        // Those who do not fit wait on.
        if (mine.friends.size() >= kMaxFriends || FriendsOf(*applicant).friends.size() >= kMaxFriends) {
            // With 199 friends and three applicants who have room themselves, the first becomes
            // the 200th friend and the other two go back in their old order.
            mine.applicants.push_back(roleId);
            continue;
        }
        Befriend(game, self, *applicant);
        accepted.push_back(Shared(FriendInfoOf(game, *applicant, *mine.Find(roleId))));
        if (FriendLink* link = FriendsOf(*applicant).Find(self.id))
            Tell(game, roleId, GameMsg_S2C_NotifyHasBeenAccepted::Of(Shared(FriendInfoOf(game, self, *link))));
    }
    // The code is 0 even if some still wait; the client learns who became a friend from
    // `accepted`, which is empty after a refusal.
    session.Send<GameMSG_S2C_BatchReplyApplicationRes>(0u, request.m_bAccept, accepted);
}

// ---- Removing

void OnRemove(Session& session, const GameMsg_C2S_RemoveFriend& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Role* other = game.GetStore().FindRole(request.m_nFriendRoleID);
    // The player's own link is enough: a friend who has already lost theirs through a blacklisting
    // can still be removed.
    if (!other || !FriendsOf(self).IsFriend(other->id))
        return session.Send<GameMsg_S2C_RemoveFriendRes>(kNotFriends, request.m_nFriendRoleID);
    Unfriend(game, self, *other);
    session.Send<GameMsg_S2C_RemoveFriendRes>(0u, other->id);
    Tell(game, other->id, GameMsg_S2C_HasBeenRemovedFriend::Of(self.id));
}

// ---- Finding

std::shared_ptr<CRoleGPSPosition> PositionOf(Role& role) {
    const Friends& friends = FriendsOf(role);
    // A role that has not sent a position gets a default one, so the receiver always has an object
    // to read.
    return std::make_shared<CRoleGPSPosition>(friends.hasPosition ? friends.position : CRoleGPSPosition());
}

void OnFind(Session& session, const GameMsg_C2S_FindPlayer& request) {
    Store& store = session.GetGame().GetStore();
    // An id other than 0 decides alone and the name is then ignored; the name is searched just
    // when the id is 0.
    Role* found =
        request.m_nRoleId != 0 ? store.FindRole(request.m_nRoleId) : store.FindRoleNamed(request.m_strRoleName);
    // A miss has no code of its own: it is answered with a blank record and the asker's own
    // position.
    if (!found)
        return session.Send<GameMsg_S2C_FindPlayerRes>(std::make_shared<PlayerBaseInfo>(),
                                                       PositionOf(session.GetRole()));
    session.Send<GameMsg_S2C_FindPlayerRes>(std::make_shared<PlayerBaseInfo>(BaseInfoOf(*found)), PositionOf(*found));
}

/// Whether `other` may be shown to the player as somebody to meet.
bool IsStranger(Role& self, Role& other, SexType sex) {
    if (other.id == self.id || FriendsOf(self).IsFriend(other.id) || IsBlocked(self, other)) return false;
    return Suits(sex, other.Section<Profile>().sex);
}

void OnRecommend(Session& session, const GameMsg_C2S_GetRecommendFriends& request) {
    Game& game = session.GetGame();
    std::vector<PlayerInfoPtr> players;
    // Goes through the stored roles in the store's order, not just the players online, and stops
    // at the eighth that fits. Fewer fits make a shorter list, and the result is still 0.
    for (Role& other : game.GetStore().Roles()) {
        if (players.size() == kRecommendations) break;
        if (IsStranger(session.GetRole(), other, request.m_nSex))
            players.push_back(std::make_shared<PlayerBaseInfo>(BaseInfoOf(other)));
    }
    session.Send<GameMsg_S2C_GetRecommendFriendsResult>(0u, players);
}

/// A simulated player likes back whoever likes them, and the two become friends.
void OnLike(Session& session, const GameMsg_C2S_MakeLikeOrDislike& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Role* other = game.GetStore().FindRole(request.m_nRoleId);
    if (!other || other->id == self.id)
        return session.Send<GameMsg_S2C_MakeLikeOrDislike>(request.m_nTypeIndex, kNoSuchPlayer);
    session.Send<GameMsg_S2C_MakeLikeOrDislike>(request.m_nTypeIndex, 0u);
    // This way to a friendship goes round Apply, so the checks for an existing friend, a block and
    // room in both lists are made here. Liking a player who is not simulated gets its reply and
    // has no further effect.
    const bool isPair = request.m_nTypeIndex == 1 && other->simulated && !FriendsOf(self).IsFriend(other->id) &&
                        !IsBlocked(self, *other) && FriendsOf(self).friends.size() < kMaxFriends &&
                        FriendsOf(*other).friends.size() < kMaxFriends;
    if (!isPair) return;
    Befriend(game, self, *other);
    session.Send<GameMsg_S2C_NotityHasMakePair>(Shared(FriendInfoOf(game, *other, *FriendsOf(self).Find(other->id))));
}

void OnNearby(Session& session, const GameMsg_C2S_GetNearbyRole& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    OrderedMap<uint32_t, PlayerInfoPtr> players;
    OrderedMap<uint32_t, std::shared_ptr<CRoleGPSPosition>> positions;
    for (const Handle<Session>& other : game.Players()) {
        Role& role = other->GetRole();
        if (role.id == self.id || !Suits(request.m_nSex, role.Section<Profile>().sex) || IsBlocked(self, role))
            continue;
        // Nearness needs a position from both sides; the client never sends one, so it lists everybody online.
        if (request.m_bNearByRole && FriendsOf(self).hasPosition && !FriendsOf(role).hasPosition) continue;
        players[role.id] = std::make_shared<PlayerBaseInfo>(BaseInfoOf(role));
        // Both maps use the role id as key, so each player has a position under the same id. No
        // distance is worked out here.
        positions[role.id] = PositionOf(role);
    }
    session.Send<GameMsg_S2C_GetNearbyRoleRes>(players, positions);
}

void OnPosition(Session& session, const GameMsg_C2S_UpdateGPSPosition& request) {
    Friends& friends = FriendsOf(session.GetRole());
    // The flag tells a position that was sent from the default one, which has the same form.
    friends.hasPosition = true;
    friends.position = request.m_GPSPosition;
}

// ---- Gold

void OnSendGold(Session& session, const GameMsg_C2S_SendFriendGold& request) {
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Friends& mine = FriendsOf(self);
    // The count is reset by the first request of a new day, not by a timer. It comes before every
    // answer, so that a refusal too reports the gifts left today.
    if (mine.goldDay != ServerDay(game)) {
        mine.goldDay = ServerDay(game);
        mine.goldSent = 0;
    }
    const auto answer = [&](uint32_t code) {
        // The minimum keeps the unsigned subtraction from wrapping round if more were sent than
        // the limit allows. After two gifts the client reads 3, after five it reads 0.
        session.Send<GameMsg_S2C_SendFriendGoldRes>(code,
                                                    uint8_t(kGoldGiftsADay - std::min(mine.goldSent, kGoldGiftsADay)));
    };
    FriendLink* link = mine.Find(request.m_nFriendRoleID);
    Role* other = game.GetStore().FindRole(request.m_nFriendRoleID);
    if (!link || !other) return answer(kNotFriends);
    if (mine.goldSent >= kGoldGiftsADay) return answer(kNoGoldGiftsLeft);
    // One gift a day to each friend, by calendar day and not by 24 hours: a gift at second 172799
    // is of day 1, and at 172800 day 2 allows the next. A time of 0 means that no gift was sent
    // yet.
    if ((link->sendGoldTime + kZoneSeconds) / kDaySeconds == ServerDay(game) && link->sendGoldTime != 0)
        return answer(kGoldSentToday);
    // The time and the count are set before the answer, so the first gift of a day reports 4 left.
    // The gold is added to the friend and not taken from the sender.
    link->sendGoldTime = game.NowSeconds();
    ++mine.goldSent;
    AddCurrency(game, *other, CurrencyType::CurrencyType_Gold, kGoldGift);
    answer(0);
}

/// Friends see a player go into a room and come out of it.
void WatchRooms(Game& game) {
    game.State<Rooms>().onJoined.Add([](Room&, Session& session) {
        // A session may join a room before it has a role, and then there is nobody whose friends
        // could be told.
        if (!session.HasRole()) return;
        Game& game = session.GetGame();
        TellFriendsOfState(game, session.GetRole(), StateOf(game, session.GetRole().id));
    });
}

const Feature kFriends("friend", [](Handlers& on) {
    on.Start(WatchRooms);
    on.Enter(SendLists);
    // In the last turn, because Apply pushes each application by itself: before SendLists, the
    // same applicants would reach the client by push and again in the list.
    on.Enter(MakeAcquaintances, Turn::Last);
    on.Leave(SayGoodbye);
    on.Request(OnApply);
    on.Request(OnBatchApply);
    on.Request(OnAccept);
    on.Request(OnRefuse);
    on.Request(OnBatchReply);
    on.Request(OnRemove);
    on.Request(OnFind);
    on.Request(OnRecommend);
    on.Request(OnLike);
    on.Request(OnNearby);
    on.Request(OnPosition);
    on.Request(OnSendGold);
});

}  // namespace

// The pointer leads into the vector, so adding or erasing a friend makes it invalid; look the link
// up again after Befriend or Unfriend. Null means that this side holds no such friend, which says
// nothing about the other side.
FriendLink* Friends::Find(uint32_t roleId) {
    const auto found = std::ranges::find(friends, roleId, &FriendLink::roleId);
    return found == friends.end() ? nullptr : &*found;
}

bool Friends::HasApplied(uint32_t roleId) const {
    return std::ranges::count(applicants, roleId) != 0;
}

EFriendState StateOf(Game& game, uint32_t roleId) {
    const Handle<Session> session = game.SessionOf(roleId);
    if (!session) return EFriendState::EFriendState_Offline;
    const Room* room = game.State<Rooms>().Of(roleId);
    // Being in no room at all counts as online, the same as being in a city.
    if (!room || room->IsCity()) return EFriendState::EFriendState_Online;
    if (room->type == ERoomType::ERoomType_Party) return EFriendState::EFriendState_PartyRoom;
    if (room->type == ERoomType::ERoomType_Common) return EFriendState::EFriendState_DanceRoom;
    // Other rooms, a club's base among them, have no state of their own and show as plain online.
    return EFriendState::EFriendState_Online;
}

// `link` is the entry in the list of the player who will see this record, not one of `role`'s own.
// Passing the wrong side's link would show the gold time of the opposite direction.
CFriendBaseInfo FriendInfoOf(Game& game, Role& role, const FriendLink& link) {
    CFriendBaseInfo info;
    static_cast<PlayerBaseInfo&>(info) = BaseInfoOf(role);
    info.m_nState = StateOf(game, role.id);
    info.m_nTime = game.NowSeconds();
    info.m_nSendGoldTime = link.sendGoldTime;
    info.m_nJoinTime = link.joinTime;
    return info;
}

void TellFriendsOfRecord(Game& game, Role& role) {
    const PlayerBaseInfo now = BaseInfoOf(role);
    // A role that has no entry yet gets a blank one here, so its record counts as changed as soon
    // as it differs from a blank.
    PlayerBaseInfo& told = game.State<RecordsTold>().records[role.id];
    if (Shown(told) == Shown(now)) return;
    // Stored even if no friend is listening: those who come later get the current record in their
    // list, and the same change is not pushed twice.
    told = now;
    const std::set<uint32_t>& listed = game.State<Listed>().roles;
    for (const FriendLink& link : FriendsOf(role).friends) {
        Role* other = game.GetStore().FindRole(link.roleId);
        if (!other || !listed.contains(other->id)) continue;
        if (const FriendLink* back = FriendsOf(*other).Find(role.id))
            Tell(game, other->id, GameMsg_S2C_UpdateFriendInfo::Of(Shared(FriendInfoOf(game, role, *back))));
    }
}

// Makes the two friends without asking for limits, blocks or consent, which is the caller's part,
// and sends no notice of the friendship. Links found earlier in either list are invalid
// afterwards.
void Befriend(Game& game, Role& a, Role& b) {
    // One side may hold the other still, when the other was put on its blacklist: each side holds the other once.
    std::erase_if(FriendsOf(a).friends, [&](const FriendLink& link) { return link.roleId == b.id; });
    std::erase_if(FriendsOf(b).friends, [&](const FriendLink& link) { return link.roleId == a.id; });
    FriendsOf(a).friends.push_back({b.id, game.NowSeconds(), 0});
    FriendsOf(b).friends.push_back({a.id, game.NowSeconds(), 0});
    // Applications in either direction are settled by the friendship, whichever way it came about;
    // left in place, one could be answered again between friends.
    std::erase(FriendsOf(a).applicants, b.id);
    std::erase(FriendsOf(b).applicants, a.id);
    for (Role* role : {&a, &b}) {
        // The attainment is given the size of the list as it now stands, while the task counts one
        // deed for each call.
        const auto count = static_cast<uint32_t>(FriendsOf(*role).friends.size());
        ReachAttainment(game, *role, Common::EAttainmentEvent::EAttainmentEvent_Friend, count);
        CountDeed(game, *role, Common::ETask_Complete_Type::ETask_Complete_AddFriend);
    }
}

// Returns 0 or the first reason that applies, so the order of the checks decides which one the
// applicant reads. Nothing is changed before all of them have passed.
uint32_t Apply(Game& game, Role& applicant, Role& target) {
    Friends& theirs = FriendsOf(target);
    if (applicant.id == target.id) return kThatIsYou;
    // Asks the applicant's side alone. One who lost the link through a blacklisting may apply
    // again after the block is lifted, though the target still holds the old link; Befriend then
    // replaces it.
    if (FriendsOf(applicant).IsFriend(target.id)) return kAlreadyFriends;
    if (IsBlocked(applicant, target)) return kBlocked;
    if (FriendsOf(applicant).friends.size() >= kMaxFriends) return kFriendListFull;
    if (theirs.friends.size() >= kMaxFriends) return kTheirFriendListFull;
    if (theirs.HasApplied(applicant.id)) return kAlreadyApplied;
    const auto& switches = target.Section<Profile>().switches;
    // A switch that is set means that applications are refused; one that was never stored lets
    // them through. This comes before the look at crossed applications, so it also turns away an
    // applicant whom the target has asked.
    const auto refuses = switches.find(EPlayerSwitch::EPlayerSwitch_FriendApply);
    if (refuses != switches.end() && refuses->second) return kTakesNoApplications;
    // Two who have asked each other are friends at once.
    if (FriendsOf(applicant).HasApplied(target.id)) {
        Befriend(game, applicant, target);
        for (Role* side : {&applicant, &target}) {
            // Each side is sent the other's record with its own link, which Befriend has just
            // made.
            Role& other = side == &applicant ? target : applicant;
            Tell(game, side->id,
                 GameMsg_S2C_NotifyHasBeenAccepted::Of(
                     Shared(FriendInfoOf(game, other, *FriendsOf(*side).Find(other.id)))));
        }
        return 0;
    }
    // Stored first and pushed second, so a target that is offline finds the application in its
    // list when it enters.
    theirs.applicants.push_back(applicant.id);
    Tell(game, target.id, GameMsg_S2C_FriendApplicationForward::Of(ApplicantInfo(game, applicant)));
    if (target.simulated) AcceptLater(game, target, applicant.id);
    return 0;
}

}  // namespace Sandbox
