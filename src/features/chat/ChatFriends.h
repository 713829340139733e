/// What the chat asks of the player's friends.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Game.h"

#include "types/PlayerBaseInfo.h"

namespace Modules::Client::ChatFriends {

bool IsFriend(uint32_t roleID);
/// None for a player who is not a friend.
std::optional<PlayerBaseInfo> FriendData(uint32_t roleID);
bool IsInBlackList(uint32_t roleID);

}  // namespace Modules::Client::ChatFriends
