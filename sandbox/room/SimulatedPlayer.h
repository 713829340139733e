/// A player whom the sandbox plays. It strolls in a city, gets ready in a waiting room and accepts every invitation,
/// all by the requests that a client would send.
#pragma once

#include "features/room/RoomRecords.h"
#include "sandbox/server/Game.h"

namespace Modules::Network {
struct GameMsg_S2C_ChangeRoomRoleStateSuc;
}

namespace Sandbox {

class Room;

/// Every other simulated player speaks Chinese and the others English, each always the same: in what it says, and in
/// the name of a room that it hosts.
bool SpeaksChinese(const Role& role);

class SimulatedPlayer : public Engine::Object {
public:
    /// Enters the game, and so the capital.
    SimulatedPlayer(Game& game, Role& role);

    Session& GetSession() const { return *m_session; }
    /// Starts it off. The room that it is in is its home: any other it leaves with the last real player.
    void Settle();

private:
    void Hear(const GameMsgBase& message);
    /// A player who is ready again after a round is given a rest before the next.
    void NoticeReadiness(const Modules::Network::GameMsg_S2C_ChangeRoomRoleStateSuc& change);
    /// Sends a request after a human pause.
    template <class Msg>
    void Answer(Msg request);
    void Think();
    void Stroll();
    void WaitInRoom(Room& room);

    Game& m_game;
    Engine::Handle<Session> m_session;
    Engine::Handle<Room> m_home;
    double m_nextStroll = 0;
    double m_nextStart = 0;
};

}  // namespace Sandbox
