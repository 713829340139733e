/// The kinfolk's records and messages: the member list, invitations and their answers, gifts and intimacy, the kinfolk
/// shown on the name plate, and another player's kinfolk.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

/// The player's relation with one member, as the member list carries it.
struct KinfolkRelation {
    uint8_t m_nRelationType = 0;
    /// The member is the one who offered the relation.
    bool m_bSender = false;
    uint8_t m_nLevel = 0;
    /// Intimacy, the relation's points.
    uint32_t m_nExp = 0;
    FIELDS(m_nRelationType, m_bSender, m_nLevel, m_nExp)
};

/// An invitation that waits for the player's answer.
struct KinfolkInvite {
    bool operator==(const KinfolkInvite&) const = default;
    uint32_t m_nInviterID = 0;
    uint8_t m_nRelationType = 0;
    FIELDS(m_nInviterID, m_nRelationType)
};

/// One kinfolk of another player; relation type 1 is that player's couple partner.
struct KinfolkBaseInfo : PlayerBaseInfo {
    uint8_t m_nRelationType = 0;
    bool m_bSender = false;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nRelationType, m_bSender)
};

}  // namespace Common

namespace Modules::Network {

/// Only adds or refreshes members: the server may send the list in parts.
struct GameMsg_S2C_Kinfolk_SyncMemberInfo
    : Message<GameMsg_S2C_Kinfolk_SyncMemberInfo, GameMsgType::MSG_S2C_Kinfolk_SyncMemberInfo> {
    /// The member shown on the player's name plate; 0 for none.
    uint32_t m_nDisplayRoleID = 0;
    OrderedMap<uint32_t, KinfolkRelation> m_mapMemberRelation;
    FIELDS(m_nDisplayRoleID, m_mapMemberRelation)
};

struct GameMsg_S2C_Kinfolk_SyncInviteList
    : Message<GameMsg_S2C_Kinfolk_SyncInviteList, GameMsgType::MSG_S2C_Kinfolk_SyncInviteList> {
    std::vector<KinfolkInvite> m_listKinfolkInvite;
    FIELDS(m_listKinfolkInvite)
};

struct GameMsg_C2S_Kinfolk_Invite : Message<GameMsg_C2S_Kinfolk_Invite, GameMsgType::MSG_C2S_Kinfolk_Invite> {
    uint32_t m_nFriendRoleID = 0;
    uint8_t m_nRelationType = 0;
    FIELDS(m_nFriendRoleID, m_nRelationType)
};

struct GameMsg_S2C_Kinfolk_InviteRes : Message<GameMsg_S2C_Kinfolk_InviteRes, GameMsgType::MSG_S2C_Kinfolk_InviteRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Kinfolk_NotifyInvite
    : Message<GameMsg_S2C_Kinfolk_NotifyInvite, GameMsgType::MSG_S2C_Kinfolk_NotifyInvite> {
    uint32_t m_nInviterRoleID = 0;
    uint8_t m_nRelationType = 0;
    FIELDS(m_nInviterRoleID, m_nRelationType)
};

/// The answer comes before the inviter.
struct GameMsg_C2S_Kinfolk_ReplyInvite
    : Message<GameMsg_C2S_Kinfolk_ReplyInvite, GameMsgType::MSG_C2S_Kinfolk_ReplyInvite> {
    bool m_bAllow = false;
    uint32_t m_nRoleID = 0;
    FIELDS(m_bAllow, m_nRoleID)
};

struct GameMsg_S2C_Kinfolk_ReplyInviteRes
    : Message<GameMsg_S2C_Kinfolk_ReplyInviteRes, GameMsgType::MSG_S2C_Kinfolk_ReplyInviteRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nFriendRoleID = 0;
    uint8_t m_nRelationType = 0;
    FIELDS(m_nMsgCode, m_nFriendRoleID, m_nRelationType)
};

struct GameMsg_S2C_Kinfolk_NotifyMemberIn
    : Message<GameMsg_S2C_Kinfolk_NotifyMemberIn, GameMsgType::MSG_S2C_Kinfolk_NotifyMemberIn> {
    uint32_t m_nRoleID = 0;
    uint8_t m_nRelationType = 0;
    bool m_bSender = false;
    FIELDS(m_nRoleID, m_nRelationType, m_bSender)
};

/// Refuses every invitation that waits.
struct GameMsg_C2S_Kinfolk_BatchRefuseInvite
    : Message<GameMsg_C2S_Kinfolk_BatchRefuseInvite, GameMsgType::MSG_C2S_Kinfolk_BatchRefuseInvite> {};

struct GameMsg_S2C_Kinfolk_BatchRefuseInviteRes
    : Message<GameMsg_S2C_Kinfolk_BatchRefuseInviteRes, GameMsgType::MSG_S2C_Kinfolk_BatchRefuseInviteRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// The count is one byte, so one gift is at most 255 items.
struct GameMsg_C2S_Kinfolk_SendGift : Message<GameMsg_C2S_Kinfolk_SendGift, GameMsgType::MSG_C2S_Kinfolk_SendGift> {
    uint32_t m_nRoleID = 0;
    uint32_t m_nItemType = 0;
    uint8_t m_nItemCount = 0;
    FIELDS(m_nRoleID, m_nItemType, m_nItemCount)
};

/// The relation's level and intimacy after the gift.
struct GameMsg_S2C_Kinfolk_SendGiftRes
    : Message<GameMsg_S2C_Kinfolk_SendGiftRes, GameMsgType::MSG_S2C_Kinfolk_SendGiftRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nRoleID = 0;
    uint8_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    FIELDS(m_nMsgCode, m_nRoleID, m_nLevel, m_nExp)
};

struct GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy
    : Message<GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy, GameMsgType::MSG_S2C_Kinfolk_NotifyUpdateIntimacy> {
    uint32_t m_nRoleID = 0;
    uint8_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    FIELDS(m_nRoleID, m_nLevel, m_nExp)
};

struct GameMsg_C2S_Kinfolk_DeleteMember
    : Message<GameMsg_C2S_Kinfolk_DeleteMember, GameMsgType::MSG_C2S_Kinfolk_DeleteMember> {
    uint32_t m_nMemberRoleID = 0;
    FIELDS(m_nMemberRoleID)
};

struct GameMsg_S2C_Kinfolk_DeleteMemberRes
    : Message<GameMsg_S2C_Kinfolk_DeleteMemberRes, GameMsgType::MSG_S2C_Kinfolk_DeleteMemberRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nMemberRoleID = 0;
    FIELDS(m_nMsgCode, m_nMemberRoleID)
};

/// The other side has ended the relation.
struct GameMsg_S2C_Kinfolk_NotifyDeleteMember
    : Message<GameMsg_S2C_Kinfolk_NotifyDeleteMember, GameMsgType::MSG_S2C_Kinfolk_NotifyDeleteMember> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_C2S_Kinfolk_LookMember
    : Message<GameMsg_C2S_Kinfolk_LookMember, GameMsgType::MSG_C2S_Kinfolk_LookMember> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// Names neither a result nor the player asked about.
struct GameMsg_S2C_Kinfolk_LookMemberRes
    : Message<GameMsg_S2C_Kinfolk_LookMemberRes, GameMsgType::MSG_S2C_Kinfolk_LookMemberRes> {
    std::vector<KinfolkBaseInfo> m_listKinfolk;
    FIELDS(m_listKinfolk)
};

struct GameMsg_C2S_Kinfolk_DisplaySetting
    : Message<GameMsg_C2S_Kinfolk_DisplaySetting, GameMsgType::MSG_C2S_Kinfolk_DisplaySetting> {
    /// 0 shows nobody.
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// Names nobody: the client remembers whom it chose.
struct GameMsg_S2C_Kinfolk_DisplaySettingRes
    : Message<GameMsg_S2C_Kinfolk_DisplaySettingRes, GameMsgType::MSG_S2C_Kinfolk_DisplaySettingRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
