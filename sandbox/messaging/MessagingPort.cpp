#include "sandbox/messaging/MessagingPort.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"
#include "engine/base/Log.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/messaging/VoiceRelay.h"
#include "sandbox/server/LoopbackListener.h"

namespace Sandbox {

using asio::ip::tcp;

struct MessagingPort::Listener : LoopbackListener {
    explicit Listener(int wanted) : LoopbackListener(wanted, "messaging") {}
};

class MessagingPort::Connection final : public MessagingClient, public std::enable_shared_from_this<Connection> {
public:
    Connection(MessagingPort& port, tcp::socket socket) : m_port(port), m_socket(std::move(socket)) {}

    Platform::ServiceLink::Traffic Traffic() const { return {m_sent, m_received, !m_sending.empty()}; }

    void Start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        Receive();
    }

    void Send(const Platform::ServiceFrame& frame) override {
        if (m_closing) return;
        const Platform::Bytes bytes = Platform::ServiceFraming::Encode(frame);
        m_sent += bytes.size();
        m_queued.insert(m_queued.end(), bytes.begin(), bytes.end());
        Flush();
    }

    void HangUp() override {
        m_closing = true;
        Flush();
    }

    void Close() {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

private:
    void Flush() {
        if (!m_sending.empty()) return;
        if (m_queued.empty()) {
            asio::error_code ignored;
            if (m_closing) m_socket.shutdown(tcp::socket::shutdown_send, ignored);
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
    tcp::socket m_socket;
    std::array<uint8_t, 16 * 1024> m_chunk{};
    Platform::ServiceFraming::Reader m_reader;
    Platform::Bytes m_queued;
    Platform::Bytes m_sending;
    uint64_t m_sent = 0;
    uint64_t m_received = 0;
    bool m_closing = false;
    std::optional<bool> m_isVoice;
};

MessagingPort::MessagingPort(MessagingCredentials credentials, std::function<double()> now, int wantedPort)
    : m_listener(std::make_unique<Listener>(wantedPort)),
      m_messaging(std::make_unique<MessagingService>(credentials, std::move(now))),
      m_voice(std::make_unique<VoiceRelay>(credentials)) {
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
    m_listener->acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (!error) m_connections.emplace_back(std::make_shared<Connection>(*this, std::move(socket)))->Start();
        Accept();
    });
}

}  // namespace Sandbox
