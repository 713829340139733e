/// The friend block: friends, applications and the blacklist.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct FriendMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_FRIEND> {
    Slot<struct GameMsg_S2C_FriendList> eventNotifyFriendList;
    Slot<struct GameMsg_S2C_FriendApplicationList> eventNotifyFriendApplicationList;
    Slot<struct GameMsg_S2C_FriendApplicationForward> eventFriendApplicationForward;
    Slot<struct GameMsg_S2C_FriendApplicationRes> eventFriendApplicationRes;
    Slot<struct GameMsg_S2C_BatchFriendApplicationRes> eventBatchFriendApplicationRes;
    Slot<struct GameMsg_S2C_AcceptApplicationRes> eventAcceptApplicationRes;
    Slot<struct GameMsg_S2C_NotifyHasBeenAccepted> eventNotifyHasBeenAccepted;
    Slot<struct GameMsg_S2C_RefuseApplicaionRes> eventRefuseApplicaionRes;
    Slot<struct GameMSG_S2C_BeRefuseApplication> eventBeRefuseApplication;
    Slot<struct GameMsg_S2C_RemoveFriendRes> eventRemoveFriendRes;
    Slot<struct GameMsg_S2C_HasBeenRemovedFriend> eventHasBeenRemovedFriend;
    Slot<struct GameMsg_S2C_FindPlayerRes> eventFindPlayerRes;
    Slot<struct GameMsg_S2C_UpdateFriendInfo> eventUpdateFriendInfo;
    Slot<struct GameMsg_S2C_UpdateFriendState> eventUpdateFriendState;
    Slot<struct GameMsg_S2C_GetRecommendFriendsResult> eventGetRecommendFriendsResult;
    Slot<struct GameMsg_S2C_MakeLikeOrDislike> eventMakeLikeOrDislike;
    Slot<struct GameMsg_S2C_NotityHasMakePair> eventNotityHasMakePair;
    Slot<struct GameMSG_S2C_BatchReplyApplicationRes> eventBatchReplyApplicationRes;
    Slot<struct GameMsg_S2C_SendFriendGoldRes> eventSendFriendGoldRes;
    Slot<struct GameMsg_S2C_GetNearbyRoleRes> eventGetNearbyRoleRes;
    Slot<struct GameMsg_S2C_SyncBlacklist> eventSyncBlacklist;
    Slot<struct GameMsg_S2C_AddBlacklistRes> eventAddBlacklistRes;
    Slot<struct GameMsg_S2C_NotifyAddBlacklist> eventNotifyAddBlacklist;
    Slot<struct GameMsg_S2C_RemoveBlacklistRes> eventRemoveBlacklistRes;
};

class FriendOperations {
    using Slots = FriendMsgProcesser;

public:
    Request<struct GameMsg_C2S_FriendApplication, &Slots::eventFriendApplicationRes> SendMsgFriendApply;
    Request<struct GameMsg_C2S_BatchFriendApplication, &Slots::eventBatchFriendApplicationRes> SendMsgBatchFriendApply;
    Request<struct GameMsg_C2S_AcceptApplication, &Slots::eventAcceptApplicationRes> SendMsgAcceptFriendApply;
    Request<struct GameMsg_C2S_RefuseApplication, &Slots::eventRefuseApplicaionRes> SendMsgFriendRefuseApply;
    Request<struct GameMsg_C2S_RemoveFriend, &Slots::eventRemoveFriendRes> SendMsgRemoveFriend;
    Request<struct GameMsg_C2S_FindPlayer, &Slots::eventFindPlayerRes> SendMsgFindPlayer;
    Request<struct GameMsg_C2S_GetRecommendFriends, &Slots::eventGetRecommendFriendsResult> SendMsgGetRecommendFriends;
    Request<struct GameMSG_C2S_BatchReplyApplication, &Slots::eventBatchReplyApplicationRes> SendMsgBatchReplyApple;
    Request<struct GameMsg_C2S_SendFriendGold, &Slots::eventSendFriendGoldRes> SendMsgSendFriendGold;
    Request<struct GameMsg_C2S_GetNearbyRole, &Slots::eventGetNearbyRoleRes> SendMsgGetNearPlayer;
    Request<struct GameMsg_C2S_UpdateGPSPosition> SendMsgUpdateGPSPosition;
    Request<struct GameMsg_C2S_AddBlacklist, &Slots::eventAddBlacklistRes> SendMsgAddBlacklist;
    Request<struct GameMsg_C2S_RemoveBlacklist, &Slots::eventRemoveBlacklistRes> SendMsgRemoveBlacklist;

    Push<&Slots::eventNotifyFriendList> RegPushMsgFriendList;
    Push<&Slots::eventNotifyFriendApplicationList> RegPushMsgFriendApplyList;
    Push<&Slots::eventFriendApplicationForward> RegPushMsgFriendApply;
    Push<&Slots::eventNotifyHasBeenAccepted> RegPushMsgFriendAccepted;
    Push<&Slots::eventBeRefuseApplication> RegPushMsgFriendRefuseApply;
    Push<&Slots::eventHasBeenRemovedFriend> RegPushMsgRemoveFriend;
    Push<&Slots::eventUpdateFriendInfo> RegPushMsgUpdateFriendInfo;
    Push<&Slots::eventUpdateFriendState> RegPushMsgUpdateFriendState;
    Push<&Slots::eventNotityHasMakePair> RegPushMsgHasMakePair;
    Push<&Slots::eventSyncBlacklist> RegPushMsgSyncBlacklist;
    Push<&Slots::eventNotifyAddBlacklist> RegPushMsgNotifyAddBlacklist;

    template <class Msg = struct GameMsg_C2S_MakeLikeOrDislike, class Callback>
    void SendMsgMakeLikeOrDislike(uint32_t roleId, uint8_t type, Callback res) const {
        Request<Msg, &Slots::eventMakeLikeOrDislike>()(type, roleId, std::move(res));
    }
};

}  // namespace Modules::Network
