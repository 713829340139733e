/// The module that holds the client systems.
#pragma once

#include "core/module/ClientSystemManager.h"
#include "core/module/IModule.h"

namespace Modules::Client {

class IClientModule : public IModule {
public:
    /// Empty before the module has started.
    virtual Handle<ClientSystemManager> ClientManager() const = 0;
};

class ClientModule final : public IClientModule {
public:
    void Start() override;
    void Update() override;
    void Clear() override;
    Handle<ClientSystemManager> ClientManager() const override;

private:
    Owned<ClientSystemManager> m_manager;
};

}  // namespace Modules::Client
