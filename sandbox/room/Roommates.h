/// How a role appears to the others in its room.
#pragma once

#include "sandbox/server/Game.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Sandbox {

/// Everything but the role's place in a room.
Common::RoomPlayerInfo DescribeRole(Game& game, Role& role);

/// Call it after changing a role's name, level, VIP level, face, worn items or title. It broadcasts whatever differs
/// from what the room was last told, to the player too, and does nothing for a role that is offline. The role's friends
/// hear of a new name, level, VIP level, name colour or head.
void TellRoommates(Game& game, Role& role);
void TellRoommates(Session& session);

}  // namespace Sandbox
