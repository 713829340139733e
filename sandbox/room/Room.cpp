/*
 * Keeps the open rooms and their members, and moves players between them. A move goes through
 * `Rooms::Move`: the old room drops the player and tells those who stay, then the new room
 * announces the newcomer, stores them and sends them its full state. The callbacks run between
 * these steps and may change rooms themselves, so rooms are held by `Handle` and members are
 * looked up again afterwards. `members` is the shared state behind seats, hosts, capacity and
 * pushes. A member's `info` is both the server's record and what later arrivals are sent.
 */
#include "sandbox/room/Room.h"

#include <map>

#include "data/tables/Config_t_scene.h"
#include "features/room/RoomMessages.h"
#include "sandbox/room/Crowd.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using enum ERoomType;
using enum ERoomRoleType;
using enum ERoomRoleState;

constexpr int kFirstCapitals = 3;
/// Along +z. The clients take exactly 0 for "not set".
constexpr float kFacingAhead = 360;

/// Rows of six around the scene's origin, filled from the middle out.
PlayerPosition ArrivalSpot(int place) {
    constexpr std::array kColumns{0.f, 1.3f, -1.3f, 2.6f, -2.6f, 3.9f};
    constexpr int kRows = 4;
    constexpr float kRowGap = -1.4f;
    // Place 7 gives row 1 and column 1, so (1.3, 0, -1.4). Place 24 gives row 4 % 4 = 0 and lands
    // on the first spot again.
    const int row = place / std::ssize(kColumns) % kRows;
    return {kColumns[place % kColumns.size()], 0, row * kRowGap, kFacingAhead};
}

/// The first arrival spot that no player stands on. Counting those present would put a newcomer onto whoever stayed
/// after an earlier arrival had left.
PlayerPosition FreeArrivalSpot(const std::vector<Member>& members) {
    // Less than half of either gap (0.65 and 0.7), so one player can never block two spots.
    constexpr float kClearance = 0.6f;
    // Six columns times the four rows of `ArrivalSpot`; a higher place would only repeat a spot.
    constexpr int kSpots = 24;
    const auto isTaken = [&](const PlayerPosition& spot) {
        return std::ranges::any_of(members, [&](const Member& member) {
            // Simulated players do not hold a spot.
            return !member.IsSimulated() && glm::distance(member.info.m_position.Point(), spot.Point()) < kClearance;
        });
    };
    for (int place = 0; place < kSpots; ++place) {
        if (!isTaken(ArrivalSpot(place))) return ArrivalSpot(place);
    }
    // With every spot taken, newcomers double up, spread by the number of real players: 30 of them
    // give row 5 % 4 = 1, column 0.
    return ArrivalSpot(static_cast<int>(std::ranges::count(members, false, &Member::IsSimulated)));
}

// Gives 0 when the table has no main scene.
int32_t CapitalScene() {
    const auto scenes = Config_t_scene::Instance()->GetSceneListByType(SceneType::Main);
    return scenes.empty() ? 0 : static_cast<int32_t>(scenes.front()->f_SceneID);
}

// Null when nobody passes the test. The pointer goes into the vector, so adding or erasing a
// member invalidates it.
template <class Test>
Member* FirstMember(std::vector<Member>& members, Test test) {
    const auto found = std::ranges::find_if(members, test);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

// A type without seats keeps `openSeats` empty, which makes `IsFreeSeat` refuse every position
// there.
Room::Room(ERoomType type, uint32_t id, int32_t scene) : type(type), id(id), scene(scene) {
    if (IsParty()) {
        openSeats.assign(kPartySeats, true);
    } else if (HasSeats(type)) {
        openSeats.assign(kDancerSeats + kAudienceSeats, true);
    }
}

// With 8, 9 and 11 taken it gives 10. Gaps left by leavers are filled first.
int16_t Room::FreeAudiencePos() const {
    int16_t pos = kPartySeats;
    while (std::ranges::any_of(members, [&](const Member& member) { return member.info.m_nRoomPos == pos; })) ++pos;
    return pos;
}

Member* Room::Find(uint32_t roleId) {
    return FirstMember(members, [&](const Member& member) { return member.Id() == roleId; });
}

Member* Room::At(int16_t pos) {
    return FirstMember(members, [&](const Member& member) { return member.info.m_nRoomPos == pos; });
}

Member* Room::Host() {
    return FirstMember(members, [](const Member& member) { return member.info.m_bHost; });
}

// False for an empty room, since `all_of` holds for no members.
bool Room::HasRealPlayer() const {
    return !std::ranges::all_of(members, &Member::IsSimulated);
}

// True for an empty room. Audience members count too, which is why their state has to be kept at
// ready.
bool Room::IsAllReady() const {
    return std::ranges::all_of(members, &Member::IsReady);
}

bool Room::IsFreeSeat(int16_t pos) const {
    const auto sitsThere = [&](const Member& member) { return member.info.m_nRoomPos == pos; };
    // The range is tested before `openSeats` is indexed, so any position a client sends may be
    // passed in.
    return pos >= 0 && pos < std::ssize(openSeats) && openSeats[pos] && std::ranges::none_of(members, sitsThere);
}

// Dancers search 0 to 5, the audience 6 and 7; the lowest open and empty seat wins.
std::optional<int16_t> Room::FreeSeat(ERoomRoleType kind) const {
    const bool dances = kind == ERoomRoleType_Dancer;
    const int end = dances ? kDancerSeats : kDancerSeats + kAudienceSeats;
    for (int16_t pos = dances ? 0 : kDancerSeats; pos < end; ++pos) {
        if (IsFreeSeat(pos)) return pos;
    }
    return std::nullopt;
}

// A waiting room is full once no dancer seat is open and empty, even if audience seats are left,
// because `Add` seats each newcomer as a dancer. Closing seats therefore lowers its capacity.
bool Room::HasSpace() const {
    if (IsParty()) return members.size() < kPartyCapacity;
    return !HasSeats(type) ? members.size() < cityCapacity : FreeSeat(ERoomRoleType_Dancer).has_value();
}

void Room::Send(const GameMsgBase& message, uint32_t except) const {
    for (const Member& member : members) {
        if (member.Id() != except && !member.isArriving) member.session->Send(message);
    }
}

void Room::SetState(Member& member, ERoomRoleState state) {
    member.info.m_nRoleState = state;
    Send<GameMsg_S2C_ChangeRoomRoleStateSuc>(member.info.m_nRoomPos, state);
}

// The new states are not pushed from here. The audience is set to waiting as well, and `EndDance`
// makes it ready again.
void Room::BeginDance() {
    m_dancing = true;
    for (Member& member : members) {
        EndActionOf(member.Id());
        member.info.m_nRoleState = member.info.m_bHost ? ERoomRoleState_Ready : ERoomRoleState_Wait;
    }
}

void Room::EndDance() {
    m_dancing = false;
    // The audience has no ready button, yet the next start waits for it.
    for (Member& member : members) {
        if (!member.IsDancer()) SetState(member, ERoomRoleState_Ready);
    }
}

bool Room::IsBusy(uint32_t roleOrPoint) const {
    return std::ranges::any_of(m_actions,
                               [&](const ExecuteActionInfo& action) { return action.Involves(roleOrPoint); });
}

// Only a lasting action is remembered, so a momentary one never makes anybody busy and needs no
// ending.
void Room::StartAction(const ExecuteActionInfo& action, bool lasts) {
    if (lasts) m_actions.push_back(action);
    Send<GameMsg_S2C_NotifyExecuteAction>(action);
}

// Ends the first action that involves the role, for all who take part in it. The push goes out
// before the erase, which invalidates `running`.
void Room::EndActionOf(uint32_t roleId) {
    const auto running = std::ranges::find_if(m_actions, [&](const auto& action) { return action.Involves(roleId); });
    if (running == m_actions.end()) return;
    Send<GameMsg_S2C_NotifyEndAction>(*running);
    m_actions.erase(running);
}

// The order matters: the others hear of the newcomer before the newcomer is stored, and the
// newcomer gets the room only after the callbacks have run, so that the one message covers
// whatever those changed.
void Room::Add(Session& session) {
    RoomPlayerInfo info = DescribeRole(session.GetGame(), session.GetRole());
    if (!HasSeats(type)) {
        // `Remove` keeps these positions dense, so the count is the next unused one.
        info.m_nRoomPos = static_cast<int16_t>(members.size());
        info.m_position = FreeArrivalSpot(members);
        // The crowd arrives apart, clear of the players who are there.
        if (session.GetRole().simulated) {
            Crowd& crowd = session.GetGame().State<Crowd>();
            auto spot = crowd.ChooseSpot(*this, info.m_nRoleID, std::nullopt);
            // When the ring is full, farther out on the square: never onto the spot where the players arrive.
            if (!spot) spot = crowd.SpotFartherOut(*this, info.m_nRoleID);
            // If the crowd finds no place at all, the arrival spot chosen above stands.
            if (spot) info.m_position = {spot->x, spot->y, spot->z, kFacingAhead};
        }
    } else if (IsParty()) {
        // Everybody but the owner comes in as audience, and takes a seat by asking.
        info.m_bHost = info.m_nRoleID == owner;
        // `owner` must be set before the owner moves in, or they would come in as audience without
        // being host.
        info.m_nRoomPos = info.m_bHost ? 0 : FreeAudiencePos();
        info.m_nRoleType = ERoomRoleType_Dancer;
        info.m_nRoleState = ERoomRoleState_Ready;
        info.m_position = ArrivalSpot(info.m_bHost ? 0 : (members.size() % kPartySeats));
    } else {
        info.m_bHost = members.empty();
        // Throws when no dancer seat is free. By then `Move` has taken the player out of the old
        // room, so callers check `HasSpace` beforehand.
        info.m_nRoomPos = FreeSeat(ERoomRoleType_Dancer).value();
        info.m_nRoleType = ERoomRoleType_Dancer;
        info.m_nRoleState = info.m_bHost ? ERoomRoleState_Ready : ERoomRoleState_Wait;
        info.m_position = ArrivalSpot(info.m_nRoomPos);
    }
    Send<GameMsg_S2C_NotifyEnterPlayer>(info);
    members.push_back({.session = session, .info = std::move(info), .isArriving = true});
    // Before a real player is sent where the crowd stands, it steps out of their way.
    if (IsCity() && !session.GetRole().simulated) session.GetGame().State<Crowd>().MakeWayFor(*this, members.back());

    // Drops markers whose time has come, including those that expire right now, before `InfoFor`
    // copies the list.
    std::erase_if(markers,
                  [&](const ShowLoveInfo& marker) { return marker.m_nExpiredTime <= session.GetGame().Now(); });
    session.GetGame().State<Rooms>().onEntering(*this, session);
    // Looked up anew, because a callback that lets somebody enter or leave would invalidate an
    // earlier pointer.
    Member& newcomer = *Find(session.GetRole().id);
    session.Send<GameMsg_S2C_CreateRoomSuc>(InfoFor(newcomer));
    newcomer.isArriving = false;
}

// The role must be a member. Its action ends first, while it can still receive that push itself.
void Room::Remove(uint32_t roleId, ERoomQuitType reason) {
    EndActionOf(roleId);
    const auto found = std::ranges::find(members, roleId, &Member::Id);
    // Copied, since the erase destroys the member and the push below still needs the old position.
    const RoomPlayerInfo leaver = found->info;
    members.erase(found);
    if (!HasSeats(type)) {
        // Closes the gap: after position 1 of 0, 1, 2 leaves, the former 2 becomes 1.
        int16_t next = 0;
        for (Member& member : members) member.info.m_nRoomPos = next++;
    }
    // A party room waits for its owner.
    if (leaver.m_bHost && !members.empty() && !IsParty()) ChooseNewHost();

    // A city, or a party whose owner is away, has no host, and default values are sent instead.
    const RoomPlayerInfo host = Host() ? Host()->info : RoomPlayerInfo();
    for (const Member& member : members) {
        // Sent one by one because the password differs: a newly chosen host learns it from this
        // push.
        member.session->Send<GameMsg_S2C_NotifyQuitePlayer>(reason, leaver.m_nRoomPos, host.m_nRoleState,
                                                            host.m_nRoomPos, PasswordFor(member));
    }
}

/// A dancer before the audience, who cannot start a dance; then a real player before a simulated one.
void Room::ChooseNewHost() {
    // False sorts before true, so a simulated dancer (false, true) beats a real spectator (true,
    // false). Among equals `min_element` takes the first, who has been here longest.
    const auto rank = [](const Member& member) { return std::pair(!member.IsDancer(), member.IsSimulated()); };
    RoomPlayerInfo& host = std::ranges::min_element(members, {}, rank)->info;
    host.m_bHost = true;
    host.m_nRoleState = ERoomRoleState_Ready;
}

RoomInfo Room::InfoFor(const Member& member) const {
    RoomInfo info{.m_nType = type,
                  .m_bHasPwd = !password.empty(),
                  .m_nID = id,
                  .m_strName = name,
                  .m_strPwd = PasswordFor(member),
                  .m_nScene = scene,
                  .m_nCapacity = !HasSeats(type) ? cityCapacity
                                 : IsParty()     ? kPartyCapacity
                                                 : static_cast<uint16_t>(kDancerSeats),
                  .m_listPosOpened = openSeats,
                  .m_listShowLoveInfo = markers,
                  .m_setActions = m_actions};
    // Copies, so the message does not change with the members later. The receiver is in the list
    // too, having been stored already.
    for (const Member& player : members) info.m_listPlayers.push_back(std::make_shared<RoomPlayerInfo>(player.info));
    return info;
}

// ---- Rooms

Rooms::Rooms() {
    // No room exists yet, so these get the numbers 1, 2 and 3.
    for (int i = 0; i < kFirstCapitals; ++i) Open(ERoomType_MainScene, CapitalScene());
}

std::vector<Room*> Rooms::OfType(ERoomType type) const {
    std::vector<Room*> rooms;
    for (const auto& room : m_rooms) {
        if (room->type == type) rooms.push_back(room.get());
    }
    // `m_rooms` is in order of opening, and a reused low number sits at its end.
    std::ranges::sort(rooms, {}, &Room::id);
    return rooms;
}

// Numbers are unique only within a type, so both are needed.
Room* Rooms::Find(ERoomType type, uint32_t id) const {
    const auto found =
        std::ranges::find_if(m_rooms, [&](const auto& room) { return room->type == type && room->id == id; });
    return found == m_rooms.end() ? nullptr : found->get();
}

Room* Rooms::Of(uint32_t roleId) const {
    const auto found = std::ranges::find_if(m_rooms, [&](const auto& room) { return room->Find(roleId) != nullptr; });
    return found == m_rooms.end() ? nullptr : found->get();
}

// With 1, 2 and 4 in use the new room gets 3. The reference stays valid while others open, as each
// room has its own allocation.
Room& Rooms::Open(ERoomType type, int32_t scene) {
    uint32_t id = 1;
    while (Find(type, id)) ++id;
    return *m_rooms.emplace_back(std::make_unique<Room>(type, id, scene));
}

void Rooms::Move(Session& session, Room& room, ERoomQuitType reason) {
    Remove(session, reason);
    room.Add(session);
    onJoined(room, session);
}

// The reason goes out before the move, so the client has it before the capital's data arrives.
void Rooms::SendHome(Session& session, ERoomQuitType reason) {
    session.Send<GameMsg_S2C_QuitRoomSuc>(reason);
    Move(session, Capital(), reason);
}

void Rooms::Remove(Session& session, ERoomQuitType reason) {
    const Handle<Room> room = Of(session.GetRole().id);
    if (!room) return;
    room->Remove(session.GetRole().id, reason);
    onLeft(*room, session);
    // The handle is tested again because an `onLeft` callback may have closed the room. Cities and
    // party rooms stay open when empty.
    if (!room || room->IsCity() || room->IsParty() || !room->members.empty()) return;
    m_rooms.erase(std::ranges::find(m_rooms, &*room, &std::unique_ptr<Room>::get));
}

// Opens a further capital when all are full, so a player can always be placed.
Room& Rooms::Capital() {
    for (Room* capital : OfType(ERoomType_MainScene)) {
        if (capital->HasSpace()) return *capital;
    }
    return Open(ERoomType_MainScene, CapitalScene());
}

namespace {

std::map<ERoomType, Rooms::Keeper>& Keepers() {
    // Created on first use, so a keeper registered during static initialisation finds the map
    // ready, whatever the order.
    static std::map<ERoomType, Rooms::Keeper> keepers;
    return keepers;
}

}  // namespace

void Rooms::Keep(ERoomType type, Keeper keeper) {
    // A second registration for a type replaces the first.
    Keepers()[type] = keeper;
}

Rooms::Keeper Rooms::KeeperOf(ERoomType type) {
    const auto found = Keepers().find(type);
    return found == Keepers().end() ? nullptr : found->second;
}

void Rooms::Close(Room& room, ERoomQuitType reason) {
    // In a waiting room the last `SendHome` already erases the room and empties the handle; a
    // party room is still there and is erased below.
    const Handle<Room> closing = room;
    while (closing && !closing->members.empty()) SendHome(*closing->members.front().session, reason);
    if (closing) m_rooms.erase(std::ranges::find(m_rooms, &*closing, &std::unique_ptr<Room>::get));
}

Room& RoomOf(Session& session) {
    Room* room = session.GetGame().State<Rooms>().Of(session.GetRole().id);
    if (!room) Fail("the player is in no room");
    return *room;
}

Member& MemberOf(Session& session) {
    // `RoomOf` found the room by this very member, so `Find` cannot give null here.
    return *RoomOf(session).Find(session.GetRole().id);
}

}  // namespace Sandbox
