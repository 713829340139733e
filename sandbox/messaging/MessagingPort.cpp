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

/// A minute to log in, as the game port gives; ten seconds to finish a frame once it has begun; before the login no
/// more of one than a login takes, and after it one of the largest, each a minute of voice or more. A client that falls
/// a few of those behind in reading is dropped.
constexpr ConnectionPolicy kPolicy{.loginPatience = 60,
                                   .requestPatience = 10,
                                   .mostUnreadBeforeLogin = 64 * 1024,
                                   .mostUnread = Platform::ServiceFraming::kMaxFrameSize,
                                   .mostUnwritten = 4 * Platform::ServiceFraming::kMaxFrameSize};
/// A client of voice chat, from its first request: the same, but its frames are a live voice's packets and notices,
/// and it holds no more of one than a login takes, whether or not it has started.
constexpr ConnectionPolicy kVoicePolicy{.loginPatience = kPolicy.loginPatience,
                                        .requestPatience = kPolicy.requestPatience,
                                        .mostUnreadBeforeLogin = kPolicy.mostUnreadBeforeLogin,
                                        .mostUnread = kPolicy.mostUnreadBeforeLogin,
                                        .mostUnwritten = kPolicy.mostUnwritten};

struct MessagingPort::Listener : LoopbackListener {
    explicit Listener(int wanted) : LoopbackListener(wanted, "messaging") {}
};

class MessagingPort::Connection final : public MessagingClient, public std::enable_shared_from_this<Connection> {
public:
    Connection(MessagingPort& port, tcp::socket socket)
        : m_port(port), m_out(std::make_shared<ClientSocket>(std::move(socket), kPolicy, port.m_now())) {}

    /// Closes the connection once it has let a time of the policy pass.
    void KeepToPolicy(double now) { KeepToPolicy(m_out->Watch().Breach(now)); }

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
    /// A client of voice chat logs in with the app's key and secret, as one of the messaging service does with its
    /// login; a join then names the game's proof.
    bool HasLoggedIn() {
        if (!m_isVoice) return false;
        return *m_isVoice ? m_port.m_voice->HasStarted(*this) : m_port.m_messaging->IsLoggedIn(*this);
    }

    void KeepToPolicy(std::string_view breach) {
        if (breach.empty() || m_closing) return;
        Engine::Log::Warning("Sandbox messaging, a client that {} is dropped", breach);
        m_closing = true;
        Close();
    }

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
                    self->m_reader.Feed(std::span(self->m_chunk).first(size), [&](Platform::ServiceFrame frame) {
                        self->m_out->Watch().RequestEnded();
                        self->Handle(frame);
                    });
                } catch (const std::exception& fault) {
                    Engine::Log::Warning("Sandbox messaging, a client sent what is no frame: {}", fault.what());
                    return self->End();
                }
                ConnectionWatch& watch = self->m_out->Watch();
                if (self->HasLoggedIn()) watch.LoggedIn();
                self->KeepToPolicy(watch.Read(self->m_port.m_now(), self->m_reader.Pending()));
                self->Receive();
            });
    }

    /// A connection serves voice chat when its first request is of voice chat, and the messaging service otherwise.
    void Handle(const Platform::ServiceFrame& frame) {
        if (m_closing) return;
        if (!m_isVoice.has_value()) {
            m_isVoice = Engine::FieldOr(frame.head, "op", "").starts_with("vc.");
            if (*m_isVoice) m_out->Watch().Follow(kVoicePolicy);
        }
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
    const double now = m_now();
    // Their reads end as the sockets close, and take them off the list in a later poll.
    for (const auto& connection : m_connections) connection->KeepToPolicy(now);
    m_messaging->FollowTheGame();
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
