/*
 * Splits each moved player's position into a point and an angle, kept in two maps under the same
 * role id.
 */
#include "scene/RoomSyncEvents.h"

namespace Modules::Event {

Pooled<SyncPlayerMoveEventArgs> SyncPlayerMoveEventArgs::Create(const PlayerPositions& moves) {
    Pooled<SyncPlayerMoveEventArgs> event = EventOf::Create();
    for (const auto& [roleID, position] : moves) {
        event->PlayersPos[roleID] = position.Point();
        event->PlayersAngle[roleID] = position.m_fAngle;
    }
    return event;
}

}  // namespace Modules::Event
