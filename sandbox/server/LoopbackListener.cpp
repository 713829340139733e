#include "sandbox/server/LoopbackListener.h"

#include "engine/base/Log.h"

namespace Sandbox {

using asio::ip::tcp;

LoopbackListener::LoopbackListener(int wanted, std::string_view what) {
    // The address may be reused, so that a port whose last connections are still closing can be taken again.
    asio::error_code error;
    if (wanted > 0) {
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        if (!acceptor.bind({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(wanted)}, error)) {
            acceptor.listen(asio::socket_base::max_listen_connections, error);
            if (!error) return;
        }
        Engine::Log::Info("Sandbox: {} port {} is taken ({}), choosing another", what, wanted, error.message());
        acceptor.close();
    }
    acceptor = tcp::acceptor(context, {asio::ip::address_v4::loopback(), 0});
}

}  // namespace Sandbox
