/// Whether the machine has a network on which a server could be reached.
#pragma once

#include <memory>
#include <string_view>

namespace Platform {

enum class NetworkKind { None, Local, Carrier };

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool HasRouteTo(std::string_view host) = 0;
    /// Whether the way out is a mobile carrier's.
    virtual bool IsOnCarrierData() { return false; }
};

std::shared_ptr<IReachability> MakeDesktopReachability();

/// Asks the machine, not the server. The URL matters because a server on this machine needs no network.
bool IsNetworkReachable(std::string_view serverUrl);

/// How the machine reaches the internet.
NetworkKind CurrentNetworkKind();

}  // namespace Platform
