/// Connects to a game server, and turns the outcome and any later loss into what the player sees.
#pragma once

#include <string>

#include "core/module/IClientSystem.h"

namespace Modules::Network {
struct GameMsg_Connect;
struct GameMsg_Disconnect;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientConnent final : public IClientSystem {
    REFLECTED(ClientConnent, IClientSystem)

    enum class ConnectType : int32_t { None, ConnectSucc, ConnectFail };

    /// A line switch replaces this system and keeps the connection, so the new one takes up where the old one was.
    void Init() override;

    bool IsConnented() const;
    /// The outcome of the last attempt: `None` while it is under way, `ConnectFail` also after a loss.
    ConnectType NowConnectType() const;
    void set_NowConnectType(ConnectType type);

    /// Ends in a `ConnectServerResEventArgs`: at once when that server is the one already connected.
    void ConnectServer(const std::string& host, int port);
    /// Closes a live connection as if it had been lost.
    void DisConnent();

    /// Closes the connection and tells the player, who may then reconnect if they were logged in.
    void ShowDisconnectMsgBox();

private:
    void MsgCallbackConnect(const Network::GameMsg_Connect& msg);
    void MsgCallbackDisconnect(const Network::GameMsg_Disconnect& msg);
    void OnMsgBoxOKByRestartGame();

    ConnectType m_nowConnectType = ConnectType::None;
    std::string connectHost;
    int32_t connectPort = 0;
    FIELDS(m_nowConnectType, connectHost, connectPort)
};

}  // namespace Modules::Client
