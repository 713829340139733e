#include "platform/messaging/ServiceLink.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Routine.h"
#include "platform/TcpSocket.h"

namespace Platform {
namespace {

std::atomic<uint64_t> g_sent = 0;
std::atomic<uint64_t> g_received = 0;
/// Links that are connecting, or have bytes on their way out.
std::atomic<int> g_busy = 0;

void PutLength(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLength(const Bytes& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

/// "host:port", the port after the last colon.
std::pair<std::string, int> SplitAddress(const std::string& address) {
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos) return {address, 0};
    int port = 0;
    for (const char c : address.substr(colon + 1)) {
        if (c < '0' || c > '9' || port > 65535) return {address, 0};
        port = port * 10 + (c - '0');
    }
    return {address.substr(0, colon), port};
}

}  // namespace

namespace ServiceFraming {

Bytes Encode(const ServiceFrame& frame) {
    const std::string head = frame.head.dump();
    if (kPrefixSize + head.size() + frame.body.size() > kMaxFrameSize) Engine::Fail("a service frame is too large");
    Bytes bytes(kPrefixSize);
    PutLength(bytes, 0, static_cast<uint32_t>(head.size()));
    PutLength(bytes, 4, static_cast<uint32_t>(frame.body.size()));
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.insert(bytes.end(), frame.body.begin(), frame.body.end());
    return bytes;
}

void Reader::Feed(ByteView bytes, const std::function<void(ServiceFrame)>& onFrame) {
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    size_t at = 0;
    while (m_pending.size() - at >= kPrefixSize) {
        const size_t headSize = GetLength(m_pending, at);
        const size_t bodySize = GetLength(m_pending, at + 4);
        if (headSize + bodySize > kMaxFrameSize) Engine::Fail("a service frame of {} bytes", headSize + bodySize);
        if (m_pending.size() - at < kPrefixSize + headSize + bodySize) break;
        const auto* start = m_pending.data() + at + kPrefixSize;
        ServiceFrame frame;
        frame.head = Engine::Json::parse(start, start + headSize, nullptr, false);
        if (!frame.head.is_object()) Engine::Fail("a service frame whose head is no JSON object");
        frame.body.assign(start + headSize, start + headSize + bodySize);
        at += kPrefixSize + headSize + bodySize;
        onFrame(std::move(frame));
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace ServiceFraming

/// The part of a link that the socket thread reaches. It outlives neither the link nor its socket.
class ServiceLink::Channel final : public TcpSocket::Listener {
public:
    explicit Channel(ServiceLink& link) : m_link(link) { ++g_busy; }
    ~Channel() {
        const std::scoped_lock lock(m_mutex);
        if (m_isBusy) --g_busy;
    }

    void Open(const std::string& address) {
        const auto [host, port] = SplitAddress(address);
        auto socket = std::make_unique<TcpSocket>(host, port, *this);
        // The socket may connect before it is kept here: what waits is sent now.
        const std::scoped_lock lock(m_mutex);
        m_socket = std::move(socket);
        SendNext();
    }

    /// Ends the socket first, so that nothing is called once this returns. A callback under way may still be sending
    /// through it, which the socket's end waits for; it finds no socket once the lock is let go.
    void Close() {
        std::unique_ptr<TcpSocket> socket;
        {
            const std::scoped_lock lock(m_mutex);
            socket = std::move(m_socket);
        }
        socket.reset();
    }

    void Queue(Bytes bytes) {
        const std::scoped_lock lock(m_mutex);
        if (m_isLost) return;
        m_outbox.insert(m_outbox.end(), bytes.begin(), bytes.end());
        SendNext();
    }

    bool IsConnected() const {
        const std::scoped_lock lock(m_mutex);
        return m_isConnected && !m_isLost;
    }

    bool IsLost() const {
        const std::scoped_lock lock(m_mutex);
        return m_isLost;
    }

    /// On the frame thread.
    void Deliver() {
        std::vector<ServiceFrame> frames;
        std::string lost;
        bool reportLoss = false;
        {
            const std::scoped_lock lock(m_mutex);
            frames.swap(m_inbox);
            if (m_isLost && !m_lossReported) {
                m_lossReported = reportLoss = true;
                lost = m_lostBecause;
            }
        }
        for (ServiceFrame& frame : frames) {
            m_link.onFrame(frame);
            // The JSON library lets go of an object that has members through a list that it makes for them; emptied
            // first, a head of texts and numbers goes without one, so that a frame delivered takes no memory.
            frame.head.clear();
        }
        if (reportLoss) m_link.onLost(lost);
    }

private:
    void OnConnected() override {
        const std::scoped_lock lock(m_mutex);
        m_isConnected = true;
        SendNext();
    }

    void OnConnectFailed(const std::string& error) override { Lose(error.empty() ? "no answer" : error); }

    void OnReceived(ByteView bytes) override {
        g_received += bytes.size();
        m_reader.Feed(bytes, [this](ServiceFrame frame) {
            if (m_link.socketTap && m_link.socketTap(frame)) return;
            const std::scoped_lock lock(m_mutex);
            m_inbox.push_back(std::move(frame));
        });
    }

    void OnSent() override {
        const std::scoped_lock lock(m_mutex);
        m_inFlight = false;
        SendNext();
    }

    void OnLost(const std::string& error) override { Lose(error.empty() ? "closed by the service" : error); }

    void Lose(const std::string& error) {
        const std::scoped_lock lock(m_mutex);
        if (m_isLost) return;
        m_isLost = true;
        m_lostBecause = error;
        m_outbox.clear();
        SetBusy(false);
    }

    /// With the lock held. One write at a time: the socket wants `OnSent` before the next.
    void SendNext() {
        if (!m_socket || !m_isConnected || m_isLost || m_inFlight || m_outbox.empty()) {
            SetBusy(!m_isLost && (!m_isConnected || m_inFlight));
            return;
        }
        m_sending.swap(m_outbox);
        m_outbox.clear();
        m_inFlight = true;
        SetBusy(true);
        g_sent += m_sending.size();
        m_socket->Send(m_sending);
    }

    void SetBusy(bool busy) {
        if (busy == m_isBusy) return;
        m_isBusy = busy;
        busy ? ++g_busy : --g_busy;
    }

    ServiceLink& m_link;
    std::unique_ptr<TcpSocket> m_socket;
    ServiceFraming::Reader m_reader;
    mutable std::mutex m_mutex;
    Bytes m_outbox;
    Bytes m_sending;
    std::vector<ServiceFrame> m_inbox;
    bool m_isConnected = false;
    bool m_inFlight = false;
    bool m_isLost = false;
    bool m_lossReported = false;
    bool m_isBusy = true;
    std::string m_lostBecause;
};

ServiceLink::Traffic ServiceLink::TotalTraffic() {
    return {g_sent.load(), g_received.load(), g_busy.load() > 0};
}

ServiceLink::ServiceLink(const std::string& address) : m_channel(std::make_shared<Channel>(*this)) {
    m_channel->Open(address);
    Engine::StartRoutine(*this, Pump());
}

Engine::Routine ServiceLink::Pump() {
    while (true) {
        m_channel->Deliver();
        co_await Engine::NextFrame();
    }
}

ServiceLink::~ServiceLink() {
    m_channel->Close();
}

void ServiceLink::Send(const ServiceFrame& frame) {
    m_channel->Queue(ServiceFraming::Encode(frame));
}

bool ServiceLink::IsConnected() const {
    return m_channel->IsConnected();
}

bool ServiceLink::IsLost() const {
    return m_channel->IsLost();
}

}  // namespace Platform
