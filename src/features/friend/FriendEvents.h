/// The events of friends and, from below the features, of the blacklist. All are fired at once but the gold gift's,
/// which waits for the next frame.
#pragma once

#include <vector>

#include "commons/player/BlackListEvents.h"
#include "core/event/GameEventArgs.h"
#include "features/friend/FriendData.h"

namespace Modules::Event {

/// Fired whatever the server answered.
struct FriendApplyResEventArgs : EventOf<FriendApplyResEventArgs> {
    bool IsSucceed = false;
    uint32_t RoleID = 0;
    FIELDS(IsSucceed, RoleID)
};

/// An application accepted or refused, or all of them answered.
struct FriendRequestResEventArgs : EventOf<FriendRequestResEventArgs> {
    bool Accept = false;
    FIELDS(Accept)
};

/// A friend has gone, by the player's removal or by their own.
struct FriendRemoveResEventArgs : EventOf<FriendRemoveResEventArgs> {};

struct UpdateFriendStateEventArgs : EventOf<UpdateFriendStateEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct FindPlayerResEventArgs : EventOf<FindPlayerResEventArgs> {
    Client::SearchPlayerPtr PlayerData;
    FIELDS(PlayerData)
};

/// Neither friends nor blacklisted players.
struct GetNearByPlayersResEventArgs : EventOf<GetNearByPlayersResEventArgs> {
    std::vector<Client::SearchPlayerPtr> PlayerList;
    FIELDS(PlayerList)
};

/// The recommendation queue has been filled anew.
struct GetRecommendFriendsResEventArgs : EventOf<GetRecommendFriendsResEventArgs> {};

struct MakeLikeOrDislikeResEventArgs : EventOf<MakeLikeOrDislikeResEventArgs> {
    bool IsLike = false;
    FIELDS(IsLike)
};

struct SendFriendGoldResEventArgs : EventOf<SendFriendGoldResEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

}  // namespace Modules::Event
