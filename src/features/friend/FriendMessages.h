/// The requests, replies and pushes of friends and their applications. The blacklist's are in BlacklistMessages.h.
/// Records travel as shared pointers: the friend system keeps them as they were decoded.
#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "features/friend/FriendRecords.h"
#include "net/Message.h"

namespace Modules::Network {

using FriendInfoPtr = std::shared_ptr<CFriendBaseInfo>;
using PlayerInfoPtr = std::shared_ptr<PlayerBaseInfo>;

// ---- Lists

struct GameMsg_S2C_FriendList : Message<GameMsg_S2C_FriendList, GameMsgType::MSG_S2C_FriendList> {
    std::vector<FriendInfoPtr> m_ListFriend;
    FIELDS(m_ListFriend)
};

/// The applications that wait for the local player.
struct GameMsg_S2C_FriendApplicationList
    : Message<GameMsg_S2C_FriendApplicationList, GameMsgType::MSG_S2C_FriendApplicationList> {
    std::vector<FriendInfoPtr> m_ListFriend;
    FIELDS(m_ListFriend)
};

struct GameMsg_S2C_UpdateFriendInfo : Message<GameMsg_S2C_UpdateFriendInfo, GameMsgType::MSG_S2C_UpdateFriendInfo> {
    FriendInfoPtr friendInfo;
    FIELDS(friendInfo)
};

struct GameMsg_S2C_UpdateFriendState : Message<GameMsg_S2C_UpdateFriendState, GameMsgType::MSG_S2C_UpdateFriendState> {
    uint32_t m_nRoleID = 0;
    EFriendState m_nState = EFriendState::EFriendState_Offline;
    uint32_t m_nTime = 0;
    FIELDS(m_nRoleID, m_nState, m_nTime)
};

// ---- Applying

struct GameMsg_C2S_FriendApplication : Message<GameMsg_C2S_FriendApplication, GameMsgType::MSG_C2S_FriendApplication> {
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nFriendRoleID)
};

struct GameMsg_S2C_FriendApplicationRes
    : Message<GameMsg_S2C_FriendApplicationRes, GameMsgType::MSG_S2C_FriendApplicationRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nRoleID = 0;
    FIELDS(m_nMsgCode, m_nRoleID)
};

struct GameMsg_C2S_BatchFriendApplication
    : Message<GameMsg_C2S_BatchFriendApplication, GameMsgType::MSG_C2S_BatchFriendApplication> {
    std::vector<uint32_t> m_listRoleID;
    FIELDS(m_listRoleID)
};

struct GameMsg_S2C_BatchFriendApplicationRes
    : Message<GameMsg_S2C_BatchFriendApplicationRes, GameMsgType::MSG_S2C_BatchFriendApplicationRes> {};

/// Another player has applied to the local player.
struct GameMsg_S2C_FriendApplicationForward
    : Message<GameMsg_S2C_FriendApplicationForward, GameMsgType::MSG_S2C_FriendApplicationForward> {
    FriendInfoPtr m_friendInfo;
    FIELDS(m_friendInfo)
};

// ---- Answering applications

struct GameMsg_C2S_AcceptApplication : Message<GameMsg_C2S_AcceptApplication, GameMsgType::MSG_C2S_AcceptApplication> {
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nFriendRoleID)
};

/// The record travels also with a refusal.
struct GameMsg_S2C_AcceptApplicationRes
    : Message<GameMsg_S2C_AcceptApplicationRes, GameMsgType::MSG_S2C_AcceptApplicationRes> {
    uint32_t m_nMsgCode = 0;
    FriendInfoPtr m_FriendInfo;
    FIELDS(m_nMsgCode, m_FriendInfo)
};

/// A player has accepted the local player's application.
struct GameMsg_S2C_NotifyHasBeenAccepted
    : Message<GameMsg_S2C_NotifyHasBeenAccepted, GameMsgType::MSG_S2C_NotityHasBeenAccepted> {
    FriendInfoPtr m_FriendInfo;
    FIELDS(m_FriendInfo)
};

struct GameMsg_C2S_RefuseApplication : Message<GameMsg_C2S_RefuseApplication, GameMsgType::MSG_C2S_RefuseApplication> {
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nFriendRoleID)
};

struct GameMsg_S2C_RefuseApplicaionRes
    : Message<GameMsg_S2C_RefuseApplicaionRes, GameMsgType::MSG_S2C_RefuseApplicationResult> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nRoleID = 0;
    FIELDS(m_nMsgCode, m_nRoleID)
};

/// A player has refused the local player's application. Nothing in the client listens to it.
struct GameMSG_S2C_BeRefuseApplication
    : Message<GameMSG_S2C_BeRefuseApplication, GameMsgType::MSG_S2C_BeRefuseApplication> {
    uint32_t m_nRefuseRoleID = 0;
    std::string m_strRefuseRoleName;
    FIELDS(m_nRefuseRoleID, m_strRefuseRoleName)
};

/// Answers every waiting application at once.
struct GameMSG_C2S_BatchReplyApplication
    : Message<GameMSG_C2S_BatchReplyApplication, GameMsgType::MSG_C2S_BatchReplyApplication> {
    bool m_bAccept = false;
    FIELDS(m_bAccept)
};

struct GameMSG_S2C_BatchReplyApplicationRes
    : Message<GameMSG_S2C_BatchReplyApplicationRes, GameMsgType::MSG_S2C_BatchReplyApplicationRes> {
    uint32_t m_nMsgCode = 0;
    bool m_bAccept = false;
    /// The new friends, when accepting.
    std::vector<FriendInfoPtr> m_listFriend;
    FIELDS(m_nMsgCode, m_bAccept, m_listFriend)
};

// ---- Removing friends

struct GameMsg_C2S_RemoveFriend : Message<GameMsg_C2S_RemoveFriend, GameMsgType::MSG_C2S_RemoveFriend> {
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nFriendRoleID)
};

struct GameMsg_S2C_RemoveFriendRes : Message<GameMsg_S2C_RemoveFriendRes, GameMsgType::MSG_S2C_RemoveFriendRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nMsgCode, m_nFriendRoleID)
};

/// A friend has removed the local player.
struct GameMsg_S2C_HasBeenRemovedFriend
    : Message<GameMsg_S2C_HasBeenRemovedFriend, GameMsgType::MSG_S2C_HasBeenRemovedFriend> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

// ---- Finding players

/// By id or by exact name: the other is 0 or empty.
struct GameMsg_C2S_FindPlayer : Message<GameMsg_C2S_FindPlayer, GameMsgType::MSG_C2S_FindPlayer> {
    uint32_t m_nRoleId = 0;
    std::string m_strRoleName;
    FIELDS(m_nRoleId, m_strRoleName)
};

/// A role id of 0 says that nobody was found.
struct GameMsg_S2C_FindPlayerRes : Message<GameMsg_S2C_FindPlayerRes, GameMsgType::MSG_S2C_FindPlayerRes> {
    PlayerInfoPtr m_findPlayer;
    std::shared_ptr<CRoleGPSPosition> m_GPSPosition;
    FIELDS(m_findPlayer, m_GPSPosition)
};

// ---- Recommendations and pairing

/// Only the sex is set by the client; the other filters stay at their defaults.
struct GameMsg_C2S_GetRecommendFriends
    : Message<GameMsg_C2S_GetRecommendFriends, GameMsgType::MSG_C2S_GetRecommendFriends> {
    SexType m_nSex = SexType::Both;
    uint16_t m_nYearMin = 0;
    uint16_t m_nYearMax = 0;
    uint8_t m_nConstellation = 0;
    std::string m_strCityName;
    FIELDS(m_nSex, m_nYearMin, m_nYearMax, m_nConstellation, m_strCityName)
};

/// In the order to show them.
struct GameMsg_S2C_GetRecommendFriendsResult
    : Message<GameMsg_S2C_GetRecommendFriendsResult, GameMsgType::MSG_S2C_GetRecommendFriendsResult> {
    uint32_t m_nMsgCode = 0;
    std::vector<PlayerInfoPtr> m_listFindPlayerInfo;
    FIELDS(m_nMsgCode, m_listFindPlayerInfo)
};

/// The player's verdict on one recommended player: 1 like, 0 dislike.
struct GameMsg_C2S_MakeLikeOrDislike : Message<GameMsg_C2S_MakeLikeOrDislike, GameMsgType::MSG_C2S_MakeLikeOrDislike> {
    uint8_t m_nTypeIndex = 0;
    uint32_t m_nRoleId = 0;
    FIELDS(m_nTypeIndex, m_nRoleId)
};

/// The verdict comes before the result code.
struct GameMsg_S2C_MakeLikeOrDislike : Message<GameMsg_S2C_MakeLikeOrDislike, GameMsgType::MSG_S2C_MakeLikeOrDislike> {
    uint8_t m_nTypeIndex = 0;
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nTypeIndex, m_nMsgCode)
};

/// A friendship made by pairing recommended players.
struct GameMsg_S2C_NotityHasMakePair : Message<GameMsg_S2C_NotityHasMakePair, GameMsgType::MSG_S2C_NotifyAddFriend> {
    FriendInfoPtr m_FriendInfo;
    FIELDS(m_FriendInfo)
};

// ---- Gold gifts

struct GameMsg_C2S_SendFriendGold : Message<GameMsg_C2S_SendFriendGold, GameMsgType::MSG_C2S_SendFriendGold> {
    uint32_t m_nFriendRoleID = 0;
    FIELDS(m_nFriendRoleID)
};

/// The count left today travels also with a refusal.
struct GameMsg_S2C_SendFriendGoldRes : Message<GameMsg_S2C_SendFriendGoldRes, GameMsgType::MSG_S2C_SendFriendGoldRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nTimes = 0;
    FIELDS(m_nMsgCode, m_nTimes)
};

// ---- Nearby players

struct GameMsg_C2S_GetNearbyRole : Message<GameMsg_C2S_GetNearbyRole, GameMsgType::MSG_C2S_GetNearbyRole> {
    SexType m_nSex = SexType::Both;
    /// False asks for any players.
    bool m_bNearByRole = false;
    FIELDS(m_nSex, m_bNearByRole)
};

/// Keyed by role id; the players come in the order to show them.
struct GameMsg_S2C_GetNearbyRoleRes : Message<GameMsg_S2C_GetNearbyRoleRes, GameMsgType::MSG_S2C_GetNearbyRoleRes> {
    OrderedMap<uint32_t, PlayerInfoPtr> m_mapPlayBaseInfo;
    OrderedMap<uint32_t, std::shared_ptr<CRoleGPSPosition>> m_mapCRoleGPSPosition;
    FIELDS(m_mapPlayBaseInfo, m_mapCRoleGPSPosition)
};

/// No reply.
struct GameMsg_C2S_UpdateGPSPosition : Message<GameMsg_C2S_UpdateGPSPosition, GameMsgType::MSG_C2S_UpdateGPSPosition> {
    CRoleGPSPosition m_GPSPosition;
    FIELDS(m_GPSPosition)
};

}  // namespace Modules::Network
