/// The messages of accounts, logging in and out, and the game server's lines.
#pragma once

#include "features/login/CGameServerInfo.h"
#include "net/Message.h"

namespace Modules::Network {

/// The unsalted MD5 of a password. It is as good as the password, so it is never logged.
using PasswordDigest = std::array<uint8_t, 16>;

struct GameMsg_C2S_Login : Message<GameMsg_C2S_Login, GameMsgType::MSG_ACCOUNT_Login> {
    /// The platform id of the game's own accounts.
    static constexpr uint16_t kOwnPlatform = 1;

    int32_t m_nLine = 0;
    uint16_t m_nPID = 0;
    std::string m_nPUID;
    std::string m_strToken;
    std::string m_strAccountName;
    std::string m_strDeviceId;
    std::string m_extend;
    PasswordDigest m_arPwd{};
    FIELDS(m_nLine, m_nPID, m_nPUID, m_strToken, m_strAccountName, m_strDeviceId, m_extend, m_arPwd)
};

struct GameMsg_S2C_LoginResult : Message<GameMsg_S2C_LoginResult, GameMsgType::MSG_ACCOUNT_LoginResult> {
    uint32_t m_nMsgCode = 0;
    std::string m_strRecTag;
    FIELDS(m_nMsgCode, m_strRecTag)
};

struct GameMsg_C2S_CreateAccount : Message<GameMsg_C2S_CreateAccount, GameMsgType::MSG_ACCOUNT_CreateAccount> {
    std::string m_strAccount;
    PasswordDigest m_arPwd{};
    FIELDS(m_strAccount, m_arPwd)
};

struct GameMsg_S2C_CreateAccountResult
    : Message<GameMsg_S2C_CreateAccountResult, GameMsgType::MSG_ACCOUNT_CreateAccountResult> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// The server answers by closing the connection.
struct GameMsg_C2S_Logout : Message<GameMsg_C2S_Logout, GameMsgType::MSG_ACCOUNT_C2S_PlayerLogout> {};

struct GameMsg_Account_C2S_GetGameServersInfo
    : Message<GameMsg_Account_C2S_GetGameServersInfo, GameMsgType::MSG_Account_C2S_GetGameServersInfo> {};

struct GameMsg_Account_S2C_GetGameServersInfoRes
    : Message<GameMsg_Account_S2C_GetGameServersInfoRes, GameMsgType::MSG_Account_S2C_GetGameServersInfoRes> {
    int32_t m_currentLine = 0;
    std::vector<CGameServerInfo> m_listLines;
    FIELDS(m_currentLine, m_listLines)
};

struct GameMsg_C2S_SwitchLine : Message<GameMsg_C2S_SwitchLine, GameMsgType::MSG_C2S_SwitchLine> {
    int32_t m_nLine = 0;
    FIELDS(m_nLine)
};

enum class SwitchLineResult : uint8_t { Switched, NoSuchLine, LineFull, Unknown };

struct GameMsg_S2C_SwitchLineRes : Message<GameMsg_S2C_SwitchLineRes, GameMsgType::MSG_S2C_SwitchLineRes> {
    SwitchLineResult m_nResult = SwitchLineResult::Switched;
    int32_t m_nLine = 0;
    FIELDS(m_nResult, m_nLine)
};

}  // namespace Modules::Network
