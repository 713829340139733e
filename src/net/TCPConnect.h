/// The one connection to the game server: a socket, the outgoing queue and the two buffers.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "net/GameMsgBase.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"
#include "platform/TcpSocket.h"

namespace Modules::Network {

class MessageQueue;
class MsgMap;

/// The public operations belong to the frame thread. The socket thread touches only the atomics, the read buffer and
/// the queue of received messages; the frame thread touches the read buffer only while there is no socket.
class TCPConnect final : private Platform::TcpSocket::Listener {
public:
    static constexpr int s_nReadBufferSize = 65536;
    static constexpr int s_nWriteBufferSize = 65536;

    struct EndPoint {
        std::string host;
        int port = 0;
    };

    /// Bytes handed to the current socket, and bytes from it that have been decoded.
    struct Traffic {
        uint64_t sent = 0;
        uint64_t received = 0;
    };

    TCPConnect(const MsgMap& msgMap, MessageQueue& received) : m_msgMap(msgMap), m_received(received) {}

    bool IsConnected() const { return m_state == State::Connected; }
    bool IsConnecting() const { return m_state == State::Connecting; }
    bool IsSending() const { return m_bSending; }
    const EndPoint& GetEndPoint() const { return m_IpEndPoint; }
    Traffic GetTraffic() const { return {m_sentBytes, m_receivedBytes}; }
    /// The engine's real time, in seconds, when a live connection last ended; 0 until one has.
    double GetDisconnectTime() const { return disconnectTimes; }

    /// Ends in one `GameMsg_Connect`. Ignored while another attempt is under way.
    void Connect(const std::string& server, int port);
    /// Dropped unless connected.
    void SendMessage(MessagePtr Msg);
    /// Sends what fits of the queue in one piece, unless the last piece is still on its way.
    void TrySendMsg();
    /// Closes a live connection and posts `GameMsg_Disconnect`.
    void Disconnect();
    /// Closes without posting anything.
    void CloseSocket() { ReinitSocket(); }

private:
    enum class State { Idle, Connecting, Connected, Lost };

    void ReConnect();
    /// Returns the state that the socket was in when it fell silent.
    State ReinitSocket();
    void EncodeQueue();
    void PostDisconnectMsg();

    void OnConnected() override;
    void OnConnectFailed(const std::string& error) override;
    void OnReceived(Platform::ByteView bytes) override;
    void OnSent() override { m_bSending = false; }
    void OnLost(const std::string& error) override;

    const MsgMap& m_msgMap;
    MessageQueue& m_received;
    EndPoint m_IpEndPoint;
    /// In the order sent. A list that keeps its memory, since it empties at every send.
    std::vector<MessagePtr> m_WriteMsgQueue;
    ReadBuffer m_Readbuffer{s_nReadBufferSize};
    WriteBuffer m_Writebuffer{s_nWriteBufferSize};
    std::atomic<State> m_state = State::Idle;
    std::atomic<bool> m_bSending = false;
    std::atomic<uint64_t> m_receivedBytes = 0;
    uint64_t m_sentBytes = 0;
    double disconnectTimes = 0;
    /// Last, so that it falls silent before the rest is destroyed.
    std::optional<Platform::TcpSocket> m_CliSocket;
};

}  // namespace Modules::Network
