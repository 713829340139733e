#include "sandbox/messaging/MessagingPort.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "sandbox/server/ClientSocket.h"
#include "sandbox/server/LoopbackListener.h"

namespace Sandbox {

using asio::ip::tcp;

/// A client that falls this far behind in reading is dropped: a few of the largest frames, each a minute of voice or
/// more.
constexpr size_t kMostWaiting = 4 * Platform::ServiceFraming::kMaxFrameSize;
/// Seconds of the server's clock that a connection has to log in, as the game port gives its own.
constexpr double kLoginPatience = 60;

struct MessagingPort::Listener : LoopbackListener {
    explicit Listener(int wanted) : LoopbackListener(wanted, "messaging") {}
};

class MessagingPort::Connection final : public MessagingClient, public std::enable_shared_from_this<Connection> {
public:
    Connection(MessagingPort& port, tcp::socket socket)
        : m_port(port),
          m_out(std::make_shared<ClientSocket>(std::move(socket), kMostWaiting)),
          m_opened(port.m_now()) {}

    /// Voice chat has no login of its own: a join names the game's proof, and a connection joins when its player
    /// enters a party room.
    void CloseUnlessLoggedIn(double now) {
        if (m_closing || now - m_opened < kLoginPatience || m_isVoice.value_or(false)) return;
        if (m_port.m_messaging->IsLoggedIn(*this)) return;
        m_closing = true;
        Close();
    }

    Platform::ServiceLink::Traffic Traffic() const { return {m_sent, m_received, m_out->IsWriting()}; }

    void Start() { Receive(); }

    void Send(const Platform::ServiceFrame& frame) override {
        if (m_closing) return;
        const Platform::Bytes bytes = Platform::ServiceFraming::Encode(frame);
        if (!m_out->Write(bytes)) return FallBehind();
        m_sent += bytes.size();
    }

    void HangUp() override {
        m_closing = true;
        m_out->EndAfterWritten();
    }

    void Close() { m_out->Close(); }

private:
    /// The services hear of it as the socket's read ends, once the one that sent this has returned, since it may be
    /// telling the rest of a channel.
    void FallBehind() {
        if (m_closing) return;
        Engine::Log::Warning("Sandbox messaging, a client that read too little is dropped");
        m_closing = true;
        Close();
    }

    void Receive() {
        m_out->Socket().async_read_some(
            asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return self->End();
                self->m_received += size;
                try {
                    self->m_reader.Feed(std::span(self->m_chunk).first(size),
                                        [&](Platform::ServiceFrame frame) { self->Handle(frame); });
                } catch (const std::exception& fault) {
                    Engine::Log::Warning("Sandbox messaging, a client sent what is no frame: {}", fault.what());
                    return self->End();
                }
                self->Receive();
            });
    }

    /// A connection serves voice chat when its first request is of voice chat, and the messaging service otherwise.
    void Handle(const Platform::ServiceFrame& frame) {
        if (m_closing) return;
        if (!m_isVoice.has_value()) m_isVoice = Engine::FieldOr(frame.head, "op", "").starts_with("vc.");
        if (*m_isVoice) return m_port.m_voice->OnFrame(*this, frame);
        m_port.m_messaging->OnFrame(*this, frame);
    }

    void End() {
        if (m_isVoice.value_or(false)) {
            m_port.m_voice->OnClosed(*this);
        } else {
            m_port.m_messaging->OnClosed(*this);
        }
        Close();
        std::erase(m_port.m_connections, shared_from_this());
    }

    MessagingPort& m_port;
    std::shared_ptr<ClientSocket> m_out;
    std::array<uint8_t, 16 * 1024> m_chunk{};
    Platform::ServiceFraming::Reader m_reader;
    double m_opened = 0;
    uint64_t m_sent = 0;
    uint64_t m_received = 0;
    bool m_closing = false;
    std::optional<bool> m_isVoice;
};

MessagingPort::MessagingPort(MessagingCredentials credentials, const MessagingMembership& membership,
                             std::function<double()> now, Platform::Path folder, int wantedPort)
    : m_now(now),
      m_listener(std::make_unique<Listener>(wantedPort)),
      m_messaging(std::make_unique<MessagingService>(credentials, membership, std::move(now), std::move(folder))),
      m_voice(std::make_unique<VoiceRelay>(credentials, membership)) {
    Accept();
}

MessagingPort::~MessagingPort() {
    for (const auto& connection : m_connections) connection->Close();
    m_listener->context.poll();
    m_connections.clear();
}

int MessagingPort::Port() const {
    return m_listener->acceptor.local_endpoint().port();
}

void MessagingPort::Poll() {
    m_listener->context.poll();
    CloseThoseThatNeverLoggedIn();
    m_messaging->FollowTheGame();
}

void MessagingPort::CloseThoseThatNeverLoggedIn() {
    const double now = m_now();
    // Their reads end as the sockets close, and take them off the list in a later poll.
    for (const auto& connection : m_connections) connection->CloseUnlessLoggedIn(now);
}

Platform::ServiceLink::Traffic MessagingPort::TotalTraffic() const {
    Platform::ServiceLink::Traffic total;
    for (const auto& connection : m_connections) {
        const auto traffic = connection->Traffic();
        total.sent += traffic.sent;
        total.received += traffic.received;
        total.isBusy |= traffic.isBusy;
    }
    return total;
}

void MessagingPort::Accept() {
    m_listener->AcceptEach([this](tcp::socket socket) {
        m_connections.emplace_back(std::make_shared<Connection>(*this, std::move(socket)))->Start();
    });
}

}  // namespace Sandbox
