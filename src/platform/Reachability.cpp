/*
 * Judges from the machine's network interfaces whether a request has any chance, without sending
 * anything. Callers ask through the environment's reachability object, and a missing one counts as
 * reachable.
 */
#include "platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Environment.h"
#include "platform/Url.h"

namespace Platform {
namespace {

bool LeadsOutside(const ifaddrs& link) {
    // An interface may have no address entry, so the pointer is tested before its family is read.
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

class DesktopReachability final : public IReachability {
public:
    bool HasRouteTo(std::string_view host) override {
        if (IsLoopbackHost(host)) return true;
        ifaddrs* first = nullptr;
        // When the machine will not say, let the request find out.
        if (getifaddrs(&first) != 0) return true;
        // Frees the whole list on either return below.
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
        for (const ifaddrs* link = first; link; link = link->ifa_next) {
            // One running link is enough; whether the host itself answers is not tested.
            if (LeadsOutside(*link)) return true;
        }
        return false;
    }
};

}  // namespace

std::shared_ptr<IReachability> MakeDesktopReachability() {
    return std::make_shared<DesktopReachability>();
}

bool IsNetworkReachable(std::string_view serverUrl) {
    const auto& reachability = CurrentEnvironment().reachability;
    return !reachability || reachability->HasRouteTo(HostOf(serverUrl));
}

NetworkKind CurrentNetworkKind() {
    const auto& reachability = CurrentEnvironment().reachability;
    // Without a reachability object the kind is Local, in step with `IsNetworkReachable`.
    if (!reachability) return NetworkKind::Local;
    if (!reachability->HasRouteTo({})) return NetworkKind::None;
    return reachability->IsOnCarrierData() ? NetworkKind::Carrier : NetworkKind::Local;
}

}  // namespace Platform
