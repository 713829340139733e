/// The stand-in for the messaging and voice provider: one loopback port, each connection a client of the messaging
/// service or of voice chat, as its first request says.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/messaging/ServiceLink.h"

namespace Sandbox {

class MessagingMembership;
class MessagingService;
class VoiceRelay;

/// What a client must present: the package's settings.
struct MessagingCredentials {
    std::string appKey;
    std::string appSecret;
    std::string password;
};

/// One client's connection, as the services see it.
class MessagingClient {
public:
    virtual ~MessagingClient() = default;
    virtual void Send(const Platform::ServiceFrame& frame) = 0;
    /// Ends the connection once what was sent has gone out.
    virtual void HangUp() = 0;
};

class MessagingPort {
public:
    /// Listens on `wantedPort` of the loopback address, or on a free one when that is taken or none is given. `now`
    /// is the server's clock, in seconds since 1970. The game's `membership` outlives the port. With a `folder`, what
    /// the messaging service must not lose is kept in it.
    MessagingPort(MessagingCredentials credentials, const MessagingMembership& membership, std::function<double()> now,
                  Platform::Path folder = {}, int wantedPort = 0);
    ~MessagingPort();

    int Port() const;
    /// Serves what is ready, without waiting, and closes the connections that have gone past the port's policy, as
    /// those that have not logged in a minute after they opened: a client holds on to its descriptor for nothing, and
    /// logs in again on a new one when it needs to. Logins and rooms that the game no longer grants are closed too.
    void Poll();

    MessagingService& Messaging() { return *m_messaging; }
    VoiceRelay& Voice() { return *m_voice; }

    /// Summed over the open connections.
    Platform::ServiceLink::Traffic TotalTraffic() const;
    size_t ConnectionCount() const { return m_connections.size(); }

private:
    class Connection;
    struct Listener;

    void Accept();

    std::function<double()> m_now;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<MessagingService> m_messaging;
    std::unique_ptr<VoiceRelay> m_voice;
    std::vector<std::shared_ptr<Connection>> m_connections;
};

}  // namespace Sandbox
