#include "sandbox/room/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>

#include "dance/DanceMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/room/Crowd.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

// In seconds.
constexpr double kAnswerDelay = 1;
/// The audience is always ready, and needs this long to look at the results and come back.
constexpr double kBreakAfterDance = 30;
/// The host lets a player who gets ready have this long in the room before a round, as long as the results' own
/// count-down: one who gets ready on arrival, as a newcomer does and one back from a round, would otherwise be dancing
/// before they could look round the room, leave it or say that they are not ready. It runs from the ready mark, which a
/// client sends as soon as the room has loaded, while a slow one may show the room a good while later.
constexpr double kRestOnReturn = 15;
constexpr float kShortestThought = 1;
constexpr float kLongestThought = 2;
constexpr float kShortestRest = 5;
constexpr float kLongestRest = 14;

}  // namespace

bool SpeaksChinese(const Role& role) {
    return role.id % 2 == 0;
}

SimulatedPlayer::SimulatedPlayer(Game& game, Role& role) : m_game(game), m_session(game.OpenSession()) {
    m_session->onSend.Add(Bind(this, &SimulatedPlayer::Hear));
    m_session->Enter(role);
}

void SimulatedPlayer::Settle() {
    m_home = RoomOf(*m_session);
    Think();
}

void SimulatedPlayer::Hear(const GameMsgBase& message) {
    if (message.MsgId() == GameMsg_S2C_NotifyInvitee::kId) {
        const RoomInviterInfo& invitation = static_cast<const GameMsg_S2C_NotifyInvitee&>(message).m_info;
        Answer(GameMsg_C2S_EnterRoom::Of(invitation.m_nRoomType, invitation.m_nRoomID, invitation.m_strPassword));
    } else if (message.MsgId() == GameMsg_S2C_NotifyActionInvitee::kId) {
        const auto& proposal = static_cast<const GameMsg_S2C_NotifyActionInvitee&>(message);
        Answer(GameMsg_C2S_ActionInviteeResponse::Of(proposal.m_nActionID, proposal.m_nInviter, true));
    } else if (message.MsgId() == GameMsg_S2C_ChangeRoomRoleStateSuc::kId) {
        NoticeReadiness(static_cast<const GameMsg_S2C_ChangeRoomRoleStateSuc&>(message));
    }
}

void SimulatedPlayer::NoticeReadiness(const GameMsg_S2C_ChangeRoomRoleStateSuc& change) {
    if (change.m_nNewState != ERoomRoleState::ERoomRoleState_Ready) return;
    const Member* player = RoomOf(*m_session).At(change.m_nRolePos);
    if (player && !player->IsSimulated()) m_nextStart = std::max(m_nextStart, m_game.Now() + kRestOnReturn);
}

template <class Msg>
void SimulatedPlayer::Answer(Msg request) {
    m_game.After(kAnswerDelay, Bind(&*m_session, [session = m_session, request] { session->Request(request); }));
}

void SimulatedPlayer::Think() {
    if (!m_session) return;
    m_game.After(m_game.GetRandom().Range(kShortestThought, kLongestThought), Bind(this, &SimulatedPlayer::Think));
    Room& room = RoomOf(*m_session);
    if (room.IsCity()) return Stroll();
    if (room.IsDancing()) {
        m_nextStart = m_game.Now() + kBreakAfterDance;
        return;
    }
    const bool isHome = m_home && &*m_home == &room;
    if (!isHome && !room.HasRealPlayer()) return m_session->Request(GameMsg_C2S_QuitRoom::Of());
    WaitInRoom(room);
}

void SimulatedPlayer::Stroll() {
    Room& room = RoomOf(*m_session);
    const uint32_t self = m_session->GetRole().id;
    if (room.IsBusy(self)) return;
    const Vec3 here = MemberOf(*m_session).info.m_position.Point();
    // Somebody who has come too close, or into a player's view, is made way for at once.
    Crowd& crowd = m_game.State<Crowd>();
    if (m_game.Now() < m_nextStroll && crowd.IsClear(room, self, here)) return;
    m_nextStroll = m_game.Now() + m_game.GetRandom().Range(kShortestRest, kLongestRest);

    const std::optional<Vec3> target = crowd.ChooseSpot(room, self, here);
    if (!target) return;
    crowd.Walk(self, here, *target);
    const Vec3 way = *target - here;
    const PlayerPosition position{target->x, target->y, target->z, glm::degrees(std::atan2(way.x, way.z))};
    m_session->Request(GameMsg_C2S_PlayerMoveTo::Of(position));
}

void SimulatedPlayer::WaitInRoom(Room& room) {
    const Member& self = *room.Find(m_session->GetRole().id);
    if (!self.IsReady()) m_session->Request(GameMsg_C2S_ChangeRoomRoleState::Of(ERoomRoleState::ERoomRoleState_Ready));
    if (!self.info.m_bHost || !self.IsDancer()) return;
    if (!room.HasRealPlayer() || !room.IsAllReady() || m_game.Now() < m_nextStart) return;
    m_session->Request(GameMsg_C2S_RequestToStart::Of());
}

}  // namespace Sandbox
