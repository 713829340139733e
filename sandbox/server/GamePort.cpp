#include "sandbox/server/GamePort.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "engine/base/Log.h"
#include "sandbox/server/LoopbackListener.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"

namespace Sandbox {

using asio::ip::tcp;

struct GamePort::Listener : LoopbackListener {
    explicit Listener(int wanted) : LoopbackListener(wanted, "game") {}
};

class GamePort::Connection final : public Engine::Object,
                                   public std::enable_shared_from_this<Connection>,
                                   MsgMap::Receiver {
public:
    Connection(GamePort& port, tcp::socket socket) : m_port(port), m_socket(std::move(socket)) {}

    const Traffic& GetTraffic() const { return m_traffic; }

    void Start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_session = m_port.m_game.OpenSession();
        m_session->onSend.Add(Engine::Bind(this, &Connection::Send));
        m_session->onClose.Add(Engine::Bind(this, &Connection::HangUp));
        Receive();
    }

    void SendRaw(Platform::ByteView bytes) {
        if (m_traffic.closing) return;
        m_traffic.sent += bytes.size();
        m_queued.insert(m_queued.end(), bytes.begin(), bytes.end());
        Flush();
    }

    void CloseSession() {
        if (m_session) m_session->Close();
    }

    void ReleaseHeld() {
        SendRaw(m_held);
        m_held.clear();
    }

private:
    void Send(const GameMsgBase& message) {
        m_frame.Clear();
        if (!message.encodeMessage(m_frame)) Engine::Fail("message {} is larger than a frame", message.MsgId());
        if (m_port.m_holdsReplies) return Hold(m_frame.Data());
        SendRaw(m_frame.Data());
    }

    void Hold(Platform::ByteView bytes) {
        if (m_traffic.closing) return;
        m_held.insert(m_held.end(), bytes.begin(), bytes.end());
    }

    void HangUp() {
        m_held.clear();
        m_traffic.closing = true;
        Flush();
    }

    void Flush() {
        if (!m_sending.empty()) return;
        if (m_queued.empty()) {
            // Only this direction: closing with requests unread would reset the connection and lose the last replies.
            asio::error_code ignored;
            if (m_traffic.closing) m_socket.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        m_sending.swap(m_queued);
        asio::async_write(m_socket, asio::buffer(m_sending),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              self->m_sending.clear();
                              if (!error) self->Flush();
                          });
    }

    void Receive() {
        m_socket.async_read_some(
            asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return self->End();
                self->m_traffic.received += size;
                self->m_port.m_game.GetMsgMap().Feed(std::span(self->m_chunk).first(size), self->m_stream, *self);
                self->Receive();
            });
    }

    void End() {
        CloseSession();
        std::erase(m_port.m_connections, shared_from_this());
    }

    void OnMessage(MessagePtr message) override {
        const std::shared_ptr<const GameMsgBase> request = std::move(message);
        if (m_port.onRequest) m_port.onRequest(request);
        if (m_session) m_session->Request(*request);
    }

    void OnUnknownFrame(uint16_t msgId, int) override {
        Engine::Log::Error("Sandbox, no handler for request {}", msgId);
    }

    GamePort& m_port;
    tcp::socket m_socket;
    Engine::Handle<Session> m_session;
    Traffic m_traffic;
    std::array<uint8_t, 4096> m_chunk{};
    ReadBuffer m_stream{kMaxFrameSize};
    WriteBuffer m_frame{kMaxFrameSize};
    Platform::Bytes m_queued;
    Platform::Bytes m_sending;
    Platform::Bytes m_held;
};

GamePort::GamePort(Game& game, int wantedPort) : m_game(game), m_listener(std::make_unique<Listener>(wantedPort)) {
    Accept();
}

GamePort::~GamePort() {
    DropConnections();
}

int GamePort::Port() const {
    return m_listener->acceptor.local_endpoint().port();
}

void GamePort::Poll(std::chrono::milliseconds patience) {
    if (patience.count() > 0) m_listener->context.run_one_for(patience);
    m_listener->context.poll();
}

GamePort::Traffic GamePort::TotalTraffic() const {
    Traffic total;
    for (const auto& connection : m_connections) {
        const Traffic traffic = connection->GetTraffic();
        total.sent += traffic.sent;
        total.received += traffic.received;
        total.closing |= traffic.closing;
    }
    return total;
}

void GamePort::SendRaw(Platform::ByteView bytes) {
    for (const auto& connection : m_connections) connection->SendRaw(bytes);
}

void GamePort::DropConnections() {
    for (const auto& connection : m_connections) connection->CloseSession();
}

void GamePort::HoldReplies() {
    m_holdsReplies = true;
}

void GamePort::ReleaseReplies() {
    m_holdsReplies = false;
    for (const auto& connection : m_connections) connection->ReleaseHeld();
}

void GamePort::Accept() {
    m_listener->acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (!error) m_connections.emplace_back(std::make_shared<Connection>(*this, std::move(socket)))->Start();
        Accept();
    });
}

}  // namespace Sandbox
