/*
 * Forwards the module's start, tick and clear to one manager, which it owns.
 */
#include "core/module/ClientModule.h"

#include "core/script/Patchable.h"

namespace Modules::Client {

void ClientModule::Start() {
    PATCHABLE(ClientModule::Start);
    // Clearing keeps the manager, so a later start reuses it and its Init replaces the systems
    // inside.
    if (!m_manager) m_manager = MakeOwned<ClientSystemManager>();
    m_manager->Init();
}

void ClientModule::Update() {
    PATCHABLE(ClientModule::Update);
    if (m_manager) m_manager->Update();
}

void ClientModule::Clear() {
    PATCHABLE(ClientModule::Clear);
    if (m_manager) m_manager->ClearAllData();
}

Handle<ClientSystemManager> ClientModule::ClientManager() const {
    PATCHABLE(ClientModule::ClientManager);
    return m_manager.get();
}

}  // namespace Modules::Client
