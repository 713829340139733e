/*
 * Logs the player in with a game account or a platform SDK login, and keeps what the session needs
 * afterwards. Both ways meet in `SendLogin` and `OnLoginRes`, which stores the session tag,
 * remembers a game account and then tells the caller and the listeners. A logout raises a flag
 * that turns the next disconnect into a restart. Switching lines rebuilds the client systems, this
 * one included, so the account and session are handed to the successor. The SDK login is held
 * outside the object, and static functions reach it without an instance.
 */
#include "features/login/ClientLogin.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/LoginView.h"
#include "commons/sdk/SDKLoginRes.h"
#include "commons/sdk/SDKManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/GameRestart.h"
#include "core/module/Lifecycle.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginEvents.h"
#include "features/login/LoginMessages.h"
#include "net/ConnectionEvents.h"
#include "net/ConnectionMessages.h"
#include "net/NetworkModule.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

constexpr double kGuestAccountType = 1;

struct SDKLoginInfo {
    std::string cuid;
    std::string cuname;
    std::string pid;
    std::string cpChannelid;
    std::string token;
    bool isGuest = false;
};

// `isHeld` and `sdkLoginInfo` are set together and cleared together. The device id outlives the
// clearing, so a later sign-in can still send it.
struct HeldSDKLogin {
    bool isHeld = false;
    std::string deviceId;
    std::optional<SDKLoginInfo> sdkLoginInfo;
};

// Creating an account and logging in both send this digest, so a change to it must reach both or
// the two would no longer match.
PasswordDigest DigestOf(std::string_view password) {
    return Platform::Md5(Platform::AsBytes(password));
}

// For refusals only: `Switched` would get the text for an unknown error, as does a result that has
// no case here. The texts are keys for `Localize`.
const char* RefusalText(SwitchLineResult result) {
    switch (result) {
        case SwitchLineResult::NoSuchLine: return "切线失败，服务器不存在";
        case SwitchLineResult::LineFull: return "切线失败，服务器已满";
        default: return "未知错误，切线失败";
    }
}

void ReturnToSDKSignIn() {
    // Cleared before the event, so that whoever handles the change of state finds no SDK login
    // held.
    ClientLogin::ClearSDKLogin();
    Events().FireNow(&SDKManager::Singleton(), ChangeLoginStateEventArgs::Create(LoginWndState::SDKLogin));
}

// The platform's sign-ins are the login's to keep.
const bool kSignIns = (SDKManager::Use(SDKSignIns{
                           .hold = ClientLogin::SetSDKLoginData,
                           .returnToSignIn = ReturnToSDKSignIn,
                           .isLogined = [] { return AppInterface::ClientModule && Clients().CLogin().IsLogined(); },
                       }),
                       true);

// Each entry asks `Clients()` at the time of the call instead of keeping a `ClientLogin`, since a
// line switch puts another in its place. The server id reads as 0 while there is no client module.
const bool kLoginViewRead =
    (LoginView::ReadFrom({
         .setLogined = [](bool logined) { Clients().CLogin().set_IsLogined(logined); },
         .setCurrentLine = [](int32_t line) { Clients().CLogin().set_CurrentLine(line); },
         .askServerLines = [] { Clients().CLogin().GetServerLinesInfo(); },
         .webSession = []() -> const std::string& { return Clients().CLogin().WebSession(); },
         .currentServerID = [] { return AppInterface::ClientModule ? Clients().CServer().GetCurrentServerID() : 0u; },
     }),
     true);

}  // namespace

CLIENT_SYSTEM(ClientLogin, CLogin, 7);

void ClientLogin::RegisterMessage() {
    PATCHABLE(ClientLogin::RegisterMessage);
    Net().RegPushMsgLoginHeartBeatRequest(Bind(this, &ClientLogin::PushMsgHeartBeatHandle));
    // The server can also send a login result unasked. It goes through the same handling as a
    // reply, but has no caller to tell.
    Net().RegPushMsgLoginResult(Bind(this, &ClientLogin::LoginResultHandle));
    Events().Subscribe<SDKLogoutCallbackEventArgs>(Bind(this, &ClientLogin::OnSDKLogoutHandle));
    Events().Subscribe<ServerDisconnecrResEventArgs>(Bind(this, &ClientLogin::OnDisconnect));
}

void ClientLogin::RemoveMessage() {
    PATCHABLE(ClientLogin::RemoveMessage);
    Events().Unsubscribe<SDKLogoutCallbackEventArgs>(Bind(this, &ClientLogin::OnSDKLogoutHandle));
    Events().Unsubscribe<ServerDisconnecrResEventArgs>(Bind(this, &ClientLogin::OnDisconnect));
}

void ClientLogin::Clear() {
    PATCHABLE(ClientLogin::Clear);
    // Only the flag is dropped. `ReplaceClientSystems` reads the account, password, session tag
    // and line from this object after `Clients().ClearAllData()`, so they must not be emptied
    // here.
    set_IsLogined(false);
}

// ---- Logging in and out

void ClientLogin::MerrowLogin(const std::string& accountName, const std::string& accountPassword,
                              LoginCallback callback) {
    PATCHABLE(ClientLogin::MerrowLogin, accountName, accountPassword, callback);
    // Kept before the answer is known, because `OnLoginRes` saves the account from these members.
    // A refused login leaves them as they are, but does not write them to the remembered accounts.
    account = accountName;
    password = accountPassword;
    m_isAccountLogin = true;

    GameMsg_C2S_Login request;
    request.m_nPID = GameMsg_C2S_Login::kOwnPlatform;
    request.m_strAccountName = account;
    request.m_arPwd = DigestOf(password);
    // The device's last login to the account, by which the server lets its owner in while others guess at it.
    for (const Account& known : GetSaveAccountList()) {
        // An account that this device does not remember goes out without a tag.
        if (known.name == account) request.m_extend = known.remembered;
    }
    SendLogin(request, std::move(callback));
}

void ClientLogin::ThirdLogin(LoginCallback callback) {
    PATCHABLE(ClientLogin::ThirdLogin, callback);
    const std::optional<SDKLoginInfo>& login = Service<HeldSDKLogin>().sdkLoginInfo;
    // Needs `SetSDKLoginData` to have run with no `ClearSDKLogin` since. `login` is dereferenced
    // below, so the call must not go on from here without one.
    if (!login) Fail("no SDK login is held");
    // An id that came with the SDK login has precedence; the platform's own only fills the gap.
    if (DeviceID().empty()) set_DeviceID(Platform::DeviceId());
    // Keeps `OnLoginRes` from remembering an SDK login as a game account, with whatever name and
    // password an earlier `MerrowLogin` left in the members.
    m_isAccountLogin = false;

    GameMsg_C2S_Login request;
    request.m_nPID = ParseOrZero<uint16_t>(login->pid);
    request.m_nPUID = login->cuid;
    request.m_strToken = login->token;
    request.m_strAccountName = login->cuname;
    request.m_strDeviceId = DeviceID();
    request.m_extend = login->cpChannelid;
    // The player has no password of their own here, so the package's configured one takes its
    // place.
    request.m_arPwd = DigestOf(PackageConfig::Current().sdkPassword);
    SendLogin(request, std::move(callback));
}

void ClientLogin::SendLogin(const GameMsg_C2S_Login& request, LoginCallback callback) {
    PATCHABLE(ClientLogin::SendLogin, request, callback);
    // The callback travels with its request and not in a member, so a second login cannot replace
    // the callback of the first.
    Net().SendMsgLoginSystemReqLogin(Masked, request,
                                     WithContext(Bind(this, &ClientLogin::OnLoginRes), std::move(callback)));
}

void ClientLogin::OnLoginRes(const GameMsg_S2C_LoginResult& msg, const LoginCallback& callback) {
    PATCHABLE(ClientLogin::OnLoginRes, msg, callback);
    // Zero is success. `IsLogined` is not touched here, so a successful answer alone does not make
    // it true.
    if (msg.m_nMsgCode == 0) {
        // Has to come before `SaveAccount`, which stores this tag beside the account for the next
        // login to present.
        m_webSession = msg.m_strRecTag;
        set_IsLoginLoadingFull(false);
        // A storage that fails must not cost the player the login.
        if (m_isAccountLogin) Guarded("ClientLogin SaveAccount", [&] { SaveAccount(account, password); });
    }
    // The caller hears first and the listeners after, with the same code, on failure as well as on
    // success.
    if (callback) callback(msg.m_nMsgCode);
    Events().FireNow(this, LoginResEventArgs::Create(msg.m_nMsgCode));
}

void ClientLogin::LoginResultHandle(const GameMsg_S2C_LoginResult& msg) {
    PATCHABLE(ClientLogin::LoginResultHandle, msg);
    OnLoginRes(msg, {});
}

void ClientLogin::MerrowCreateAccount(const std::string& accountName, const std::string& accountPassword) {
    PATCHABLE(ClientLogin::MerrowCreateAccount, accountName, accountPassword);
    // Creating an account does not log in, and `account` and `password` stay as they were;
    // `MerrowLogin` has to follow.
    Net().SendMsgLoginSystemCreateAccount(Masked, accountName, DigestOf(accountPassword),
                                          Bind(this, &ClientLogin::CreateAccountHandle));
}

void ClientLogin::CreateAccountHandle(const GameMsg_S2C_CreateAccountResult& msg) {
    PATCHABLE(ClientLogin::CreateAccountHandle, msg);
    // Listeners get both the outcome and the code as text, so code 0 arrives as true and "0".
    Events().FireNow(this, CreateAccountResEventArgs::Create(msg.m_nMsgCode == 0, std::to_string(msg.m_nMsgCode)));
}

void ClientLogin::Logout() {
    PATCHABLE(ClientLogin::Logout);
    // With the SDK in use, its logout goes first. The server hears of it only when the SDK's
    // logout event brings `OnSDKLogoutHandle`.
    if (GameConfig::UseSDK()) return SDKManager::Singleton().Logout();
    SendLogout();
}

void ClientLogin::OnSDKLogoutHandle() {
    PATCHABLE(ClientLogin::OnSDKLogoutHandle);
    // This answers the event and not the call to `Logout`, so a logout that begins in the SDK
    // itself also ends the session on the server.
    ClearSDKLogin();
    SendLogout();
}

void ClientLogin::SendLogout() {
    PATCHABLE(ClientLogin::SendLogout);
    // Raised before the message is sent, so that the disconnect that follows is known as one the
    // player asked for. The `LogOut` hook fires at once, without waiting for that disconnect.
    set_IsSendLogout(true);
    Net().SendMsgLogout();
    LifecycleHook::Fire(Lifecycle::LogOut);
}

void ClientLogin::OnDisconnect() {
    PATCHABLE(ClientLogin::OnDisconnect);
    // A connection that drops without a logout does not restart the game from here.
    if (!IsSendLogout()) return;
    // Lowered before the restart, so a further disconnect does not start another one.
    set_IsSendLogout(false);
    GameRestart::Restart();
}

void ClientLogin::PushMsgHeartBeatHandle(const GameMsg_HeartBeatRequest& msg) {
    PATCHABLE(ClientLogin::PushMsgHeartBeatHandle, msg);
    // Each heartbeat also carries the server's time, which corrects the player's clock before the
    // answer goes out.
    Clients().CPlayer().Clock().set_SavedServerTime(msg.m_nServerTime);
    Net().SendMsgLoginHeartBeatResponse();
}

const std::string& ClientLogin::StrAccount() const {
    SCRIPT_CALLABLE(ClientLogin::StrAccount);
    return account;
}

const std::string& ClientLogin::StrPassword() const {
    SCRIPT_CALLABLE(ClientLogin::StrPassword);
    return password;
}

const std::string& ClientLogin::WebSession() const {
    SCRIPT_CALLABLE(ClientLogin::WebSession);
    return m_webSession;
}

bool ClientLogin::IsLogined() const {
    SCRIPT_CALLABLE(ClientLogin::IsLogined);
    return m_isLogined;
}

void ClientLogin::set_IsLogined(bool value) {
    PATCHABLE(ClientLogin::set_IsLogined, value);
    m_isLogined = value;
}

bool ClientLogin::IsLoginLoadingFull() const {
    SCRIPT_CALLABLE(ClientLogin::IsLoginLoadingFull);
    return m_isLoginLoadingFull;
}

void ClientLogin::set_IsLoginLoadingFull(bool value) {
    PATCHABLE(ClientLogin::set_IsLoginLoadingFull, value);
    m_isLoginLoadingFull = value;
}

bool ClientLogin::IsSendLogout() const {
    SCRIPT_CALLABLE(ClientLogin::IsSendLogout);
    return m_isSendLogout;
}

void ClientLogin::set_IsSendLogout(bool value) {
    PATCHABLE(ClientLogin::set_IsSendLogout, value);
    m_isSendLogout = value;
}

// ---- Remembered accounts

void ClientLogin::SaveAccount(const std::string& accountName, const std::string& accountPassword) {
    PATCHABLE(ClientLogin::SaveAccount, accountName, accountPassword);
    // The tag of the login that is being remembered, which the next login presents.
    std::vector<Account> accounts{{accountName, accountPassword, m_webSession}};
    // The account moves to the front and the others keep their order: with A, B, C remembered, a
    // login to B leaves B, A, C. Skipping the same name keeps an account from being listed twice
    // and lets a new password replace the old.
    for (const Account& other : GetSaveAccountList()) {
        if (other.name != accountName) accounts.push_back(other);
    }
    // A new list is built and then moved in, because the loop reads `AccountsList` itself through
    // the reference from `GetSaveAccountList`.
    AccountsList = std::move(accounts);
    WriteRememberedAccounts(AccountsList);
}

std::optional<Account> ClientLogin::GetSaveAccount() {
    PATCHABLE(ClientLogin::GetSaveAccount);
    // Reads storage every time and replaces the list in memory, unlike `GetSaveAccountList`. The
    // front is the account that logged in last, as `SaveAccount` puts it there.
    AccountsList = ReadRememberedAccounts();
    if (AccountsList.empty()) return std::nullopt;
    return AccountsList.front();
}

const std::vector<Account>& ClientLogin::GetSaveAccountList() {
    PATCHABLE(ClientLogin::GetSaveAccountList);
    // An empty list counts as not read yet, so with nothing remembered each call goes to storage
    // again. The reference is to the member, and `SaveAccount` and `GetSaveAccount` both change
    // what it shows.
    if (AccountsList.empty()) AccountsList = ReadRememberedAccounts();
    return AccountsList;
}

// ---- The platform SDK's login

void ClientLogin::SetSDKLoginData(const SDKLoginRes& login) {
    PATCHABLE_STATIC(ClientLogin::SetSDKLoginData, login);
    // The type comes as text and is cut to a whole number, so "1" and "1.0" both mean a guest.
    // Text that is no number becomes 0, which does not.
    const bool isGuest = std::trunc(ParseOrZero<double>(login.accountType)) == kGuestAccountType;
    Service<HeldSDKLogin>().sdkLoginInfo =
        SDKLoginInfo{login.cuid, login.cuname, login.pid, login.cpChannelid, login.token, isGuest};
    set_IsSDKLogin(true);
    set_DeviceID(login.deviceId);
}

void ClientLogin::ClearSDKLogin() {
    PATCHABLE_STATIC(ClientLogin::ClearSDKLogin);
    set_IsSDKLogin(false);
    Service<HeldSDKLogin>().sdkLoginInfo.reset();
}

bool ClientLogin::IsSDKLogin() {
    PATCHABLE_STATIC(ClientLogin::IsSDKLogin);
    return Service<HeldSDKLogin>().isHeld;
}

void ClientLogin::set_IsSDKLogin(bool value) {
    PATCHABLE_STATIC(ClientLogin::set_IsSDKLogin, value);
    Service<HeldSDKLogin>().isHeld = value;
}

bool ClientLogin::IsGuestAccount() {
    PATCHABLE_STATIC(ClientLogin::IsGuestAccount);
    const std::optional<SDKLoginInfo>& login = Service<HeldSDKLogin>().sdkLoginInfo;
    // False without a held login, so it does not tell a full account from nobody being signed in.
    return IsSDKLogin() && login && login->isGuest;
}

const std::string& ClientLogin::DeviceID() {
    PATCHABLE_STATIC(ClientLogin::DeviceID);
    return Service<HeldSDKLogin>().deviceId;
}

void ClientLogin::set_DeviceID(const std::string& value) {
    PATCHABLE_STATIC(ClientLogin::set_DeviceID, value);
    Service<HeldSDKLogin>().deviceId = value;
}

// ---- Lines

int32_t ClientLogin::CurrentLine() const {
    SCRIPT_CALLABLE(ClientLogin::CurrentLine);
    return m_currentLine;
}

void ClientLogin::set_CurrentLine(int32_t line) {
    PATCHABLE(ClientLogin::set_CurrentLine, line);
    m_currentLine = line;
}

const std::vector<CGameServerInfo>& ClientLogin::ServerLines() const {
    SCRIPT_CALLABLE(ClientLogin::ServerLines);
    return m_serverLines;
}

void ClientLogin::GetServerLinesInfo() {
    PATCHABLE(ClientLogin::GetServerLinesInfo);
    Net().SendMsgGetGameServersInfo(Bind(this, &ClientLogin::OnGetGameServersInfo));
}

void ClientLogin::OnGetGameServersInfo(const GameMsg_Account_S2C_GetGameServersInfoRes& msg) {
    PATCHABLE(ClientLogin::OnGetGameServersInfo, msg);
    // The line and the sorted list are both in place before the event, since its listeners get no
    // data with it and have to read them here.
    set_CurrentLine(msg.m_currentLine);
    m_serverLines = msg.m_listLines;
    // The list is kept in ascending order of line, whatever order the server sends; lines with
    // equal numbers stay as they came.
    std::ranges::stable_sort(m_serverLines, {}, &CGameServerInfo::m_nLine);
    Events().FireNow(this, GetServerLinesInfoResEventArgs::Create());
}

void ClientLogin::SendMsgSwitchLine(int32_t line) {
    PATCHABLE(ClientLogin::SendMsgSwitchLine, line);
    // Choosing the line that the player is on sends nothing, so neither a message nor a
    // `LineSwitch` follows.
    if (line == CurrentLine()) return;
    Net().SwitchLine(Masked, line, Bind(this, &ClientLogin::OnSwitchLineRes));
}

void ClientLogin::OnSwitchLineRes(const GameMsg_S2C_SwitchLineRes& msg) {
    PATCHABLE(ClientLogin::OnSwitchLineRes, msg);
    // Taken from the answer even when the switch is refused, so it holds the line that the server
    // names and not the one asked for. It must precede `ReplaceClientSystems`, which copies it to
    // the successor.
    set_CurrentLine(msg.m_nLine);
    if (msg.m_nResult != SwitchLineResult::Switched) {
        // Only a refusal cancels the trace; after a successful switch it is left alone.
        AppInterface::SceneModule->CancelTraceRoom();
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize(RefusalText(msg.m_nResult)));
    }
    // The systems are replaced before the hook fires, so those who answer `LineSwitch` find the
    // new ones. From here on this object is no longer the one that `Clients()` gives, so its
    // members should not be used below.
    ReplaceClientSystems();
    LifecycleHook::Fire(Lifecycle::LineSwitch);
    UIMessageMgr::ShowMessageTips(Localize("切线成功"));
}

void ClientLogin::ReplaceClientSystems() {
    PATCHABLE(ClientLogin::ReplaceClientSystems);
    // Only the four fields copied below carry over. The server lines, the flags and the cached
    // accounts start afresh, and the accounts are read from storage again when asked for. A new
    // field that must outlast a line switch has to be copied here too.
    Clients().ClearAllData();
    Clients().Init();
    // No login follows a line switch, yet the photo server and a later reconnect need these, and everybody the line
    // that the switch has landed on.
    ClientLogin& successor = Clients().CLogin();
    successor.account = account;
    successor.password = password;
    successor.m_webSession = m_webSession;
    successor.m_currentLine = m_currentLine;
}

}  // namespace Modules::Client
