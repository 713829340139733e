/// One room and who is in it. Its operations tell the members of what they change; the handlers check the rules first.
#pragma once

#include "features/room/RoomRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

using namespace Common;

/// A waiting room's seats: the dancers' come first.
inline constexpr int16_t kDancerSeats = 6;
inline constexpr int16_t kAudienceSeats = 2;
inline constexpr uint16_t kCityCapacity = 60;
/// A party room's eight seats, 0 the host's, and its audience from position 8 on.
inline constexpr int16_t kPartySeats = 8;
inline constexpr uint16_t kPartyCapacity = 48;

struct Member {
    uint32_t Id() const { return info.m_nRoleID; }
    bool IsDancer() const { return info.m_nRoleType == ERoomRoleType::ERoomRoleType_Dancer; }
    bool IsReady() const { return info.m_nRoleState == ERoomRoleState::ERoomRoleState_Ready; }
    bool IsSimulated() const { return session->GetRole().simulated; }

    Handle<Session> session;
    /// What the clients have been told.
    RoomPlayerInfo info;
    /// Not yet sent the room itself, which holds all that happens in it meanwhile: the room's pushes pass it by, since
    /// they would name players that its client does not know of yet.
    bool isArriving = false;
};

/// What a waiting room dances next. `None`, `All` and 0 leave the choice to chance.
struct DanceChoice {
    DanceModeType mode = DanceModeType::All;
    DanceDifficultyLevel difficulty = DanceDifficultyLevel::None;
    uint32_t musicId = 0;
    int32_t stage = 0;
    uint8_t reverseKeys = 0;
};

/// Hold one by `Handle`: a waiting room closes with its last member's leaving.
class Room : public Object {
public:
    Room(ERoomType type, uint32_t id, int32_t scene);

    const ERoomType type;
    const uint32_t id;
    const int32_t scene;
    std::string name;
    std::string password;
    /// By position; empty in a city.
    std::vector<bool> openSeats;
    DanceChoice dance;
    /// In the order of their arrival. A pointer to one lasts until somebody enters or leaves.
    std::vector<Member> members;
    std::vector<ShowLoveInfo> markers;
    /// How many a city holds.
    uint16_t cityCapacity = kCityCapacity;
    /// The role that owns a party room. They are its host whenever they are in it, and it stays while they are away.
    uint32_t owner = 0;

    bool IsCity() const { return type == ERoomType::ERoomType_MainScene; }
    bool IsParty() const { return type == ERoomType::ERoomType_Party; }
    /// The lowest audience position of a party room that nobody has.
    int16_t FreeAudiencePos() const;
    Member* Find(uint32_t roleId);
    Member* At(int16_t pos);
    /// Null in a city.
    Member* Host();
    bool HasRealPlayer() const;
    bool IsAllReady() const;
    bool IsFreeSeat(int16_t pos) const;
    std::optional<int16_t> FreeSeat(ERoomRoleType kind) const;
    bool HasSpace() const;
    /// Only the host is told the password.
    std::string PasswordFor(const Member& member) const { return member.info.m_bHost ? password : ""; }

    /// To every member; `except` is a role id.
    void Send(const GameMsgBase& message, uint32_t except = 0) const;
    template <class Msg, class... Values>
    void Send(Values&&... values) const {
        Send(Msg::Of(std::forward<Values>(values)...));
    }

    void SetState(Member& member, ERoomRoleState state);

    /// Nobody enters, and the seats stay as they are, from the start of a dance to its end.
    bool IsDancing() const { return m_dancing; }
    /// Call it with the preparing push, on which the clients reset everybody's readiness by themselves.
    void BeginDance();
    void EndDance();

    const std::vector<ExecuteActionInfo>& Actions() const { return m_actions; }
    /// By role id or by point index: role ids are too large to be taken for one.
    bool IsBusy(uint32_t roleOrPoint) const;
    void StartAction(const ExecuteActionInfo& action, bool lasts);
    void EndActionOf(uint32_t roleId);

private:
    friend class Rooms;

    void Add(Session& session);
    void Remove(uint32_t roleId, ERoomQuitType reason);
    void ChooseNewHost();
    RoomInfo InfoFor(const Member& member) const;

    bool m_dancing = false;
    std::vector<ExecuteActionInfo> m_actions;
};

/// All open rooms: `game.State<Rooms>()`. The lines share them, and every player in the game is in exactly one.
class Rooms {
public:
    Rooms();

    /// Just before the player is sent the room, when the others know of them already.
    CallbackList<Room&, Session&> onEntering;
    /// After the player has been sent the room, and after the others have been told that they left.
    CallbackList<Room&, Session&> onJoined;
    CallbackList<Room&, Session&> onLeft;
    /// After the room has been told of the player's new position.
    CallbackList<Room&, Session&> onSeatChanged;

    /// By their numbers.
    std::vector<Room*> OfType(ERoomType type) const;
    Room* Find(ERoomType type, uint32_t id) const;
    Room* Of(uint32_t roleId) const;
    /// With the lowest free number. Move its host in next.
    Room& Open(ERoomType type, int32_t scene);

    /// Into a room that has space, out of the one that the player is in.
    void Move(Session& session, Room& room, ERoomQuitType reason = ERoomQuitType::ERoomQuitType_PrepareEnterRoom);
    /// Tells the player why, and moves them to the capital.
    void SendHome(Session& session, ERoomQuitType reason);
    void Remove(Session& session, ERoomQuitType reason);
    /// The first instance that has space.
    Room& Capital();
    /// Sends everybody in it home, and forgets it.
    void Close(Room& room, ERoomQuitType reason);

    /// The room of its kind that a player belongs in, opened when there is none yet; null when none may be entered.
    using Keeper = Room* (*)(Session& session, Rooms& rooms);
    /// A kind of room that a group owns, such as a club's base, is entered only through its keeper.
    static void Keep(ERoomType type, Keeper keeper);
    /// Null for a kind that anybody may enter.
    static Keeper KeeperOf(ERoomType type);

private:
    std::vector<std::unique_ptr<Room>> m_rooms;
};

/// These throw for a player who is in no room.
Room& RoomOf(Session& session);
Member& MemberOf(Session& session);

}  // namespace Sandbox
