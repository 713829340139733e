#include "tests/journeys/harness/SandboxLink.h"

#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "platform/Environment.h"
#include "tests/support/Waiting.h"

namespace Testing {
namespace {

using Modules::Network::NetworkManager;
using Modules::Network::TCPConnect;

constexpr uint64_t kSeed = 1;

}  // namespace

SandboxLink::SandboxLink(const Platform::Path& contentFolder)
    : Server({.contentFolder = contentFolder, .random = Engine::Random(kSeed)}) {
    Sockets().onRequest = [this](auto request) { m_received.push_back(std::move(request)); };
}

void SandboxLink::Attach(Engine::World& world) {
    Platform::Environment environment = Platform::CurrentEnvironment();
    environment.packageConfigFile = m_folder / "PackageConfig.json";
    WritePackageConfig(environment.packageConfigFile);
    Platform::SetEnvironment(std::move(environment));
    world.On(Engine::Phase::Poll).Add(Engine::Bind(this, &SandboxLink::OnFrame));
}

void SandboxLink::OnFrame() {
    Settle();
    Advance(Engine::Time::RealDelta());
    Settle();
}

void SandboxLink::Settle() {
    const bool settled = Eventually([this] {
        Poll();
        return IsSettled();
    });
    if (!settled) Engine::Fail("the client and the sandbox disagree on what has passed between them");
}

bool SandboxLink::IsSettled() {
    const NetworkManager* network = Engine::FindService<NetworkManager>();
    const TCPConnect* client = network ? network->Connection() : nullptr;
    if (client && client->IsConnecting()) return false;
    if (!client || !client->IsConnected() || client->GetEndPoint().port != Sockets().Port()) {
        return Sockets().ConnectionCount() == 0;
    }
    const auto server = Sockets().NewestTraffic();
    if (!server || server->closing || client->IsSending()) return false;
    return server->received == client->GetTraffic().sent && server->sent == client->GetTraffic().received;
}

}  // namespace Testing
