/// The local player's friends, the applications that wait for the player, the blacklist and the queue of recommended
/// players, as the server's replies and pushes leave them; and every friend request. The records are shared: a window
/// may keep one after it has left the lists.
#pragma once

#include <deque>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/friend/BlacklistMessages.h"
#include "features/friend/FriendData.h"

namespace Modules::Client {

struct FriendCommonDef {
    /// The friend list's capacity.
    static constexpr int MaxFriendNumber = 200;
};

class ClientFriend final : public IClientSystem {
    REFLECTED(ClientFriend, IClientSystem)

    ClientFriend();

    void Init() override;
    void RegisterMessage() override;
    void Clear() override;

    // ---- Queries

    bool IsFriend(uint32_t roleId) const;
    bool IsInBlackList(uint32_t roleId) const;
    /// Null for a role that is no friend.
    FriendDataPtr GetFriendData(uint32_t roleId) const;
    bool IsFriendFull() const;
    bool IsFriendOnline(uint32_t roleId) const;
    /// `Both` gives the live list itself; a sex, a new list in the friends' order.
    std::vector<FriendDataPtr> GetFriendListBySex(SexType sex) const;
    std::vector<FriendDataPtr> GetFriendListByOnline() const;
    bool HasNotApplyFriends() const;
    void GetBlackList(std::vector<PlayerBaseInfo>& list) const;

    // ---- Requests

    /// Checks, asks the player, then applies.
    void SendMsgFriendApply(uint32_t roleId, SexType sex, const std::string& roleName);
    /// Applies to those of the players who are neither friends nor applicants already.
    void SendMsgBatchFriendApply(const std::vector<uint32_t>& list);
    void SendMsgFriendAcceptApply(uint32_t roleId);
    void SendMsgFriendRefuseApply(uint32_t roleId);
    /// Accepts or refuses every waiting application.
    void SendMsgBatchReplyRequest(bool accept);
    void SendMsgRemoveFriend(uint32_t roleId);
    /// By id with an empty name, or by name with id 0.
    void SendMsgFindPlayer(uint32_t roleId, const std::string& roleName);
    void SendMsgGetRecommendFriends(SexType sex);
    /// `like` 1 likes, 0 passes.
    void SendMsgMakeLikeOrDislike(uint8_t like, uint32_t roleId);
    void SendMsgGetNearByRole(SexType sex, bool nearByRole);
    void SendMsgUpdatePosition(const CRoleGPSPosition& position);
    void SendMsgSendFriendGold(uint32_t roleId);
    /// Asks the player first. A full list, or a player on it already, sends nothing.
    void AddInBlackList(uint32_t roleId, const std::string& roleName);
    void RemoveBlackList(uint32_t roleId);

    /// The friends and the applications, in the order they arrived; the same records as the maps.
    std::vector<FriendDataPtr> FriendList;
    std::vector<FriendDataPtr> ApplyList;
    /// Recommended players still to be shown; the pairing view takes them from the front.
    std::deque<Network::PlayerInfoPtr> QueueRecommendFriend;
    /// How many the blacklist holds at most.
    int MaxBlackListCount = 0;
    /// Gold gifts left today.
    int SendGoldTimes = 0;

private:
    void AddFriendData(FriendDataPtr data);
    void AddApplyData(FriendDataPtr data);
    void RemoveFriendData(uint32_t roleId);
    void RemoveApplyData(uint32_t roleId);
    void CheckApplyRedPoint();
    /// The gifts of a new server day.
    void RenewSendGoldTimes();
    void ReadBlackListCapacity();

    void OnMessageBoxApplyOK(uint32_t roleId, const std::string& roleName);
    void SendMsgAddBlacklist(uint32_t roleId);
    void SendRemoveBlacklist(uint32_t roleId);

    void OnFriendApplyCallback(const Network::GameMsg_S2C_FriendApplicationRes& msg, const std::string& roleName);
    void OnBatchFriendApplyRes(const Network::GameMsg_S2C_BatchFriendApplicationRes& msg);
    void OnAcceptFriendApplyRes(const Network::GameMsg_S2C_AcceptApplicationRes& msg);
    void OnFriendRefuseApplyRes(const Network::GameMsg_S2C_RefuseApplicaionRes& msg);
    void OnBatchReplyRequestRes(const Network::GameMSG_S2C_BatchReplyApplicationRes& msg);
    void OnRemoveFriendRes(const Network::GameMsg_S2C_RemoveFriendRes& msg);
    void OnFindPlayerRes(const Network::GameMsg_S2C_FindPlayerRes& msg);
    void OnGetRecommendFriendsRes(const Network::GameMsg_S2C_GetRecommendFriendsResult& msg);
    void OnMakeLikeOrDislikeRes(const Network::GameMsg_S2C_MakeLikeOrDislike& msg);
    void OnGetNearByRoleRes(const Network::GameMsg_S2C_GetNearbyRoleRes& msg);
    void OnSendFriendGoldRes(const Network::GameMsg_S2C_SendFriendGoldRes& msg, uint32_t roleId);
    void OnAddBlacklistRes(const Network::GameMsg_S2C_AddBlacklistRes& msg);
    void OnRemoveBlacklistRes(const Network::GameMsg_S2C_RemoveBlacklistRes& msg, uint32_t roleId);

    void OnPushMsgFriendList(const Network::GameMsg_S2C_FriendList& msg);
    void OnPushMsgFriendApplyList(const Network::GameMsg_S2C_FriendApplicationList& msg);
    void OnPushMsgFriendApply(const Network::GameMsg_S2C_FriendApplicationForward& msg);
    void OnPushMsgFriendAccepted(const Network::GameMsg_S2C_NotifyHasBeenAccepted& msg);
    void OnPushMsgRemoveFriend(const Network::GameMsg_S2C_HasBeenRemovedFriend& msg);
    void OnPushMsgUpdateFriendInfo(const Network::GameMsg_S2C_UpdateFriendInfo& msg);
    void OnPushMsgUpdateFriendState(const Network::GameMsg_S2C_UpdateFriendState& msg);
    void OnPushMsgNotityHasMakePair(const Network::GameMsg_S2C_NotityHasMakePair& msg);
    void OnPushMsgSyncBlacklist(const Network::GameMsg_S2C_SyncBlacklist& msg);
    void OnPushMsgNotifyAddBlacklist(const Network::GameMsg_S2C_NotifyAddBlacklist& msg);

    OrderedMap<uint32_t, FriendDataPtr> dicFriend;
    OrderedMap<uint32_t, FriendDataPtr> dicApply;
    OrderedMap<uint32_t, PlayerBaseInfo> dicBlackList;
    /// The server day to which `SendGoldTimes` belongs: the second at which it began.
    int32_t sendGoldDay = 0;
    FIELDS(MaxBlackListCount, SendGoldTimes)
};

}  // namespace Modules::Client
