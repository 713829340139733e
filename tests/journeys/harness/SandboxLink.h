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

private:
    void OnFrame();
    void Settle();
    bool IsSettled();

    TemporaryFolder m_folder;
    std::vector<std::shared_ptr<const Sandbox::GameMsgBase>> m_received;
};

}  // namespace Testing
