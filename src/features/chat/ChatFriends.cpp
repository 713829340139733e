/*
 * Passes the chat's questions about a role on to the friend system at each call, keeping no state
 * of its own.
 */
#include "features/chat/ChatFriends.h"

#include "core/module/ClientSystemManager.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendData.h"

namespace Modules::Client::ChatFriends {

bool IsFriend(uint32_t roleID) {
    return Clients().CFriend().IsFriend(roleID);
}

std::optional<PlayerBaseInfo> FriendData(uint32_t roleID) {
    const auto data = Clients().CFriend().GetFriendData(roleID);
    // Checked first, as the base info is read through it.
    if (!data) return std::nullopt;
    return data->GetBaseInfo();
}

bool IsInBlackList(uint32_t roleID) {
    return Clients().CFriend().IsInBlackList(roleID);
}

}  // namespace Modules::Client::ChatFriends
