/// The friend block: friends, applications and the blacklist.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Sends friend, application and blacklist requests and registers for the matching pushes, mostly
// through plain Request and Push members. The like-or-dislike message is the exception: two method
// templates take its arguments in another order and build a temporary Request for the call. Their
// bodies need this declaration, because "struct Name" written inside a function would declare a
// new local type instead.
struct GameMsg_S2C_MakeLikeOrDislike;

struct FriendMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_FRIEND> {};

class FriendOperations {
public:
    Request<struct GameMsg_C2S_FriendApplication, struct GameMsg_S2C_FriendApplicationRes> SendMsgFriendApply;
    Request<struct GameMsg_C2S_BatchFriendApplication, struct GameMsg_S2C_BatchFriendApplicationRes>
        SendMsgBatchFriendApply;
    Request<struct GameMsg_C2S_AcceptApplication, struct GameMsg_S2C_AcceptApplicationRes> SendMsgAcceptFriendApply;
    // The reply type is spelled with Applicaion, and the name must match its definition letter for
    // letter.
    Request<struct GameMsg_C2S_RefuseApplication, struct GameMsg_S2C_RefuseApplicaionRes> SendMsgFriendRefuseApply;
    Request<struct GameMsg_C2S_RemoveFriend, struct GameMsg_S2C_RemoveFriendRes> SendMsgRemoveFriend;
    Request<struct GameMsg_C2S_FindPlayer, struct GameMsg_S2C_FindPlayerRes> SendMsgFindPlayer;
    Request<struct GameMsg_C2S_GetRecommendFriends, struct GameMsg_S2C_GetRecommendFriendsResult>
        SendMsgGetRecommendFriends;
    // These two types begin with GameMSG, not GameMsg. C++ names are case-sensitive, so the
    // prefixes are not interchangeable.
    Request<struct GameMSG_C2S_BatchReplyApplication, struct GameMSG_S2C_BatchReplyApplicationRes>
        SendMsgBatchReplyApple;
    Request<struct GameMsg_C2S_SendFriendGold, struct GameMsg_S2C_SendFriendGoldRes> SendMsgSendFriendGold;
    Request<struct GameMsg_C2S_GetNearbyRole, struct GameMsg_S2C_GetNearbyRoleRes> SendMsgGetNearPlayer;
    // No reply type is named, so the position update has no answer message to wait for.
    Request<struct GameMsg_C2S_UpdateGPSPosition> SendMsgUpdateGPSPosition;
    Request<struct GameMsg_C2S_AddBlacklist, struct GameMsg_S2C_AddBlacklistRes> SendMsgAddBlacklist;
    Request<struct GameMsg_C2S_RemoveBlacklist, struct GameMsg_S2C_RemoveBlacklistRes> SendMsgRemoveBlacklist;

    Push<struct GameMsg_S2C_FriendList> RegPushMsgFriendList;
    Push<struct GameMsg_S2C_FriendApplicationList> RegPushMsgFriendApplyList;
    Push<struct GameMsg_S2C_FriendApplicationForward> RegPushMsgFriendApply;
    Push<struct GameMsg_S2C_NotifyHasBeenAccepted> RegPushMsgFriendAccepted;
    Push<struct GameMSG_S2C_BeRefuseApplication> RegPushMsgFriendRefuseApply;
    Push<struct GameMsg_S2C_HasBeenRemovedFriend> RegPushMsgRemoveFriend;
    Push<struct GameMsg_S2C_UpdateFriendInfo> RegPushMsgUpdateFriendInfo;
    Push<struct GameMsg_S2C_UpdateFriendState> RegPushMsgUpdateFriendState;
    Push<struct GameMsg_S2C_NotityHasMakePair> RegPushMsgHasMakePair;
    Push<struct GameMsg_S2C_SyncBlacklist> RegPushMsgSyncBlacklist;
    Push<struct GameMsg_S2C_NotifyAddBlacklist> RegPushMsgNotifyAddBlacklist;

    // Msg is a template parameter with a default so that the body depends on it and the message
    // may stay incomplete until a call instantiates the method. Callback is deduced from the last
    // argument.
    template <class Msg = struct GameMsg_C2S_MakeLikeOrDislike, class Callback>
    void SendMsgMakeLikeOrDislike(uint32_t roleId, uint8_t type, Callback res) const {
        // The message takes type before roleId, the reverse of the parameters. Both are integers,
        // so swapped arguments still compile: passing 70000 as type would leave 112 in the
        // uint8_t.
        Request<Msg, GameMsg_S2C_MakeLikeOrDislike>()(type, roleId, std::move(res));
    }
    // The leading MaskedTag selects this overload, which differs from the one above only in
    // passing Masked on ahead of the fields.
    template <class Msg = struct GameMsg_C2S_MakeLikeOrDislike, class Callback>
    void SendMsgMakeLikeOrDislike(MaskedTag, uint32_t roleId, uint8_t type, Callback res) const {
        Request<Msg, GameMsg_S2C_MakeLikeOrDislike>()(Masked, type, roleId, std::move(res));
    }
};

}  // namespace Modules::Network
