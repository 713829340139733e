/*
 * Client systems register a factory by place through static objects, and Init turns that table
 * into live systems. m_systems owns them by place, while systemArray holds handles to the same
 * objects without the gaps and drives each pass. Init must run before SystemAt can find anything,
 * and ClearAllData ends the ticking until the next Init.
 */
#include "core/module/ClientSystemManager.h"

#include "core/module/AppInterface.h"
#include "core/module/ClientModule.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"

namespace Modules::Client {
namespace {

using Factories = std::vector<ClientSystemManager::Factory>;

// The table is made on first use, because registrations run as static initialisers of other source
// files, whose order is not fixed.
Factories& TheFactories() {
    static Factories factories{};
    return factories;
}

/// Goes by index and by handle, since a step may replace all systems. One system's error does not keep the others out.
void RunOnAll(const std::vector<Handle<IClientSystem>>& systems, void (IClientSystem::*step)()) {
    for (size_t i = 0; i < systems.size(); ++i) {
        IClientSystem* system = systems[i].Get();
        if (system) Guarded(system->GetClass().Name(), [&] { (system->*step)(); });
    }
}

}  // namespace

ClientSystemManager::Registration::Registration(SystemPlace place, Factory factory) {
    const auto index = static_cast<size_t>(place);
    Factories& factories = TheFactories();
    // Place 4 in an empty table grows it to five entries, with 0 to 3 null until their own
    // registrations come.
    if (index >= factories.size()) factories.resize(index + 1);
    // Index 0 is refused because places count from 1, so that entry stays null and Init skips it.
    if (index == 0 || factories[index]) Fail("two client systems, or none, at place {}", index);
    factories[index] = factory;
}

void ClientSystemManager::Init() {
    PATCHABLE(ClientSystemManager::Init);
    systemArray.clear();
    m_systems.resize(TheFactories().size());
    for (size_t place = 0; place < m_systems.size(); ++place) {
        const Factory create = TheFactories()[place];
        if (!create) continue;
        // The assignment destroys the system that an earlier Init left at this place.
        m_systems[place] = create();
        systemArray.emplace_back(m_systems[place].get());
    }
    // A second pass, so that a system's Init can look up one at a later place. Messages are
    // registered after every system has had its Init.
    RunOnAll(systemArray, &IClientSystem::Init);
    RegisterAllMessage();
    isInit = true;
}

void ClientSystemManager::Update() {
    PATCHABLE(ClientSystemManager::Update);
    if (isInit) RunOnAll(systemArray, &IClientSystem::Update);
}

void ClientSystemManager::ClearAllData() {
    PATCHABLE(ClientSystemManager::ClearAllData);
    // Set first, so that an Update arriving during or after the clearing does nothing.
    isInit = false;
    RemoveAllMessage();
    RunOnAll(systemArray, &IClientSystem::Clear);
    // Drops just the handles; the systems themselves stay in m_systems.
    systemArray.clear();
    if (AppInterface::FunctionOpen) AppInterface::FunctionOpen->ChangeGotoSceneState();
}

void ClientSystemManager::RegisterAllMessage() {
    PATCHABLE(ClientSystemManager::RegisterAllMessage);
    RunOnAll(systemArray, &IClientSystem::RegisterMessage);
}

void ClientSystemManager::RemoveAllMessage() {
    PATCHABLE(ClientSystemManager::RemoveAllMessage);
    RunOnAll(systemArray, &IClientSystem::RemoveMessage);
}

IClientSystem& ClientSystemManager::SystemAt(SystemPlace place) const {
    PATCHABLE(ClientSystemManager::SystemAt, place);
    const auto index = static_cast<size_t>(place);
    // The size test covers the time before the first Init, and the null test a place without a
    // factory.
    if (index >= m_systems.size() || !m_systems[index]) Fail("the client systems have not been created yet");
    return *m_systems[index];
}

}  // namespace Modules::Client

Modules::Client::ClientSystemManager& Modules::Clients() {
    return *AppInterface::ClientModule->ClientManager();
}
