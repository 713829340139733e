/*
 * Answers the lobby's requests: paged lists of rooms, tracing a player, and creating, entering,
 * switching and quitting rooms. The handlers work on the Rooms state of the session's game, and
 * those that take a player into a room first pass a check that yields a RoomRefusal. A refusal
 * goes back as the request's own failure message and leaves the player where he is; a grant leads
 * to Rooms::Move. That check must come out as kGranted before the room is used, since it also
 * covers the null pointer of a failed lookup. The kLobby object at the end ties the handlers to
 * their requests.
 */
#include "sandbox/room/Lobby.h"

#include "data/tables/Config_t_scene.h"
#include "features/room/RoomMessages.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using enum ERoomType;
using enum ERoomQuitType;

constexpr size_t kPageSize = 10;
constexpr size_t kMaxNameBytes = 96;
constexpr size_t kMaxPasswordBytes = 32;

Rooms& RoomsOf(Session& session) {
    return session.GetGame().State<Rooms>();
}

// ---- Lists

template <class Describe>
auto Page(const std::vector<Room*>& rooms, uint16_t page, Describe describe) {
    // The call to rooms.front() sits inside decltype and is never evaluated, so an empty list is
    // fine here.
    std::vector<decltype(describe(*rooms.front()))> records;
    // Pages count from 0. With 23 rooms, page 2 runs from index 20 to 22 and gives three records;
    // page 3 would start at 30, past the end of 23, and gives none.
    const size_t end = std::min(rooms.size(), (page + 1) * kPageSize);
    for (size_t i = page * kPageSize; i < end; ++i) records.push_back(describe(*rooms[i]));
    return records;
}

/// Counts the open dancers' seats only: the lobby takes a room for full when both counts reach their limits.
/// A party room counts everybody in it, and tells its owner, its tags and whether it takes gifts.
RoomBriefInfo BriefOf(Game& game, Room& room) {
    RoomBriefInfo brief{.m_nType = room.type,
                        .m_bHasPwd = !room.password.empty(),
                        .m_nID = room.id,
                        .m_strName = room.name,
                        .m_nScene = room.scene,
                        .m_bStart = room.IsDancing(),
                        .m_nExtend = RoomBriefInfo::ExtendOf(room.dance.mode, room.dance.difficulty)};
    if (room.IsParty()) {
        DescribeParty(game, room, brief);
        return brief;
    }
    // A closed seat adds nothing, while an open but empty one still adds to the capacity and
    // enters SexType::Both in the list. Four open seats with three dancers add 4 to the capacity,
    // 3 to the count and four entries to the list.
    for (int16_t pos = 0; pos < kDancerSeats; ++pos) {
        if (!room.openSeats[pos]) continue;
        const Member* member = room.At(pos);
        brief.m_listPlayerSex.push_back(member ? member->info.m_nSex : SexType::Both);
        ++brief.m_nCapacity;
        if (member) ++brief.m_nCurCount;
        if (member && member->info.m_nVIPLevel > 0) brief.m_bHasVIP = true;
    }
    return brief;
}

RoomUsageInfo UsageOf(Room& city) {
    return {city.id, city.cityCapacity, static_cast<uint16_t>(city.members.size())};
}

void OnGetRoomList(Session& session, const GameMsg_C2S_GetRoomList& request) {
    std::vector<Room*> rooms;
    if (HasSeats(request.m_nRoomType)) rooms = RoomsOf(session).OfType(request.m_nRoomType);
    // Filtering comes before the reply is built, so the total sent and the page borders both refer
    // to the rooms that remain.
    if (!request.m_bAll) std::erase_if(rooms, [](const Room* room) { return !room->HasSpace() || room->IsDancing(); });
    session.Send<GameMsg_S2C_GetRoomListRes>(
        request.m_nPage, static_cast<uint32_t>(rooms.size()),
        Page(rooms, request.m_nPage, [&](Room& room) { return BriefOf(session.GetGame(), room); }));
}

void OnGetUsageList(Session& session, const GameMsg_C2S_GetRoomUsageList& request) {
    const std::vector<Room*> cities = RoomsOf(session).OfType(ERoomType_MainScene);
    session.Send<GameMsg_S2C_GetRoomUsageListRes>(request.m_nPage, static_cast<uint32_t>(cities.size()),
                                                  Page(cities, request.m_nPage, UsageOf));
}

void OnTrace(Session& session, const GameMsg_C2S_TraceRoomRole& request) {
    Room* room = RoomsOf(session).Of(request.m_nTargetID);
    if (!room) return session.Send<GameMsg_S2C_TraceRoomRoleRes>(kNoSuchPlayer, ERoomType_None, 0u, 0);
    const RoomRefusal code = room == &RoomOf(session) ? kAlreadyThere : kGranted;
    // Finding the target again relies on Of having returned the room that holds him as a member.
    // The reply carries the room and the line even with kAlreadyThere.
    session.Send<GameMsg_S2C_TraceRoomRoleRes>(code, room->type, room->id,
                                               room->Find(request.m_nTargetID)->session->line);
}

// ---- Entering and leaving

RoomRefusal CheckCreation(const GameMsg_C2S_CreateRoom& request) {
    const CreateRoomInfo& info = request.m_info;
    if (request.m_nRoomType != ERoomType_Common) return kRoomKindClosed;
    if (Config_t_scene::Instance()->GetSceneTypeByID(info.m_nScene) != SceneType::Wait) return kNoSuchStage;
    // OnCreate casts the same number without another look, so modes from MaxDanceMode upwards have
    // to be turned away here.
    if (static_cast<DanceModeType>(info.m_nMusicMode) >= DanceModeType::MaxDanceMode) return kRoomKindClosed;
    return CheckNameAndPassword(info.m_strName, info.m_strPassword);
}

void OnCreate(Session& session, const GameMsg_C2S_CreateRoom& request) {
    // The condition takes any non-zero code for a refusal, so kGranted has to stay zero. Checking
    // before Open means that a refused request leaves no empty room behind.
    if (const RoomRefusal code = CheckCreation(request)) return session.Send<GameMsg_S2C_CreateRoomFail>(code);
    Room& room = RoomsOf(session).Open(request.m_nRoomType, request.m_info.m_nScene);
    room.name = request.m_info.m_strName;
    room.password = request.m_info.m_strPassword;
    room.dance.mode = static_cast<DanceModeType>(request.m_info.m_nMusicMode);
    // The move comes last, so the room has its name, password and mode by the time its creator
    // arrives.
    RoomsOf(session).Move(session, room);
}

// The order decides which refusal the player sees: a room that is both dancing and full answers
// kRoomDancing. The null check must stay first, as the later ones read the room.
RoomRefusal CheckEntry(Session& session, const Room* room, const std::string& password) {
    if (!room) return kNoSuchRoom;
    if (room == &RoomOf(session)) return kAlreadyThere;
    // For a kind of room with a keeper, only the room that the keeper picks for this session
    // passes, whatever id was asked for.
    if (const Rooms::Keeper keeper = Rooms::KeeperOf(room->type)) {
        if (keeper(session, RoomsOf(session)) != room) return kNotAllowedHere;
    }
    if (room->IsDancing()) return kRoomDancing;
    if (!room->HasSpace()) return kRoomFull;
    // A room without a password admits any password sent along; otherwise the two must match
    // exactly.
    return room->password.empty() || room->password == password ? kGranted : kWrongPassword;
}

void OnEnter(Session& session, const GameMsg_C2S_EnterRoom& request) {
    Room* room = RoomsOf(session).Find(request.m_nRoomType, request.m_nRoomID);
    if (const RoomRefusal code = CheckEntry(session, room, request.m_strPassword)) {
        // The flag is true only if the room wants a password and the request brought none, which
        // tells a missing password from a mistyped one.
        return session.Send<GameMsg_S2C_EnterRoomFail>(code, code == kWrongPassword && request.m_strPassword.empty());
    }
    RoomsOf(session).Move(session, *room);
}

/// Into the fullest open room, so that a dance can start soon.
void OnQuickEnter(Session& session, const GameMsg_C2S_QuickEnterRoom& request) {
    if (const Rooms::Keeper keeper = Rooms::KeeperOf(request.m_nRoomType)) {
        Room* room = keeper(session, RoomsOf(session));
        // A keeper that offers no room gives kNotAllowedHere; passed on to CheckEntry, the null
        // would come out as kNoSuchRoom.
        if (const RoomRefusal code = room ? CheckEntry(session, room, "") : kNotAllowedHere) {
            return session.Send<GameMsg_S2C_QuickEnterRoomFail>(code);
        }
        return RoomsOf(session).Move(session, *room);
    }
    std::vector<Room*> rooms = RoomsOf(session).OfType(request.m_nRoomType);
    // Checking with an empty password also drops locked rooms, along with the player's current
    // room and those that are dancing or full.
    std::erase_if(rooms, [&](const Room* room) { return CheckEntry(session, room, "") != kGranted; });
    if (rooms.empty()) return session.Send<GameMsg_S2C_QuickEnterRoomFail>(kNoRoomFree);
    // Pairs compare their first part first, so a real player outweighs any head count: a room of
    // two with a real player (true, 2) beats five simulated ones (false, 5). The size decides only
    // between rooms alike in that. The list must not be empty here, as std::ranges::max has no
    // result for an empty range.
    const auto liveliness = [](const Room* room) { return std::pair(room->HasRealPlayer(), room->members.size()); };
    RoomsOf(session).Move(session, *std::ranges::max(rooms, {}, liveliness));
}

void OnSwitch(Session& session, const GameMsg_C2S_SwitchRoom& request) {
    Room* room = RoomsOf(session).Find(RoomOf(session).type, request.m_nRoomID);
    // The room is looked up among those of the current room's type, and a locked one answers
    // kWrongPassword, since no password is passed on.
    if (const RoomRefusal code = CheckEntry(session, room, "")) return session.Send<GameMsg_S2C_SwitchRoomFail>(code);
    RoomsOf(session).Move(session, *room, ERoomQuitType_SwitchRoom);
}

void OnQuit(Session& session, const GameMsg_C2S_QuitRoom&) {
    if (RoomOf(session).IsCity()) return session.Send<GameMsg_S2C_QuitRoomFail>(kAlreadyThere);
    RoomsOf(session).SendHome(session, ERoomQuitType_Active);
}

void ArriveInCapital(Session& session) {
    RoomsOf(session).Move(session, RoomsOf(session).Capital());
}

void LeaveRoom(Session& session) {
    RoomsOf(session).Remove(session, ERoomQuitType_Logout);
}

// Nothing refers to this object by name: constructing it is what hands over the list, so a new
// handler has to be added here to be registered with this feature.
const Feature kLobby("lobby", [](Handlers& on) {
    on.Enter(ArriveInCapital, Turn::Last);
    on.Leave(LeaveRoom);
    on.Request(OnGetRoomList);
    on.Request(OnGetUsageList);
    on.Request(OnTrace);
    on.Request(OnCreate);
    on.Request(OnEnter);
    on.Request(OnQuickEnter);
    on.Request(OnSwitch);
    on.Request(OnQuit);
});

}  // namespace

// An empty name and one of spaces alone both fail, as neither has a character other than a space.
// Limits count bytes and are inclusive: 96 bytes hold 32 characters of three bytes each. An empty
// password passes and leaves the room open to everybody in CheckEntry.
RoomRefusal CheckNameAndPassword(const std::string& name, const std::string& password) {
    if (name.find_first_not_of(' ') == std::string::npos || name.size() > kMaxNameBytes) return kUnfitRoomName;
    return password.size() > kMaxPasswordBytes ? kUnfitPassword : kGranted;
}

}  // namespace Sandbox
