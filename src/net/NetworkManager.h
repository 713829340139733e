/// Holds the network layer: the message map, the processors, the connection and the queue of received messages.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "net/Awaited.h"
#include "net/MessageQueue.h"
#include "net/MsgProcesser.h"
#include "net/TCPConnect.h"

namespace Modules::Network {

class NetworkManager : public Common::Singleton<NetworkManager> {
public:
    NetworkManager();

    /// Builds the layer anew: unconnected, and with every slot empty.
    void Init();
    void Clear();
    /// Dispatches what has been received, then sends what has been queued.
    void Update();
    /// Also drops what has been received and not yet dispatched.
    void CloseSocket();
    /// The engine's real time, in seconds, when a live connection last ended; 0 until one has.
    double GetDisconnectTime() const { return net ? net->GetDisconnectTime() : 0; }

    /// Nothing between `Clear` and `Init`.
    TCPConnect* Connection() const { return net.get(); }
    /// Nothing for an id in a block that no processor claims.
    IMsgProcesser* FindProcesser(uint16_t msgId) const;
    /// The requests that wait for their answers. They end with the connection, and with the layer.
    Awaited& Requests() { return awaited; }

private:
    void ProcessMsg();
    void Dispatch(const GameMsgBase& message);

    Awaited awaited;
    MessageQueue msgQueue;
    std::unique_ptr<MsgMap> msgMap;
    std::vector<std::unique_ptr<IMsgProcesser>> msgProcessers;
    /// Last, because its socket uses the queue and the map.
    std::unique_ptr<TCPConnect> net;
};

}  // namespace Modules::Network
