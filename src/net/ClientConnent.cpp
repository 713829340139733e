/*
 * Drives one connection attempt at a time and records how it ended. ConnectServer raises the wait
 * mask and hands two callbacks to the network layer; the connect callback lowers the mask, stores
 * the outcome and fires the result event. A loss arrives through the disconnect callback, which
 * either reports a finished logout or prompts the player, whose confirmation leads to a reconnect
 * or a full restart.
 */
#include "net/ClientConnent.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/GameRestart.h"
#include "core/module/Lifecycle.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "net/ConnectionEvents.h"
#include "net/ConnectionMessages.h"
#include "net/ConnectionPrompts.h"
#include "net/NetworkManager.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientConnent, CConnent, 6);

namespace {

/// Seconds offline after which the game starts over rather than reconnect.
constexpr double kLongestAbsence = 3000;

// Fetched anew at each use, so prompts that the login installs later take effect at once.
const Network::ConnectionPrompts& Prompts() {
    return Network::ConnectionPrompts::Current();
}

}  // namespace

void ClientConnent::Init() {
    PATCHABLE(ClientConnent::Init);
    const TCPConnect* connection = NetworkManager::Instance().Connection();
    // Without a known endpoint there is nothing to take over, and the fields keep their defaults.
    if (!connection || connection->GetEndPoint().host.empty()) return;
    connectHost = connection->GetEndPoint().host;
    connectPort = connection->GetEndPoint().port;
    // An attempt still under way leaves the type at `None`; its callback looks up the current
    // system and so reports here.
    if (connection->IsConnecting()) return;
    set_NowConnectType(connection->IsConnected() ? ConnectType::ConnectSucc : ConnectType::ConnectFail);
}

bool ClientConnent::IsConnented() const {
    PATCHABLE(ClientConnent::IsConnented);
    return Net().IsConnected();
}

ClientConnent::ConnectType ClientConnent::NowConnectType() const {
    SCRIPT_CALLABLE(ClientConnent::NowConnectType);
    return m_nowConnectType;
}

void ClientConnent::set_NowConnectType(ConnectType type) {
    PATCHABLE(ClientConnent::set_NowConnectType, type);
    m_nowConnectType = type;
}

void ClientConnent::ConnectServer(const std::string& host, int port) {
    PATCHABLE(ClientConnent::ConnectServer, host, port);
    if (IsConnented()) {
        // This returns before the wait mask is raised, since no connect callback would follow to
        // lower it.
        if (host == connectHost && port == connectPort)
            return Events().FireNow(this, ConnectServerResEventArgs::Create(true));
        NetworkManager::Instance().CloseSocket();
    }
    // Clears the outcome of the previous attempt, so that a stale `ConnectSucc` is not read while
    // this one runs.
    set_NowConnectType(ConnectType::None);
    Prompts().showMsgWait(true, false);
    connectHost = host;
    connectPort = port;
    // The connection outlives this system, so its reports go to whichever is current.
    Net().Connect(
        host, port, [](const GameMsg_Connect& msg) { Clients().CConnent().MsgCallbackConnect(msg); },
        [](const GameMsg_Disconnect& msg) { Clients().CConnent().MsgCallbackDisconnect(msg); });
}

void ClientConnent::DisConnent() {
    PATCHABLE(ClientConnent::DisConnent);
    if (IsConnented()) Net().DisConnect();
}

void ClientConnent::MsgCallbackConnect(const GameMsg_Connect& msg) {
    PATCHABLE(ClientConnent::MsgCallbackConnect, msg);
    Log::Info("Server Connent Succeed: {}", msg.m_bSucceed ? "True" : "False");
    // Takes back the one raise made in ConnectServer. The count is not cleared, so waits raised by
    // others stay up.
    Prompts().showMsgWait(false, false);
    if (!msg.m_bSucceed) Prompts().showMessageBox(Localize("服务器无法连接,请稍后再试"));
    // Set before the event is fired, so that its listeners already read the new outcome from
    // NowConnectType.
    set_NowConnectType(msg.m_bSucceed ? ConnectType::ConnectSucc : ConnectType::ConnectFail);
    Events().FireNow(this, ConnectServerResEventArgs::Create(msg.m_bSucceed));
}

void ClientConnent::MsgCallbackDisconnect(const GameMsg_Disconnect& msg) {
    PATCHABLE(ClientConnent::MsgCallbackDisconnect, msg);
    Log::Info("Server OnDisconnect!! ");
    set_NowConnectType(ConnectType::ConnectFail);
    // Fires ahead of the branch, so its hooks run after a logout as well as after an accidental
    // loss.
    LifecycleHook::Fire(Lifecycle::ConnectionLost);
    if (Prompts().isSendLogout()) {
        Events().FireNow(this, ServerDisconnecrResEventArgs::Create());
    } else {
        ShowDisconnectMsgBox();
    }
}

void ClientConnent::ShowDisconnectMsgBox() {
    PATCHABLE(ClientConnent::ShowDisconnectMsgBox);
    NetworkManager::Instance().CloseSocket();
    if (Prompts().isLogined()) {
        // The player may answer much later, so the handler captures nothing and looks up the
        // system that is current by then.
        Prompts().showSystemMessageBox(Localize("服务器开了个小差，重新连接"),
                                       [] { Clients().CConnent().OnMsgBoxOKByRestartGame(); });
        return;
    }
    Prompts().showMessageTips(Localize("服务器无法连接,请稍后再试"));
    // With no login window open there is no screen from which to try again, so the game starts
    // over.
    if (!Prompts().isLoginWindowOpen()) return GameRestart::Restart();
    // It went up if the login had been accepted, and no role will come to take it down.
    Prompts().hideLoadingWnd();
    // Nothing asked on the connection that has gone will be answered, so the player is not kept waiting for it.
    Prompts().showMsgWait(false, true);
}

void ClientConnent::OnMsgBoxOKByRestartGame() {
    PATCHABLE(ClientConnent::OnMsgBoxOKByRestartGame);
    const double absence = Time::RealNow() - NetworkManager::Instance().GetDisconnectTime();
    // Exactly 3000 seconds still reconnects, while 3001 restarts, unless the login window is open,
    // in which case any absence leads to a reconnect.
    if (absence > kLongestAbsence && !Prompts().isLoginWindowOpen()) return GameRestart::Restart();
    Events().FireNow(this, CleanMarqueeEventArgs::Create());
    GameRestart::Reconnect();
}

}  // namespace Modules::Client
