/// A listening socket on loopback for one of the sandbox's ports. It takes the port that the sandbox had before when
/// that is free, so that a running client reaches it again after a restart, and otherwise one the system chooses.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <string_view>

namespace Sandbox {

struct LoopbackListener {
    /// `wanted` 0 takes any port; `what` names the port in the log line of a port that is taken.
    LoopbackListener(int wanted, std::string_view what);

    asio::io_context context{1};
    asio::ip::tcp::acceptor acceptor{context};
};

}  // namespace Sandbox
