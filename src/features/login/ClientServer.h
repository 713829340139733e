/// The game servers of the package, the one that the player chose, and the client's own address.
#pragma once

#include <memory>

#include "core/module/IClientSystem.h"
#include "features/login/ClientServerData.h"

namespace Modules::Event {
struct SelectServerEventArgs;
}

namespace Modules::Client {

/// The list and the choice outlive this system; the address does not.
class ClientServer final : public IClientSystem {
    REFLECTED(ClientServer, IClientSystem)

    using ServerList = std::vector<std::shared_ptr<ClientServerData>>;

    void RegisterMessage() override;
    void RemoveMessage() override;

    /// Replaces the list with that of the JSON text. A malformed entry is logged and left out.
    void UpdateData(const std::string& listText);
    const ServerList& ServerDataList() const;

    /// The player's choice, or else the best guess at it. Null when there are no servers.
    std::shared_ptr<ClientServerData> GetSelectServer();
    /// 0 when there are no servers.
    uint32_t GetCurrentServerID();
    /// False during maintenance, unless the client's address is on the server's white list.
    bool CanLogin(const ClientServerData& server) const;

    /// The client's address as the photo server sees it; empty until that has answered.
    const std::string& InsideIP() const;
    void UpdateInsideIP(const std::string& text);

private:
    void OnServerSelect(const Event::SelectServerEventArgs& event);

    std::string insideIP;
    FIELDS(insideIP)
};

}  // namespace Modules::Client
