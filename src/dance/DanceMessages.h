/// The messages of a dance round, in the order in which they come.
#pragma once

#include "dance/DanceRecords.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- The room's settings

struct GameMsg_C2S_ChangeDanceInfo : Message<GameMsg_C2S_ChangeDanceInfo, GameMsgType::MSG_C2S_ChangeDanceInfo> {
    DanceInfo m_danceInfo;
    FIELDS(m_danceInfo)
};

/// Also pushed on entering a room, and after another member's change.
struct GameMsg_S2C_ChangeDanceInfoSuc
    : Message<GameMsg_S2C_ChangeDanceInfoSuc, GameMsgType::MSG_S2C_ChangeDanceInfoSuc> {
    DanceInfo m_danceInfo;
    FIELDS(m_danceInfo)
};

struct GameMsg_S2C_ChangeDanceInfoFail
    : Message<GameMsg_S2C_ChangeDanceInfoFail, GameMsgType::MSG_S2C_ChangeDanceInfoFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Starting

struct GameMsg_C2S_RequestToStart : Message<GameMsg_C2S_RequestToStart, GameMsgType::MSG_C2S_RequestToStart> {};

struct GameMsg_S2C_RequestToStartFail
    : Message<GameMsg_S2C_RequestToStartFail, GameMsgType::MSG_S2C_RequestToStartFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Preparing : Message<GameMsg_S2C_Preparing, GameMsgType::MSG_S2C_Preparing> {
    DanceInfo m_info;
    std::string m_strCheckCode;
    FIELDS(m_info, m_strCheckCode)
};

struct GameMsg_C2S_PreparingProgress : Message<GameMsg_C2S_PreparingProgress, GameMsgType::MSG_C2S_PreparingProgress> {
    uint8_t m_nRate = 0;
    FIELDS(m_nRate)
};

struct GameMsg_S2C_PreparingProgress : Message<GameMsg_S2C_PreparingProgress, GameMsgType::MSG_S2C_PreparingProgress> {
    uint32_t m_nRoleID = 0;
    uint8_t m_nRate = 0;
    FIELDS(m_nRoleID, m_nRate)
};

struct GameMsg_C2S_WaitToStart : Message<GameMsg_C2S_WaitToStart, GameMsgType::MSG_C2S_WaitToStart> {};

/// Every dancer has loaded.
struct GameMsg_S2C_EnterDancingScene : Message<GameMsg_S2C_EnterDancingScene, GameMsgType::MSG_S2C_EnterDancingScene> {
};

struct GameMsg_S2C_StartDancing : Message<GameMsg_S2C_StartDancing, GameMsgType::MSG_S2C_StartDancing> {};

// ---- Dancing

struct GameMsg_C2S_SyncRoundScore : Message<GameMsg_C2S_SyncRoundScore, GameMsgType::MSG_C2S_SyncRoundScore> {
    /// What proves the fields to a server that gave out that check code: 32 hexadecimal digits.
    std::string Digest(std::string_view checkCode) const;
    void Layout(WireWriter& wire) const;
    void Layout(WireReader& wire);

    uint16_t m_nRound = 0;
    int32_t m_nScore = 0;
    bool m_bEndBurst = false;
    std::vector<RankInfo> m_vectRanks;
    FIELDS(m_nRound, m_nScore, m_bEndBurst, m_vectRanks)

    /// The round's check code, of which only the digest is sent.
    std::string m_strMD5Code;
    /// The digest, in a message that has been read.
    std::string receivedDigest;
};

/// A dancer's running total.
struct GameMsg_S2C_SyncRoundScore : Message<GameMsg_S2C_SyncRoundScore, GameMsgType::MSG_S2C_SyncRoundScore> {
    uint32_t m_nRoleID = 0;
    uint16_t m_nRound = 0;
    uint8_t m_nRank = 0;
    uint16_t m_nCurCombo = 0;
    int32_t m_nScore = 0;
    FIELDS(m_nRoleID, m_nRound, m_nRank, m_nCurCombo, m_nScore)
};

// ---- Ending

struct GameMsg_C2S_WaitToEnd : Message<GameMsg_C2S_WaitToEnd, GameMsgType::MSG_C2S_WaitToEnd> {};

struct GameMsg_S2C_DanceReward : Message<GameMsg_S2C_DanceReward, GameMsgType::MSG_S2C_DanceReward> {
    std::vector<ItemInfo> m_listDanceReward;
    uint32_t m_nDailyExp = 0;
    uint32_t m_nDailyGold = 0;
    FIELDS(m_listDanceReward, m_nDailyExp, m_nDailyGold)
};

/// The best comes first.
struct GameMsg_S2C_EndDancing : Message<GameMsg_S2C_EndDancing, GameMsgType::MSG_S2C_EndDancing> {
    std::vector<DancingResult> m_listResult;
    FIELDS(m_listResult)
};

// ---- Leaving, at any time

struct GameMsg_C2S_QuitHalfway : Message<GameMsg_C2S_QuitHalfway, GameMsgType::MSG_C2S_QuitHalfway> {};

struct GameMsg_S2C_QuitHalfway : Message<GameMsg_S2C_QuitHalfway, GameMsgType::MSG_S2C_QuitHalfway> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_S2C_NotifyDancingKick : Message<GameMsg_S2C_NotifyDancingKick, GameMsgType::MSG_S2C_NotifyDancingKick> {
    std::vector<uint32_t> m_listPlayers;
    FIELDS(m_listPlayers)
};

}  // namespace Modules::Network
