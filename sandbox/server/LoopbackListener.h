/// A listening socket on loopback for one of the sandbox's ports. It takes the port that the sandbox had before when
/// that is free, so that a running client reaches it again after a restart, and otherwise one the system chooses.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Sandbox {

struct LoopbackListener {
    /// `wanted` 0 takes any port; `what` names the port in the log line of a port that is taken.
    LoopbackListener(int wanted, std::string_view what);

    /// Hands each client that connects to `onClient`, from now on. When a client cannot be taken, as when the process
    /// has run out of descriptors, the next is waited for only after a pause that grows while the failures last, so
    /// that the loop does not spin on an error that only a closed connection can end.
    void AcceptEach(std::function<void(asio::ip::tcp::socket)> onClient);

    /// The pause after a first failure, and the longest.
    static constexpr std::chrono::milliseconds kFirstPause{10}, kLongestPause{1000};

    asio::io_context context{1};
    asio::ip::tcp::acceptor acceptor{context};

private:
    void AcceptNext();

    std::string m_what;
    std::function<void(asio::ip::tcp::socket)> m_onClient;
    asio::steady_timer m_pause{context};
    std::chrono::milliseconds m_nextPause{0};
};

}  // namespace Sandbox
