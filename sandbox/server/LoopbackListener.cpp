/*
 * Binds a loopback port at construction, then accepts clients in a loop in which each completed
 * accept starts the next. The handlers hold `this`, so the listener must stay in place while its
 * context runs them.
 */
#include "sandbox/server/LoopbackListener.h"

#include <asio/error.hpp>

#include "engine/base/Log.h"

namespace Sandbox {

using asio::ip::tcp;

LoopbackListener::LoopbackListener(int wanted, std::string_view what) : m_what(what) {
    // The address may be reused, so that a port whose last connections are still closing can be taken again.
    asio::error_code error;
    if (wanted > 0) {
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        if (!acceptor.bind({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(wanted)}, error)) {
            acceptor.listen(asio::socket_base::max_listen_connections, error);
            if (!error) return;
        }
        // A failed bind and a failed listen both end here, with the reason in `error`.
        Engine::Log::Info("Sandbox: {} port {} is taken ({}), choosing another", what, wanted, error.message());
        acceptor.close();
    }
    acceptor = tcp::acceptor(context, {asio::ip::address_v4::loopback(), 0});
}

void LoopbackListener::AcceptEach(std::function<void(tcp::socket)> onClient) {
    m_onClient = std::move(onClient);
    AcceptNext();
}

void LoopbackListener::AcceptNext() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        // Closing the acceptor cancels the accept, which ends the loop.
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            // Back to zero, so that the next failure is logged again and starts with the shortest
            // pause.
            m_nextPause = {};
            m_onClient(std::move(socket));
            return AcceptNext();
        }
        if (m_nextPause.count() == 0) {
            Engine::Log::Warning("Sandbox: the {} port cannot take a client ({}), pausing", m_what, error.message());
        }
        // The clamp turns the first 0 into 10 ms; further failures give 20, 40 and so on up to
        // 640, then 1000.
        m_nextPause = std::clamp(m_nextPause * 2, kFirstPause, kLongestPause);
        m_pause.expires_after(m_nextPause);
        m_pause.async_wait([this](asio::error_code waited) {
            if (!waited) AcceptNext();
        });
    });
}

}  // namespace Sandbox
