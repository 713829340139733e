/// Group buying: the slots the player has claimed, the members of the player's group, and the messages of opening,
/// joining, inviting, paying members and claims, with their events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Network {

/// The five reward slots; slot k opens once k + 1 members have paid.
struct ActivityGroupBuy {
    static constexpr size_t kSlots = 5;

    /// Bit k: slot k is claimed.
    uint8_t m_nGotReward = 0;
    /// Character k is '1' for a claimed slot k; made as the record is read, then changed only by `UpdateRewardGet`.
    std::string CurGotRewardList;

    /// The low five bits of the claimed mask, slot 0 first.
    std::string mGotRewardList() const;
    void UpdateRewardGet(int32_t Pos);

    void Layout(WireReader& wire) {
        wire(m_nGotReward);
        CurGotRewardList = mGotRewardList();
    }
    void Layout(WireWriter& wire) { wire(m_nGotReward); }
};

/// One member of the player's group. The role id travels before the rest, as the key of the member table.
struct GroupBuyMember {
    uint32_t m_RoleID = 0;
    bool m_bRechare = false;
    bool m_bLeader = false;
    uint8_t m_nHeadPhoto = 0;
    /// Server seconds.
    uint32_t m_nJoinTime = 0;
    FIELDS(m_bRechare, m_bLeader, m_nHeadPhoto, m_nJoinTime)

    /// The moment by which the member must pay: the join time and the open activity's time for paying.
    uint32_t m_EndTime() const;
};

using GroupBuyMemberDic = Engine::OrderedMap<uint32_t, GroupBuyMember>;

struct GameMsg_S2C_ActivityGroupBuy_SyncMember
    : Message<GameMsg_S2C_ActivityGroupBuy_SyncMember, GameMsgType::MSG_S2C_ActivityGroupBuy_SyncMember> {
    GroupBuyMemberDic BuyGroupMemberDic;

    void Layout(WireReader& wire) {
        wire(BuyGroupMemberDic);
        for (auto it = BuyGroupMemberDic.begin(); it != BuyGroupMemberDic.end(); ++it) it.value().m_RoleID = it->first;
    }
    void Layout(WireWriter& wire) { wire(BuyGroupMemberDic); }
};

struct GameMsg_C2S_ActivityGroupBuy_RequestCreate
    : Message<GameMsg_C2S_ActivityGroupBuy_RequestCreate, GameMsgType::MSG_C2S_ActivityGroupBuy_RequestCreate> {};

struct GameMsg_S2C_ActivityGroupBuy_RequestCreateRes
    : Message<GameMsg_S2C_ActivityGroupBuy_RequestCreateRes, GameMsgType::MSG_S2C_ActivityGroupBuy_RequestCreateRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ActivityGroupBuy_Invite
    : Message<GameMsg_C2S_ActivityGroupBuy_Invite, GameMsgType::MSG_C2S_ActivityGroupBuy_Invite> {
    std::vector<uint32_t> m_nRoleID;
    FIELDS(m_nRoleID)
};

struct GameMsg_S2C_ActivityGroupBuy_InviteRes
    : Message<GameMsg_S2C_ActivityGroupBuy_InviteRes, GameMsgType::MSG_S2C_ActivityGroupBuy_InviteRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_ActivityGroupBuy_NotifyInvite
    : Message<GameMsg_S2C_ActivityGroupBuy_NotifyInvite, GameMsgType::MSG_S2C_ActivityGroupBuy_NotifyInvite> {
    uint32_t m_nGroupID = 0;
    std::string m_strInviterName;
    FIELDS(m_nGroupID, m_strInviterName)
};

struct GameMsg_C2S_ActivityGroupBuy_Join
    : Message<GameMsg_C2S_ActivityGroupBuy_Join, GameMsgType::MSG_C2S_ActivityGroupBuy_Join> {
    uint32_t m_nGroupID = 0;
    FIELDS(m_nGroupID)
};

struct GameMsg_S2C_ActivityGroupBuy_JoinRes
    : Message<GameMsg_S2C_ActivityGroupBuy_JoinRes, GameMsgType::MSG_S2C_ActivityGroupBuy_JoinRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// A member has come in, unpaid.
struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn
    : Message<GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn, GameMsgType::MSG_S2C_ActivityGroupBuy_NotifyMemberIn> {
    uint32_t m_nRoleID = 0;
    uint8_t m_nHeadPhoto = 0;
    uint32_t m_nJoinTime = 0;
    FIELDS(m_nRoleID, m_nHeadPhoto, m_nJoinTime)
};

struct GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut
    : Message<GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut, GameMsgType::MSG_S2C_ActivityGroupBuy_NotifyMemberOut> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// That member has paid.
struct GameMsg_S2C_ActivityGroupBuy_UpdateMemberState
    : Message<GameMsg_S2C_ActivityGroupBuy_UpdateMemberState, GameMsgType::MSG_S2C_ActivityGroupBuy_UpdateMemberState> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_C2S_ActivityGroupBuy_GetReward
    : Message<GameMsg_C2S_ActivityGroupBuy_GetReward, GameMsgType::MSG_C2S_ActivityGroupBuy_GetReward> {
    uint8_t m_nPos = 0;
    FIELDS(m_nPos)
};

struct GameMsg_S2C_ActivityGroupBuy_GetRewardRes
    : Message<GameMsg_S2C_ActivityGroupBuy_GetRewardRes, GameMsgType::MSG_S2C_ActivityGroupBuy_GetRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ActivityGroupBuy_QuickJoin
    : Message<GameMsg_C2S_ActivityGroupBuy_QuickJoin, GameMsgType::MSG_C2S_ActivityGroupBuy_QuickJoin> {};

struct GameMsg_S2C_ActivityGroupBuy_QuickJoinRes
    : Message<GameMsg_S2C_ActivityGroupBuy_QuickJoinRes, GameMsgType::MSG_S2C_ActivityGroupBuy_QuickJoinRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ActivityGroupBuy_GetInviteeList
    : Message<GameMsg_C2S_ActivityGroupBuy_GetInviteeList, GameMsgType::MSG_C2S_ActivityGroupBuy_GetInviteeList> {};

struct GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes
    : Message<GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes, GameMsgType::MSG_S2C_ActivityGroupBuy_GetInviteeListRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<Common::PlayerBaseInfo> m_listInvitee;
    FIELDS(m_nMsgCode, m_listInvitee)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct GetGroupInviteListEventRes : EventOf<GetGroupInviteListEventRes> {
    std::vector<Common::PlayerBaseInfo> PlayerInfoList;
    FIELDS(PlayerInfoList)
};

struct ActivityGroupBuyRequestCreateResEventArgs : EventOf<ActivityGroupBuyRequestCreateResEventArgs> {};

struct ActivityGroupBuyJoinResResEventArgs : EventOf<ActivityGroupBuyJoinResResEventArgs> {};

struct ActivityGroupBuyGetRewardResEventArgs : EventOf<ActivityGroupBuyGetRewardResEventArgs> {
    uint32_t Pos = 0;
    FIELDS(Pos)
};

/// The member table has changed, by any of the four member pushes.
struct PushActivityGroupBuySyncMemberEventArgs : EventOf<PushActivityGroupBuySyncMemberEventArgs> {};

}  // namespace Modules::Event
