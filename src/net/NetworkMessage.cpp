/*
 * Forwards each call to the `NetworkManager` singleton and keeps no state of its own here.
 */
#include "net/NetworkMessage.h"

#include "net/ConnectionMessages.h"
#include "net/NetworkManager.h"

namespace Modules::Network {

void NetworkMessage::Init() {
    NetworkManager::Instance().Init();
}

void NetworkMessage::Update() {
    NetworkManager::Instance().Update();
}

void NetworkMessage::Clear() {
    NetworkManager::Instance().Clear();
}

void NetworkMessage::Connect(const std::string& server, int port, MsgCallbackConnect connectAction,
                             MsgCallbackDisconnect disconnectAction) {
    // The handlers are stored before the attempt starts, so its outcome finds them in place. They
    // go into the processors' slots, so `Init` must have run; without the layer neither they nor
    // the attempt take effect.
    Push<GameMsg_Connect>()(std::move(connectAction));
    Push<GameMsg_Disconnect>()(std::move(disconnectAction));
    if (TCPConnect* connection = NetworkManager::Instance().Connection()) connection->Connect(server, port);
}

void NetworkMessage::DisConnect() {
    if (TCPConnect* connection = NetworkManager::Instance().Connection()) connection->Disconnect();
}

bool NetworkMessage::IsConnected() const {
    const TCPConnect* connection = NetworkManager::Instance().Connection();
    return connection && connection->IsConnected();
}

}  // namespace Modules::Network
