/*
 * Carries messages between the frame thread and the socket. Outgoing ones wait in a list until
 * `TrySendMsg` encodes them into one piece; incoming bytes are decoded on the socket thread into
 * the received queue. The callbacks report through the atomic state and posted messages, and leave
 * the cleanup of a lost socket to the frame thread.
 */
#include "net/TCPConnect.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "net/ConnectionMessages.h"
#include "net/MessageQueue.h"

namespace Modules::Network {

namespace Log = Engine::Log;

void TCPConnect::Connect(const std::string& server, int port) {
    if (IsConnecting()) return;
    m_IpEndPoint = {server, port};
    ReConnect();
}

void TCPConnect::ReConnect() {
    ReinitSocket();
    // Set between the two sockets: the old one can no longer change it, and the new one may report
    // as soon as it is built.
    m_state = State::Connecting;
    Platform::TcpSocket::Listener& listener = *this;
    m_CliSocket.emplace(m_IpEndPoint.host, m_IpEndPoint.port, listener);
}

void TCPConnect::SendMessage(MessagePtr Msg) {
    if (IsConnected()) m_WriteMsgQueue.push_back(std::move(Msg));
}

void TCPConnect::TrySendMsg() {
    if (m_state == State::Lost) ReinitSocket();
    if (m_bSending || m_WriteMsgQueue.empty()) return;

    EncodeQueue();
    if (m_Writebuffer.Data().empty()) return;
    // Raised before `Send`, because `OnSent` may come from the socket thread before `Send` returns
    // and would then be overwritten.
    m_bSending = true;
    m_sentBytes += m_Writebuffer.Data().size();
    m_CliSocket->Send(m_Writebuffer.Data());
    m_Writebuffer.Clear();
}

void TCPConnect::EncodeQueue() {
    auto next = m_WriteMsgQueue.begin();
    for (; next != m_WriteMsgQueue.end(); ++next) {
        const GameMsgBase& message = **next;
        if (message.encodeMessage(m_Writebuffer)) continue;
        // It goes first into the next, empty buffer.
        if (!m_Writebuffer.Data().empty()) break;
        Log::Error("TCPConnect TrySendMsg, message larger than a frame dropped, id : {}", message.MsgId());
        m_Writebuffer.Clear();
    }
    // Erases what was encoded or dropped. If the third of three messages does not fit, two go and
    // the third stays at the front.
    m_WriteMsgQueue.erase(m_WriteMsgQueue.begin(), next);
}

void TCPConnect::Disconnect() {
    // The socket thread may report a loss up to the last moment, and one report is enough.
    if (IsConnected() && ReinitSocket() == State::Connected) PostDisconnectMsg();
}

TCPConnect::State TCPConnect::ReinitSocket() {
    m_CliSocket.reset();
    // Read only once the socket is gone, so a loss reported at the last moment is still seen.
    const State last = m_state.exchange(State::Idle);
    // A failed or abandoned attempt leaves the time unchanged.
    if (last == State::Connected || last == State::Lost) disconnectTimes = Engine::Time::RealNow();
    m_bSending = false;
    m_sentBytes = 0;
    m_receivedBytes = 0;
    m_WriteMsgQueue.clear();
    m_Readbuffer.Clear();
    m_Writebuffer.Clear();
    return last;
}

void TCPConnect::PostDisconnectMsg() {
    Log::Info("PostDisconnectMsg");
    m_received.Push(std::make_unique<GameMsg_Disconnect>());
}

void TCPConnect::OnConnected() {
    // The state changes before the message is posted; otherwise a handler that sends at once could
    // have its message dropped by `SendMessage`.
    m_state = State::Connected;
    m_received.Push(std::make_unique<GameMsg_Connect>(GameMsg_Connect::Of(true, 0)));
}

void TCPConnect::OnConnectFailed(const std::string& error) {
    Log::Warning("TCPConnect Connect, failed : {}", error);
    // Idle comes first, so a handler that retries is not refused as still connecting.
    m_state = State::Idle;
    m_received.Push(std::make_unique<GameMsg_Connect>());
}

void TCPConnect::OnReceived(Platform::ByteView bytes) {
    m_msgMap.Feed(bytes, m_Readbuffer, m_received);
    m_receivedBytes += bytes.size();
}

void TCPConnect::OnLost(const std::string& error) {
    if (!error.empty()) Log::Error("ReceiveCallback failed. exception = {0}", error);
    m_state = State::Lost;
    PostDisconnectMsg();
}

}  // namespace Modules::Network
