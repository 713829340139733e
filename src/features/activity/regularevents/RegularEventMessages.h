/// The regular events' records, as the list of open activities carries them, and their requests: compensation, the
/// login gift, the daily and the continuous sign-in, notices, questionnaires and the friend invitation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- Records

/// The compensation offers already taken.
struct ActivityCompensate {
    uint8_t m_nActivityID = 0;
    uint32_t m_nOpenTime = 0;
    std::vector<uint8_t> m_setGetRewardID;
    FIELDS(m_nActivityID, m_nOpenTime, m_setGetRewardID)
};

struct ActivityLoginGift {
    uint8_t m_nActivityID = 0;
    uint32_t m_nOpenTime = 0;
    /// Server seconds of the taking; 0 while the gift waits.
    uint32_t m_nGetTime = 0;
    FIELDS(m_nActivityID, m_nOpenTime, m_nGetTime)
};

struct ActivitySevenSignIn {
    /// The reward cycle, a row of the daily sign-in table.
    uint8_t m_nCurrentID = 0;
    uint8_t m_nSignInDays = 0;
    /// Signed in today.
    bool m_bSignIn = false;
    FIELDS(m_nCurrentID, m_nSignInDays, m_bSignIn)
};

/// The questionnaires the player has filled in.
struct ActivityQuestionnaire {
    std::vector<uint32_t> m_setSendMail;
    FIELDS(m_setSendMail)
};

struct ActivityKeepSignIn {
    /// The activity's current day, 1 for its first; 0 or less before it begins.
    int32_t m_nFirstSignInTime = 0;
    std::vector<uint8_t> m_setSignInDays;
    /// Days signed in later, at a price.
    std::vector<uint8_t> m_setReSignInDays;
    FIELDS(m_nFirstSignInTime, m_setSignInDays, m_setReSignInDays)
};

struct ActivityInviteFriend {
    /// The inviter's role id that this player entered; 0 for none.
    uint32_t InviteCode = 0;
    /// This player's invitees who count.
    uint32_t ProcessNum = 0;
    /// The progress up to which rewards are taken.
    uint16_t GotRewardNum = 0;
    FIELDS(InviteCode, ProcessNum, GotRewardNum)
};

// ---- Compensation

struct GameMsg_C2S_GetActivityCompensateReward
    : Message<GameMsg_C2S_GetActivityCompensateReward, GameMsgType::MSG_C2S_GetActivityCompensateReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_GetActivityCompensateRewardRes
    : Message<GameMsg_S2C_GetActivityCompensateRewardRes, GameMsgType::MSG_S2C_GetActivityCompensateRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_nRewardID, m_listReward)
};

// ---- Login gift

struct GameMsg_C2S_GetLoginGiftReward
    : Message<GameMsg_C2S_GetLoginGiftReward, GameMsgType::MSG_C2S_GetLoginGiftReward> {};

struct GameMsg_S2C_GetLoginGiftRewardRes
    : Message<GameMsg_S2C_GetLoginGiftRewardRes, GameMsgType::MSG_S2C_GetLoginGiftRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nGetTime = 0;
    FIELDS(m_nMsgCode, m_nGetTime)
};

// ---- Daily sign-in

/// The server signs the next day in.
struct GameMsg_C2S_ActivitySevenSignIn_Act
    : Message<GameMsg_C2S_ActivitySevenSignIn_Act, GameMsgType::MSG_C2S_ActivitySevenSignIn_Act> {};

struct GameMsg_S2C_ActivitySevenSignIn_ActRes
    : Message<GameMsg_S2C_ActivitySevenSignIn_ActRes, GameMsgType::MSG_S2C_ActivitySevenSignIn_ActRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Notices

struct GameMsg_C2S_ActivityNotice_Get
    : Message<GameMsg_C2S_ActivityNotice_Get, GameMsgType::MSG_C2S_ActivityNotice_Get> {};

struct GameMsg_S2C_ActivityNotice_GetRes
    : Message<GameMsg_S2C_ActivityNotice_GetRes, GameMsgType::MSG_S2C_ActivityNotice_GetRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<uint8_t> m_listNotice;
    FIELDS(m_nMsgCode, m_listNotice)
};

// ---- Invitation

/// The code is the inviter's role id.
struct GameMsg_C2S_InviteFriend_WriteCode
    : Message<GameMsg_C2S_InviteFriend_WriteCode, GameMsgType::MSG_C2S_InviteFriend_WriteCode> {
    uint32_t m_InviteCode = 0;
    FIELDS(m_InviteCode)
};

struct GameMsg_S2C_InviteFriend_WriteCodeRes
    : Message<GameMsg_S2C_InviteFriend_WriteCodeRes, GameMsgType::MSG_S2C_InviteFriend_WriteCodeRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Takes every reward that is due.
struct GameMsg_C2S_InviteFriend_GetReward
    : Message<GameMsg_C2S_InviteFriend_GetReward, GameMsgType::MSG_C2S_InviteFriend_GetReward> {};

struct GameMsg_S2C_InviteFriend_GetRewardRes
    : Message<GameMsg_S2C_InviteFriend_GetRewardRes, GameMsgType::MSG_S2C_InviteFriend_GetRewardRes> {
    uint32_t m_nMsgCode = 0;
    /// The new progress up to which rewards are taken.
    uint16_t m_nRewardNumber = 0;
    FIELDS(m_nMsgCode, m_nRewardNumber)
};

struct GameMsg_S2C_InviteFriend_SyncProcessNum
    : Message<GameMsg_S2C_InviteFriend_SyncProcessNum, GameMsgType::MSG_S2C_InviteFriend_SyncProcessNum> {
    uint32_t m_nProcessNumber = 0;
    FIELDS(m_nProcessNumber)
};

// ---- Continuous sign-in

/// The server signs the current day in.
struct GameMsg_C2S_KeepSignIn_SignIn : Message<GameMsg_C2S_KeepSignIn_SignIn, GameMsgType::MSG_C2S_KeepSignIn_SignIn> {
};

struct GameMsg_S2C_KeepSignIn_SignInRes
    : Message<GameMsg_S2C_KeepSignIn_SignInRes, GameMsgType::MSG_S2C_KeepSignIn_SignInRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_KeepSignIn_ReSignIn
    : Message<GameMsg_C2S_KeepSignIn_ReSignIn, GameMsgType::MSG_C2S_KeepSignIn_ReSignIn> {
    uint32_t m_nDay = 0;
    FIELDS(m_nDay)
};

/// The day comes back in 8 bits; the client goes by the day it asked for.
struct GameMsg_S2C_KeepSignIn_ReSignInRes
    : Message<GameMsg_S2C_KeepSignIn_ReSignInRes, GameMsgType::MSG_S2C_KeepSignIn_ReSignInRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nDay = 0;
    FIELDS(m_nMsgCode, m_nDay)
};

}  // namespace Modules::Network
