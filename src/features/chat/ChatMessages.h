/// The game server's chat messages: horn lines and "//" lines, the server's chat pushes and announcements, and the
/// chat props. Ordinary lines travel through the messaging service instead.
#pragma once

#include <map>
#include <vector>

#include "core/Game.h"
#include "net/Message.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Network {

/// The props of a player. The kinds are `EChatPropsType` values, a byte each on the wire.
struct ChatPropsInfo {
    /// The prop in use of each kind.
    std::map<uint8_t, uint8_t> m_mapProps;
    /// The props owned of each kind.
    std::map<uint8_t, std::vector<uint8_t>> m_mapUnlockID;
    FIELDS(m_mapProps, m_mapUnlockID)
};

struct ChatPropBaseInfo {
    uint8_t m_nType = 0;
    uint8_t m_nPropsID = 0;
    FIELDS(m_nType, m_nPropsID)
};

/// A horn line, or a line for the server that begins with "//". `m_nChannel` is an `EChatChannel`, 3 for horns; a "//"
/// line carries the tab's number instead, which the server reads.
struct GameMsg_C2S_Chat : Message<GameMsg_C2S_Chat, GameMsgType::MSG_C2S_Chat> {
    uint32_t m_nSenderRoleID = 0;
    /// 0 for no partner.
    uint32_t m_nReceiverRoleID = 0;
    uint8_t m_nChannel = 0;
    bool m_bIsVoice = false;
    /// An `EChatFlag`.
    uint8_t m_nChatFlag = 0;
    uint8_t m_nEmojiID = 0;
    std::string m_strText;
    FIELDS(m_nSenderRoleID, m_nReceiverRoleID, m_nChannel, m_bIsVoice, m_nChatFlag, m_nEmojiID, m_strText)
};

struct GameMsg_S2C_ChatRes : Message<GameMsg_S2C_ChatRes, GameMsgType::MSG_S2C_ChatRes> {
    /// An `EChatChannel`.
    uint8_t m_nChannel = 0;
    bool m_bVoiceChat = false;
    uint8_t m_nChatFlag = 0;
    uint8_t m_nEmojiID = 0;
    uint8_t m_nChatBubble = 0;
    uint8_t m_nTextColor = 0;
    PlayerBaseInfo m_aSendPlayerInfo;
    std::string m_strText;
    FIELDS(m_nChannel, m_bVoiceChat, m_nChatFlag, m_nEmojiID, m_nChatBubble, m_nTextColor, m_aSendPlayerInfo, m_strText)
};

/// The server's copy of a private line that the player sent through it.
struct GameMsg_S2C_Chat_Private2Self : Message<GameMsg_S2C_Chat_Private2Self, GameMsgType::MSG_S2C_Chat_Private2Self> {
    PlayerBaseInfo m_aReceiverPlayerInfo;
    bool m_bVoiceChat = false;
    std::string m_strText;
    FIELDS(m_aReceiverPlayerInfo, m_bVoiceChat, m_strText)
};

/// Channel 5 scrolls in the marquee; 4 is a system line.
struct GameMsg_S2C_Chat_Announce : Message<GameMsg_S2C_Chat_Announce, GameMsgType::MSG_S2C_Chat_Announce> {
    uint8_t m_nChannel = 0;
    std::string m_strText;
    FIELDS(m_nChannel, m_strText)
};

struct GameMsg_S2C_Chat_SyncPropsInfo
    : Message<GameMsg_S2C_Chat_SyncPropsInfo, GameMsgType::MSG_S2C_Chat_SyncPropsInfo> {
    ChatPropsInfo m_aProps;
    FIELDS(m_aProps)
};

/// An emoji set travels as its bare index.
struct GameMsg_C2S_Chat_UseProps : Message<GameMsg_C2S_Chat_UseProps, GameMsgType::MSG_C2S_Chat_UseProps> {
    uint8_t m_nType = 0;
    uint8_t m_nPropsID = 0;
    FIELDS(m_nType, m_nPropsID)
};

struct GameMsg_S2C_Chat_UsePropsRes : Message<GameMsg_S2C_Chat_UsePropsRes, GameMsgType::MSG_S2C_Chat_UsePropsRes> {
    int32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_Chat_BuyProps : Message<GameMsg_C2S_Chat_BuyProps, GameMsgType::MSG_C2S_Chat_BuyProps> {
    uint8_t m_nType = 0;
    uint8_t m_nPropsID = 0;
    FIELDS(m_nType, m_nPropsID)
};

struct GameMsg_S2C_Chat_BuyPropsRes : Message<GameMsg_S2C_Chat_BuyPropsRes, GameMsgType::MSG_S2C_Chat_BuyPropsRes> {
    int32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Chat_NotifyUnlockProps
    : Message<GameMsg_S2C_Chat_NotifyUnlockProps, GameMsgType::MSG_S2C_Chat_NotifyUnlockProps> {
    uint8_t m_nType = 0;
    uint8_t m_nPropsID = 0;
    FIELDS(m_nType, m_nPropsID)
};

}  // namespace Modules::Network
