/// The module through which the client reaches the game server.
#pragma once

#include <optional>

#include "core/module/IModule.h"
#include "net/NetworkMessage.h"

namespace Modules::Network {

class INetworkModule : public IModule {
public:
    /// Throws unless the module has started.
    virtual NetworkMessage& Message() = 0;
};

class NetworkModule final : public INetworkModule {
public:
    void Start() override;
    void LateUpdate() override;
    void Clear() override;
    NetworkMessage& Message() override;

private:
    std::optional<NetworkMessage> m_message;
};

}  // namespace Modules::Network

namespace Modules {

using namespace Network;

/// The running module's facade: `Net().SendMsgGetRoleInfo(roleId, Bind(this, &ClientPlayer::OnRoleInfo))`.
NetworkMessage& Net();

}  // namespace Modules
