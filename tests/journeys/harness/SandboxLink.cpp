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

// The ports are the server's for its life, and so is the configuration that names them. It is written once, as the
// sandbox program writes it before any client starts: a client launched again and again waits for no durable write of
// the server's.
SandboxLink::SandboxLink(const Platform::Path& contentFolder)
    : Server({.contentFolder = contentFolder, .random = Engine::Random(kSeed), .clockStart = Sandbox::NoonToday()}),
      m_ownConfig(m_folder / "PackageConfig.json") {
    Sockets().onRequest = [this](auto request) { m_received.push_back(std::move(request)); };
    WritePackageConfig(m_ownConfig);
}

void SandboxLink::Attach(Engine::World& world) {
    if (packageConfigFile.empty()) packageConfigFile = m_ownConfig;
    Platform::Environment environment = Platform::CurrentEnvironment();
    environment.packageConfigFile = packageConfigFile;
    Platform::SetEnvironment(std::move(environment));
    world.On(Engine::Phase::Poll).Add(Engine::Bind(this, &SandboxLink::OnFrame));
}

void SandboxLink::OnFrame() {
    onStepping();
    // What the server does aside, such as deriving a key from a password, takes the wall's time of a busy machine:
    // a stepped clock would let that much game time pass, some seconds under load, and a journey would depend on how
    // busy the machine is. The frame waits for it instead, so that it takes no game time.
    if (!Eventually([&] { return !GetGame().IsWorkingAside(); }))
        Engine::Fail("the sandbox's work aside did not finish");
    Settle();
    Advance(Engine::Time::RealDelta());
    Settle();
    onStepped();
}

void SandboxLink::Settle() {
    bool again = false;
    const bool settled = Eventually([&] {
        Poll();
        return IsSettled(std::exchange(again, true));
    });
    if (!settled) Engine::Fail("the client and the sandbox disagree on what has passed between them");
}

SandboxLink::ClientTraffic SandboxLink::TrafficOfClient() {
    const NetworkManager* network = Engine::FindService<NetworkManager>();
    const TCPConnect* client = network ? network->Connection() : nullptr;
    if (client && client->IsConnecting()) return {.isBusy = true};
    if (!client || !client->IsConnected()) return {};
    return {client->GetEndPoint().port, client->IsSending(), client->GetTraffic().sent, client->GetTraffic().received};
}

bool SandboxLink::IsSettled(bool again) {
    size_t connections = 0;
    uint64_t sent = 0;
    uint64_t received = 0;
    for (const ClientTraffic& client : {TrafficOfClient(), otherClient ? otherClient(again) : ClientTraffic{}}) {
        if (client.port != 0 && client.port != Sockets().Port()) continue;
        if (client.isBusy) return false;
        connections += client.port != 0;
        sent += client.sent;
        received += client.received;
    }
    const auto server = Sockets().TotalTraffic();
    return Sockets().ConnectionCount() == connections && !server.closing && server.received == sent &&
           server.sent == received;
}

}  // namespace Testing
