/// Logs the player in and out, remembers accounts, answers the heartbeat and keeps the line that the player is on.
#pragma once

#include <optional>

#include "core/module/IClientSystem.h"
#include "engine/base/Callback.h"
#include "features/login/CGameServerInfo.h"
#include "features/login/RememberedAccounts.h"

struct SDKLoginRes;

namespace Modules::Network {
struct GameMsg_Account_S2C_GetGameServersInfoRes;
struct GameMsg_C2S_Login;
struct GameMsg_HeartBeatRequest;
struct GameMsg_S2C_CreateAccountResult;
struct GameMsg_S2C_LoginResult;
struct GameMsg_S2C_SwitchLineRes;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientLogin final : public IClientSystem {
    REFLECTED(ClientLogin, IClientSystem)

    /// Hears the result code of the login that it was given to, before `LoginResEventArgs` is fired.
    using LoginCallback = Action<uint32_t>;

    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;

    // ---- Logging in and out. The caller has connected to the server.
    /// With an account of the game's own.
    void MerrowLogin(const std::string& accountName, const std::string& accountPassword, LoginCallback callback = {});
    /// With the held SDK login.
    void ThirdLogin(LoginCallback callback = {});
    void MerrowCreateAccount(const std::string& accountName, const std::string& accountPassword);
    /// Ends in a restart, once the server has closed the connection.
    void Logout();

    /// Those of the last `MerrowLogin`, kept in memory for the login after a reconnect.
    const std::string& StrAccount() const;
    const std::string& StrPassword() const;

    /// What the game server gave with the accepted login, and the photo server asks of this player's uploads and
    /// deletions. It is as good as the login, so it is never logged.
    const std::string& WebSession() const;

    /// The server has accepted the login and told whether a role exists.
    bool IsLogined() const;
    void set_IsLogined(bool value);
    /// False from a login until the charge information has arrived, which the capital's loading waits for.
    bool IsLoginLoadingFull() const;
    void set_IsLoginLoadingFull(bool value);
    /// The player asked to log out, so the loss of the connection that follows is no accident.
    bool IsSendLogout() const;
    void set_IsSendLogout(bool value);

    // ---- Remembered accounts, the most recent first.
    void SaveAccount(const std::string& accountName, const std::string& accountPassword);
    /// Reads the list afresh and gives its first.
    std::optional<Account> GetSaveAccount();
    const std::vector<Account>& GetSaveAccountList();

    // ---- The platform SDK's login, which outlives this system.
    static void SetSDKLoginData(const SDKLoginRes& login);
    static void ClearSDKLogin();
    static bool IsSDKLogin();
    static void set_IsSDKLogin(bool value);
    static bool IsGuestAccount();
    static const std::string& DeviceID();
    static void set_DeviceID(const std::string& value);

    // ---- Lines.
    /// Counted from 0.
    int32_t CurrentLine() const;
    void set_CurrentLine(int32_t line);
    /// As of the last `GetServerLinesInfoResEventArgs`, in the order of their numbers.
    const std::vector<Network::CGameServerInfo>& ServerLines() const;
    void GetServerLinesInfo();
    /// A switch replaces all client systems, this one included.
    void SendMsgSwitchLine(int32_t line);

private:
    void SendLogin(const Network::GameMsg_C2S_Login& request, LoginCallback callback);
    /// The result of a login that this client sent, with that login's callback.
    void OnLoginRes(const Network::GameMsg_S2C_LoginResult& msg, const LoginCallback& callback);
    /// One that no login waits for, which only the event tells of.
    void LoginResultHandle(const Network::GameMsg_S2C_LoginResult& msg);
    void CreateAccountHandle(const Network::GameMsg_S2C_CreateAccountResult& msg);
    void SendLogout();
    void OnSDKLogoutHandle();
    void OnDisconnect();
    void OnGetGameServersInfo(const Network::GameMsg_Account_S2C_GetGameServersInfoRes& msg);
    void OnSwitchLineRes(const Network::GameMsg_S2C_SwitchLineRes& msg);
    void ReplaceClientSystems();
    void PushMsgHeartBeatHandle(const Network::GameMsg_HeartBeatRequest& msg);

    std::string account;
    std::string password;
    std::string m_webSession;
    std::vector<Account> AccountsList;
    bool m_isAccountLogin = false;
    bool m_isLogined = false;
    bool m_isLoginLoadingFull = false;
    bool m_isSendLogout = false;
    int32_t m_currentLine = 0;
    std::vector<Network::CGameServerInfo> m_serverLines;
    FIELDS(account, m_isLogined, m_isLoginLoadingFull, m_isSendLogout, m_currentLine, m_serverLines)
};

}  // namespace Modules::Client
