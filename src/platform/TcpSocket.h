/// One outgoing TCP connection, served by a background thread.
#pragma once

#include <memory>
#include <string>

#include "platform/Bytes.h"

namespace Platform {

class TcpSocket {
public:
    /// Called on the socket thread, one call at a time. A listener must not destroy its socket from inside a call.
    class Listener {
    public:
        virtual void OnConnected() = 0;
        /// The name is unknown or no address answered. Nothing follows.
        virtual void OnConnectFailed(const std::string& error) = 0;
        /// An exception that escapes ends the connection.
        virtual void OnReceived(ByteView bytes) = 0;
        virtual void OnSent() = 0;
        /// The connection ended; the error is empty when the peer closed it. Nothing follows.
        virtual void OnLost(const std::string& error) = 0;

    protected:
        ~Listener() = default;
    };

    /// Starts connecting to an IPv4 or IPv6 address, or to each address of a name in turn.
    TcpSocket(std::string host, int port, Listener& listener);
    /// Closes the connection. Once this returns, the listener is not running and is never called again.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Sends a copy of all the bytes, into memory that is kept for the next. Wait for `OnSent` before sending again.
    void Send(ByteView bytes);

private:
    class Connection;
    std::shared_ptr<Connection> m_connection;
};

}  // namespace Platform
