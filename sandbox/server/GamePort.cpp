#include "sandbox/server/GamePort.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/Log.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"
#include "sandbox/server/ClientSocket.h"
#include "sandbox/server/LoopbackListener.h"

namespace Sandbox {

using asio::ip::tcp;

/// A minute to log in and ten seconds to finish a frame once it has begun, which holds at most one frame unread; and a
/// client that falls some hundred full frames behind in reading its replies, where a login's pushes are tens of
/// kilobytes, is dropped.
constexpr ConnectionPolicy kPolicy{.loginPatience = 60,
                                   .requestPatience = 10,
                                   .mostUnreadBeforeLogin = kMaxFrameSize,
                                   .mostUnread = kMaxFrameSize,
                                   .mostUnwritten = 8 * 1024 * 1024};

struct GamePort::Listener : LoopbackListener {
    explicit Listener(int wanted) : LoopbackListener(wanted, "game") {}
};

class GamePort::Connection final : public Engine::Object,
                                   public std::enable_shared_from_this<Connection>,
                                   MsgMap::Receiver {
public:
    Connection(GamePort& port, tcp::socket socket)
        : m_port(port), m_out(std::make_shared<ClientSocket>(std::move(socket), kPolicy, port.m_game.Now())) {}

    const Traffic& GetTraffic() const { return m_traffic; }

    void Start() {
        m_session = m_port.m_game.OpenSession();
        m_session->onSend.Add(Engine::Bind(this, &Connection::Send));
        m_session->onClose.Add(Engine::Bind(this, &Connection::HangUp));
        m_port.m_game.onDurable.Add(Engine::Bind(this, &Connection::SendDurable));
        Receive();
    }

    void SendRaw(Platform::ByteView bytes) {
        if (m_traffic.closing) return;
        if (!m_out->Write(bytes)) return FallBehind();
        m_traffic.sent += bytes.size();
    }

    void CloseSession() {
        if (m_session) m_session->Close();
    }

    void ReleaseHeld() {
        SendRaw(m_held);
        m_held.clear();
    }

    /// Closes the connection once it has let a time of the policy pass. A login ends aside, after the read of its
    /// request, and a client then sends nothing until it has something to ask, as while its player makes a role.
    void KeepToPolicy() {
        ConnectionWatch& watch = m_out->Watch();
        if (m_session && m_session->account) watch.LoggedIn();
        KeepToPolicy(watch.Breach(m_port.m_game.Now()));
    }

private:
    /// At once, as its descriptor and what it holds unread are what a client that breaks the policy holds on to.
    void KeepToPolicy(std::string_view breach) {
        if (breach.empty() || m_dropped) return;
        m_dropped = true;
        Engine::Log::Warning("Sandbox, a client that {} is dropped", breach);
        CloseSession();
        m_out->Close();
    }

    /// What a handler answers waits for the store to have made the step's changes durable.
    void Send(const GameMsgBase& message) {
        m_frame.Clear();
        if (!message.encodeMessage(m_frame)) Engine::Fail("message {} is larger than a frame", message.MsgId());
        if (m_traffic.closing) return;
        if (m_out->Waiting() + m_undurable.size() + m_frame.Data().size() > kPolicy.mostUnwritten) return FallBehind();
        m_undurable.insert(m_undurable.end(), m_frame.Data().begin(), m_frame.Data().end());
    }

    void SendDurable() {
        if (!m_undurable.empty()) {
            const Platform::Bytes bytes = std::exchange(m_undurable, {});
            if (m_port.m_holdsReplies) {
                Hold(bytes);
            } else {
                SendRaw(bytes);
            }
        }
        if (!m_hangsUp || m_traffic.closing) return;
        m_held.clear();
        m_traffic.closing = true;
        m_out->EndAfterWritten();
    }

    void Hold(Platform::ByteView bytes) {
        if (m_traffic.closing) return;
        if (m_held.size() + bytes.size() > kPolicy.mostUnwritten) return FallBehind();
        m_held.insert(m_held.end(), bytes.begin(), bytes.end());
    }

    /// Once the last answers are durable and have gone out.
    void HangUp() {
        m_held.clear();
        m_hangsUp = true;
    }

    /// What it has not read is lost with the connection, as it would be with a server that gave up on it. The session
    /// closes as the socket's read ends, once the handler that sent this has returned, since it may be telling the
    /// session's neighbours.
    void FallBehind() {
        if (m_traffic.closing) return;
        Engine::Log::Warning("Sandbox, a client that read too little of its replies is dropped");
        m_traffic.closing = true;
        m_held = {};
        m_undurable = {};
        m_out->Close();
    }

    void Receive() {
        m_out->Socket().async_read_some(
            asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return self->End();
                self->m_traffic.received += size;
                self->m_port.m_game.GetMsgMap().Feed(std::span(self->m_chunk).first(size), self->m_stream, *self);
                ConnectionWatch& watch = self->m_out->Watch();
                if (self->m_session && self->m_session->account) watch.LoggedIn();
                self->KeepToPolicy(watch.Read(self->m_port.m_game.Now(), self->m_stream.Remaining()));
                self->Receive();
            });
    }

    void End() {
        CloseSession();
        std::erase(m_port.m_connections, shared_from_this());
    }

    void OnMessage(MessagePtr message) override {
        m_out->Watch().RequestEnded();
        const std::shared_ptr<const GameMsgBase> request = std::move(message);
        if (m_port.onRequest) m_port.onRequest(request);
        if (m_session) m_session->Request(request);
    }

    void OnUnknownFrame(uint16_t msgId, int) override { Complain(fmt::format("no handler for request {}", msgId)); }

    void OnMalformedFrame(uint16_t msgId, int size) override {
        Complain(fmt::format("a frame of {} bytes that is no request {}", size, msgId));
    }

    void Complain(std::string_view line) {
        m_out->Watch().RequestEnded();
        if (m_session) m_session->Complain(line);
    }

    GamePort& m_port;
    std::shared_ptr<ClientSocket> m_out;
    Engine::Handle<Session> m_session;
    Traffic m_traffic;
    std::array<uint8_t, 4096> m_chunk{};
    ReadBuffer m_stream{kMaxFrameSize};
    WriteBuffer m_frame{kMaxFrameSize};
    Platform::Bytes m_undurable;
    Platform::Bytes m_held;
    bool m_hangsUp = false;
    bool m_dropped = false;
};

GamePort::GamePort(Game& game, int wantedPort) : m_game(game), m_listener(std::make_unique<Listener>(wantedPort)) {
    Accept();
}

GamePort::~GamePort() {
    Engine::Guarded("Sandbox store", [this] { DropConnections(); });
}

int GamePort::Port() const {
    return m_listener->acceptor.local_endpoint().port();
}

void GamePort::Poll(std::chrono::milliseconds patience) {
    if (patience.count() > 0) m_listener->context.run_one_for(patience);
    m_listener->context.poll();
    // Their reads end as the sockets close, and take them off the list in a later poll.
    for (const auto& connection : m_connections) connection->KeepToPolicy();
    m_game.MakeDurable();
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
    m_game.MakeDurable();
}

void GamePort::HoldReplies() {
    m_holdsReplies = true;
}

void GamePort::ReleaseReplies() {
    m_holdsReplies = false;
    for (const auto& connection : m_connections) connection->ReleaseHeld();
}

void GamePort::Accept() {
    m_listener->AcceptEach([this](tcp::socket socket) {
        m_connections.emplace_back(std::make_shared<Connection>(*this, std::move(socket)))->Start();
    });
}

}  // namespace Sandbox
