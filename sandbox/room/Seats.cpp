/*
 * Answers the requests that players make inside a room: the host's powers, seats, readiness and
 * invitations. A handler finds the room and member through the session, runs the shared checks and
 * either refuses with a code or changes the member or room and pushes the result. The checks build
 * on each other, from a room that is not dancing, to its host, to the host acting on somebody
 * else. Pushes that carry the password are sent member by member, since only the host may see it.
 */
#include "features/room/RoomMessages.h"
#include "sandbox/room/Lobby.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using enum ERoomRoleType;
using enum ERoomRoleState;

constexpr size_t kMaxInvitees = 20;

// Passes in any room but a city, as long as no dance is running.
RoomRefusal CheckWaiting(Session& session) {
    if (RoomOf(session).IsCity()) return kNotAllowedHere;
    return RoomOf(session).IsDancing() ? kRoomDancing : kGranted;
}

RoomRefusal CheckHost(Session& session) {
    // Nobody is host in a city, so a host's request made there is refused with `kNotHost`.
    return MemberOf(session).info.m_bHost ? CheckWaiting(session) : kNotHost;
}

RoomRefusal CheckHostOver(Session& session, const Member* other) {
    // `kGranted` is 0, so the condition holds only for a refusal.
    if (const RoomRefusal code = CheckHost(session)) return code;
    // Refuses an empty position as well as the host themselves, so after a grant `other` may be
    // dereferenced.
    return other && other != &MemberOf(session) ? kGranted : kNoSuchPlayer;
}

/// The host and the audience have no ready button, so they count as ready.
ERoomRoleState StartingState(const Member& member) {
    return member.info.m_bHost || !member.IsDancer() ? ERoomRoleState_Ready : ERoomRoleState_Wait;
}

// ---- The host

void OnKick(Session& session, const GameMsg_C2S_KickPlayer& request) {
    const Member* victim = RoomOf(session).At(request.m_nPos);
    if (const RoomRefusal code = CheckHostOver(session, victim)) return session.Send<GameMsg_S2C_KickPlayerFail>(code);
    // There is no separate success reply: the host learns of it from the leaving push that
    // everybody who stays gets. `victim` points to an erased member once this returns.
    session.GetGame().State<Rooms>().SendHome(*victim->session, ERoomQuitType::ERoomQuitType_HostKick);
}

void OnChangeHost(Session& session, const GameMsg_C2S_ChangeRoomHost& request) {
    Room& room = RoomOf(session);
    Member* heir = room.At(request.m_nNewHostPos);
    if (const RoomRefusal code = CheckHostOver(session, heir))
        return session.Send<GameMsg_S2C_ChangeRoomHostFail>(code);

    Member& former = MemberOf(session);
    for (Member* member : {&former, heir}) {
        // The flag is set before the state, because `StartingState` reads it: the heir becomes
        // ready, a dancing former host has to press ready again.
        member->info.m_bHost = member == heir;
        member->info.m_nRoleState = StartingState(*member);
    }
    // Runs after the flags have changed, so `PasswordFor` gives the password to the heir and no
    // longer to the former host.
    for (const Member& member : room.members) {
        member.session->Send<GameMsg_S2C_ChangeRoomHostSuc>(former.info.m_nRoomPos, former.info.m_nRoleState,
                                                            heir->info.m_nRoomPos, heir->info.m_nRoleState,
                                                            room.PasswordFor(member));
    }
}

void OnChangeInfo(Session& session, const GameMsg_C2S_ChangeRoomInfo& request) {
    RoomRefusal code = CheckHost(session);
    // Checked only for the host. Name and password are both judged before either is stored, so a
    // refusal changes nothing.
    if (code == kGranted) code = CheckNameAndPassword(request.m_strRoomName, request.m_strRoomPwd);
    if (code != kGranted) return session.Send<GameMsg_S2C_ChangeRoomInfoFail>(code);

    Room& room = RoomOf(session);
    room.name = request.m_strRoomName;
    room.password = request.m_strRoomPwd;
    // The others learn only whether there is a password.
    for (const Member& member : room.members) {
        member.session->Send<GameMsg_S2C_ChangeRoomInfoSuc>(room.name, room.PasswordFor(member),
                                                            !room.password.empty());
    }
}

// ---- Seats and readiness

void OnOpenOrCloseSeat(Session& session, const GameMsg_C2S_ChangeRoomPosState& request) {
    const auto answer = [&](RoomRefusal code) { session.Send<GameMsg_S2C_ChangeRoomPosStateRes>(code); };
    Room& room = RoomOf(session);
    const int16_t pos = request.m_nPos;
    if (const RoomRefusal code = CheckHost(session)) return answer(code);
    // A seat with somebody in it can be neither closed nor opened; the player has to move or leave
    // first.
    if (pos < 0 || pos >= std::ssize(room.openSeats) || room.At(pos)) return answer(kSeatUnavailable);
    // Seat 0 is kept for the host, even while nobody sits there.
    if (room.IsParty() && pos == 0) return answer(kSeatUnavailable);
    room.openSeats[pos] = request.m_bOpen;
    answer(kGranted);
    // Reaches the host too, in addition to the answer.
    room.Send<GameMsg_S2C_SyncChangeRoomPosState>(pos, request.m_bOpen);
}

/// In a party room, onto one of the guests' seats or down into the audience, whose places the room hands out.
std::optional<int16_t> PartyPlace(const Room& room, const Member& member, int16_t pos) {
    if (member.info.m_bHost) return std::nullopt;
    // Any position from 8 on just means the audience. A guest on seat 3 who asks for 20 gets 10 if
    // 8 and 9 are taken; one who is in the audience already is refused.
    if (pos >= kPartySeats)
        return member.info.m_nRoomPos >= kPartySeats ? std::nullopt : std::optional(room.FreeAudiencePos());
    // Seat 0 is never given out, and closed, occupied or negative ones are refused.
    return pos > 0 && room.IsFreeSeat(pos) ? std::optional(pos) : std::nullopt;
}

/// Within the dancers' or the audience's seats. Only the host may move another player.
void OnChangeSeat(Session& session, const GameMsg_C2S_ChangePlayerPos& request) {
    const auto answer = [&](RoomRefusal code) { session.Send<GameMsg_S2C_ChangePlayerPosRes>(code); };
    Room& room = RoomOf(session);
    // Null when the target is not in this room. It then cannot equal the sender, so
    // `CheckHostOver` refuses before anything dereferences it.
    Member* member = room.Find(request.m_nTargetRoleID);
    int16_t pos = request.m_nNowPos;
    const bool movesSelf = member == &MemberOf(session);
    if (const RoomRefusal code = movesSelf ? CheckWaiting(session) : CheckHostOver(session, member))
        return answer(code);
    if (room.IsParty()) {
        const std::optional<int16_t> place = PartyPlace(room, *member, pos);
        if (!place) return answer(kSeatUnavailable);
        // The room's choice replaces the requested number, and is what everybody is told.
        pos = *place;
    } else if (!room.IsFreeSeat(pos) || member->IsDancer() != (pos < kDancerSeats)) {
        // A dancer may not take seat 6 even when it is free, while a spectator may go from 6 to 7.
        // Changing sides is `OnChangeRoleType`'s business.
        return answer(kSeatUnavailable);
    }
    member->info.m_nRoomPos = pos;
    answer(kGranted);
    room.Send<GameMsg_S2C_SyncChangePlayerPos>(member->Id(), pos);
    // Passes the session of the player who moved, which is not the sender's when the host moves
    // somebody.
    session.GetGame().State<Rooms>().onSeatChanged(room, *member->session);
}

void OnChangeRoleType(Session& session, const GameMsg_C2S_ChangeRoomRoleType& request) {
    const auto refuse = [&](RoomRefusal code) { session.Send<GameMsg_S2C_ChangeRoomRoleTypeFail>(code); };
    Room& room = RoomOf(session);
    Member& member = MemberOf(session);
    const ERoomRoleType kind = request.m_bDancer ? ERoomRoleType_Dancer : ERoomRoleType_Audience;
    const std::optional<int16_t> seat = room.FreeSeat(kind);
    if (const RoomRefusal code = CheckWaiting(session)) return refuse(code);
    if (!seat || member.info.m_nRoleType == kind) return refuse(kSeatUnavailable);

    // Must go out before the position is overwritten, as it names the player by the old one. The
    // state push below already uses the new one.
    room.Send<GameMsg_S2C_ChangeRoomRoleTypeSuc>(member.info.m_nRoomPos, *seat, kind);
    member.info.m_nRoomPos = *seat;
    member.info.m_nRoleType = kind;
    // A host who joins the audience remains host and ready; a guest who becomes a dancer starts
    // out waiting.
    room.SetState(member, StartingState(member));
}

void OnChangeState(Session& session, const GameMsg_C2S_ChangeRoomRoleState& request) {
    const auto refuse = [&](RoomRefusal code) { session.Send<GameMsg_S2C_ChangeRoomRoleStateFail>(code); };
    Member& member = MemberOf(session);
    const ERoomRoleState state = request.m_nNewState;
    if (const RoomRefusal code = CheckWaiting(session)) return refuse(code);
    // The state comes from the client, so values outside the range are refused. The host's state
    // is not theirs to change.
    if (member.info.m_bHost || state < ERoomRoleState_Wait || state > ERoomRoleState_Busy)
        return refuse(kNotAllowedHere);
    RoomOf(session).SetState(member, state);
}

// ---- Invitations

/// Those who are in a city, the real players first.
void OnGetInvitees(Session& session, const GameMsg_C2S_GetInviteeList&) {
    if (const RoomRefusal code = CheckWaiting(session)) return session.Send<GameMsg_S2C_GetInviteeListFail>(code);
    // Pointers into the cities' member lists, usable because nobody enters or leaves during this
    // handler.
    std::vector<const Member*> idle;
    for (const Room* city : session.GetGame().State<Rooms>().OfType(ERoomType::ERoomType_MainScene)) {
        for (const Member& member : city->members) idle.push_back(&member);
    }
    // Being stable, it keeps the order of room number and arrival within each group. With 5 real
    // and 40 simulated players the reply holds the 5 and the first 15 simulated.
    std::ranges::stable_sort(idle, {}, &Member::IsSimulated);
    idle.resize(std::min(idle.size(), kMaxInvitees));

    GameMsg_S2C_GetInviteeListSuc reply;
    for (const Member* member : idle) reply.m_listPlayers.push_back(member->info.Clone());
    session.Send(reply);
}

// Any member may invite, not just the host.
void OnInvite(Session& session, const GameMsg_C2S_InvitePlayer& request) {
    const auto answer = [&](RoomRefusal code) { session.Send<GameMsg_S2C_InvitePlayerRes>(code); };
    const Room& room = RoomOf(session);
    const RoomPlayerInfo& inviter = MemberOf(session).info;
    if (const RoomRefusal code = CheckWaiting(session)) return answer(code);
    if (!room.HasSpace()) return answer(kRoomFull);

    // Carries the room's actual password, whoever invites, rather than what `PasswordFor` would
    // show the inviter.
    const RoomInviterInfo invitation{.m_nRoomType = room.type,
                                     .m_nRoomID = room.id,
                                     .m_strPassword = room.password,
                                     .m_nRoleID = inviter.m_nRoleID,
                                     .m_strRoleName = inviter.m_strRoleName,
                                     .m_nSex = inviter.m_nSex,
                                     .m_nVIPLevel = inviter.m_nVIPLevel};
    bool reachedAnybody = false;
    for (const uint32_t roleId : request.mInviteList) {
        const Handle<Session> invitee = session.GetGame().SessionOf(roleId);
        // Players who are offline or outside a city are passed over without a word to the inviter.
        if (!invitee || !RoomOf(*invitee).IsCity()) continue;
        invitee->Send<GameMsg_S2C_NotifyInvitee>(invitation);
        reachedAnybody = true;
    }
    // One delivered invitation is enough: of three ids with one in a city the answer is a grant.
    // An empty list gives `kNobodyToInvite`.
    answer(reachedAnybody ? kGranted : kNobodyToInvite);
}

// A handler is registered by its function alone; the request type in its signature tells which
// message it serves.
const Feature kSeats("seats", [](Handlers& on) {
    on.Request(OnKick);
    on.Request(OnChangeHost);
    on.Request(OnChangeInfo);
    on.Request(OnOpenOrCloseSeat);
    on.Request(OnChangeSeat);
    on.Request(OnChangeRoleType);
    on.Request(OnChangeState);
    on.Request(OnGetInvitees);
    on.Request(OnInvite);
});

}  // namespace
}  // namespace Sandbox
