/// The couple's records and messages: the couple itself, love messages, the break-up and the love declaration.
#pragma once

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/ModelShowInfo.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

/// Either partner may be the local player. A couple id of 0 is no couple.
struct FamilyCPData {
    uint32_t m_nCPID = 0;
    uint32_t m_nRoleIDA = 0;
    uint32_t m_nRoleIDB = 0;
    /// Server seconds at which the couple was formed.
    uint32_t m_nTime = 0;
    std::string m_strLoveDeclaration;
    FIELDS(m_nCPID, m_nRoleIDA, m_nRoleIDB, m_nTime, m_strLoveDeclaration)
};

/// A confession that waits for the player's answer.
struct FamilyLoveMessageData {
    PlayerBaseInfo m_PlayerBaseInfo;
    uint32_t m_nTime = 0;
    std::string m_strLoveMessage;
    FIELDS(m_PlayerBaseInfo, m_nTime, m_strLoveMessage)
};

}  // namespace Common

namespace Modules::Network {

struct GameMsg_S2C_SyncCPData : Message<GameMsg_S2C_SyncCPData, GameMsgType::MSG_S2C_SyncCPData> {
    FamilyCPData m_FamilyCPData;
    FIELDS(m_FamilyCPData)
};

/// Keyed by the sender's role id.
struct GameMsg_S2C_SyncLoveMessage : Message<GameMsg_S2C_SyncLoveMessage, GameMsgType::MSG_S2C_SyncLoveMessage> {
    OrderedMap<uint32_t, FamilyLoveMessageData> m_mapFamilyLoveMessageData;
    FIELDS(m_mapFamilyLoveMessageData)
};

struct GameMsg_S2C_SyncCoupleCDTime : Message<GameMsg_S2C_SyncCoupleCDTime, GameMsgType::MSG_S2C_SyncCoupleCDTime> {
    /// Server seconds.
    uint32_t m_nCoupleCDEndTime = 0;
    FIELDS(m_nCoupleCDEndTime)
};

/// A confession: the first step to a couple.
struct GameMsg_C2S_SendLoveMessage : Message<GameMsg_C2S_SendLoveMessage, GameMsgType::MSG_C2S_SendLoveMessage> {
    uint32_t m_nRoleID = 0;
    std::string m_strLoveMessage;
    FIELDS(m_nRoleID, m_strLoveMessage)
};

struct GameMsg_S2C_SendLoveMessageRes
    : Message<GameMsg_S2C_SendLoveMessageRes, GameMsgType::MSG_S2C_SendLoveMessageRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Accepting makes the two a couple.
struct GameMsg_C2S_AnswerLoveMessage : Message<GameMsg_C2S_AnswerLoveMessage, GameMsgType::MSG_C2S_AnswerLoveMessage> {
    /// The confession's sender.
    uint32_t m_nRoleID = 0;
    bool m_bAccept = false;
    FIELDS(m_nRoleID, m_bAccept)
};

/// Names nobody: the client remembers whom it answered.
struct GameMsg_S2C_AnswerLoveMessageRes
    : Message<GameMsg_S2C_AnswerLoveMessageRes, GameMsgType::MSG_S2C_AnswerLoveMessageRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_CPBreakUp : Message<GameMsg_C2S_CPBreakUp, GameMsgType::MSG_C2S_CPBreakUp> {
    uint32_t m_nCPID = 0;
    FIELDS(m_nCPID)
};

struct GameMsg_S2C_CPBreakUpRes : Message<GameMsg_S2C_CPBreakUpRes, GameMsgType::MSG_S2C_CPBreakUpRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nCoupleCDEndTime = 0;
    FIELDS(m_nMsgCode, m_nCoupleCDEndTime)
};

/// The partner has ended the couple.
struct GameMsg_S2C_NotifyCPBreakUp : Message<GameMsg_S2C_NotifyCPBreakUp, GameMsgType::MSG_S2C_NotifyCPBreakUp> {};

struct GameMsg_C2S_GetCPData : Message<GameMsg_C2S_GetCPData, GameMsgType::MSG_C2S_GetCPData> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// Both records travel also with a refusal.
struct GameMsg_S2C_GetCPDataRes : Message<GameMsg_S2C_GetCPDataRes, GameMsgType::MSG_S2C_GetCPDataRes> {
    uint32_t m_nMsgCode = 0;
    /// The partner of the player asked about.
    ModelShowInfo m_PlayerShowInfo;
    FamilyCPData m_FamilyCPData;
    FIELDS(m_nMsgCode, m_PlayerShowInfo, m_FamilyCPData)
};

struct GameMsg_C2S_ChangeLoveDeclaration
    : Message<GameMsg_C2S_ChangeLoveDeclaration, GameMsgType::MSG_C2S_ChangeLoveDeclaration> {
    uint32_t m_nCPID = 0;
    std::string m_strLoveDeclaration;
    FIELDS(m_nCPID, m_strLoveDeclaration)
};

/// Carries the declaration in force.
struct GameMsg_S2C_ChangeLoveDeclarationRes
    : Message<GameMsg_S2C_ChangeLoveDeclarationRes, GameMsgType::MSG_S2C_ChangeLoveDeclarationRes> {
    uint32_t m_nMsgCode = 0;
    std::string m_strLoveDeclaratio;
    FIELDS(m_nMsgCode, m_strLoveDeclaratio)
};

struct GameMsg_S2C_SyncLoveDeclaration
    : Message<GameMsg_S2C_SyncLoveDeclaration, GameMsgType::MSG_S2C_SyncLoveDeclaration> {
    std::string m_strLoveDeclaration;
    FIELDS(m_strLoveDeclaration)
};

}  // namespace Modules::Network
