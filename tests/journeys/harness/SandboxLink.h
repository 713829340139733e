/// A sandbox inside the test's process, kept in step with the client: they share a clock, and what either sends in one
/// frame has arrived before the next begins, however fast the frames are stepped.
#pragma once

#include "engine/scene/World.h"
#include "sandbox/server/Server.h"
#include "tests/support/Folders.h"

namespace Testing {

/// It may outlive several worlds, as a server outlives runs of the client.
class SandboxLink : public Engine::Object, public Sandbox::Server {
public:
    /// A client's side of its connection.
    struct ClientTraffic {
        /// The server's; 0 without a connection.
        int port = 0;
        /// Still connecting or sending.
        bool isBusy = false;
        uint64_t sent = 0;
        uint64_t received = 0;
    };

    /// Of this process's client.
    static ClientTraffic TrafficOfClient();

    explicit SandboxLink(const Platform::Path& contentFolder = ContentFolder());

    /// Steps the sandbox at the start of each of the world's frames, and points the client's configuration at it.
    void Attach(Engine::World& world);

    /// The requests of that kind that have come from real clients, oldest first.
    template <class Msg>
    std::vector<Msg> Received() const {
        std::vector<Msg> matches;
        for (const auto& request : m_received) {
            if (request->MsgId() == Msg::kId) matches.push_back(static_cast<const Msg&>(*request));
        }
        return matches;
    }
    void ForgetReceived() { m_received.clear(); }

    // For a `Duet`.
    /// What the client starts with; this sandbox's own unless it has been set before `Attach`.
    Platform::Path packageConfigFile;
    /// A client in another process, which is waited for like this one's. Within a frame it may answer with what it
    /// told before, unless `again`: the last answer left the traffic unsettled.
    Engine::Callback<ClientTraffic(bool again)> otherClient;
    /// Before the sandbox's step, at the start of the client's frame.
    Engine::Action<> onStepping;
    /// Between the sandbox's step and the rest of the client's frame.
    Engine::Action<> onStepped;

private:
    void OnFrame();
    void Settle();
    bool IsSettled(bool again);

    TemporaryFolder m_folder;
    /// What this sandbox's clients start with, naming its ports.
    Platform::Path m_ownConfig;
    std::vector<std::shared_ptr<const Sandbox::GameMsgBase>> m_received;
};

}  // namespace Testing
