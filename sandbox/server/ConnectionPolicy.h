/// What every port of the sandbox allows one connection, as a real server would: a time to log in, a time to finish a
/// request once its first bytes have come, and the bytes that it may hold unread and unwritten. A connection that goes
/// past any of them is closed, so that what a client can hold on to, the port's memory and its descriptors, is bounded
/// by what the port allows each of its connections. Each port gives its figures in one place, and its connections keep
/// to them through `ClientSocket` (the web port through its stream of each request).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Sandbox {

struct ConnectionPolicy {
    /// Seconds of the server's clock from connecting to logging in.
    double loginPatience = 60;
    /// Seconds from a request's first byte to its last.
    double requestPatience = 10;
    /// Bytes of a request that has begun and not ended: before the connection has logged in, and after.
    size_t mostUnreadBeforeLogin = 0;
    size_t mostUnread = 0;
    /// Bytes that may wait to be written, those being written included.
    size_t mostUnwritten = 0;
};

/// Where one connection stands against its port's policy.
class ConnectionWatch {
public:
    ConnectionWatch(const ConnectionPolicy& policy, double openedAt) : m_policy(policy), m_openedAt(openedAt) {}

    const ConnectionPolicy& Policy() const { return m_policy; }
    /// From now on, as when a port that serves two services knows which one the connection is a client of.
    void Follow(const ConnectionPolicy& policy) { m_policy = policy; }

    /// Once the connection has logged in, for good: a login that ends later ends its connection too.
    void LoggedIn() { m_loggedIn = true; }
    bool HasLoggedIn() const { return m_loggedIn; }

    /// As the port takes a whole request from what it has read.
    void RequestEnded() { m_requestEnded = true; }

    /// After each read, with the bytes that the port holds of a request that has begun and not ended: a request that
    /// began in this read began now. What the connection has done past the policy, or empty.
    std::string_view Read(double now, size_t unread) {
        if (unread == 0) {
            m_requestSince.reset();
        } else if (!m_requestSince || m_requestEnded) {
            m_requestSince = now;
        }
        m_requestEnded = false;
        if (unread > (m_loggedIn ? m_policy.mostUnread : m_policy.mostUnreadBeforeLogin))
            return "sent more of a request than it may";
        return Breach(now);
    }

    /// What the connection has let run past the policy by `now`, or empty.
    std::string_view Breach(double now) const {
        if (!m_loggedIn && now - m_openedAt >= m_policy.loginPatience) return "did not log in in time";
        if (m_requestSince && now - *m_requestSince >= m_policy.requestPatience)
            return "took too long to send a request";
        return {};
    }

private:
    ConnectionPolicy m_policy;
    double m_openedAt;
    bool m_loggedIn = false;
    bool m_requestEnded = false;
    std::optional<double> m_requestSince;
};

}  // namespace Sandbox
