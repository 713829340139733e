#include "features/chat/ChatFriends.h"

#include "core/module/ClientSystemManager.h"
#include "features/friend/ClientFriend.h"

namespace Modules::Client::ChatFriends {

bool IsFriend(uint32_t roleID) {
    // TODO(features/friend): the friend list, `ClientFriend::IsFriend`.
    (void)roleID;
    return false;
}

std::optional<PlayerBaseInfo> FriendData(uint32_t roleID) {
    // TODO(features/friend): the friend's record, `ClientFriend::GetFriendData`.
    (void)roleID;
    return std::nullopt;
}

bool IsInBlackList(uint32_t roleID) {
    return Clients().CFriend().IsInBlackList(roleID);
}

}  // namespace Modules::Client::ChatFriends
