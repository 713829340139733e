/// The sandbox as a program of its own, on a store folder that outlives it, for tests that kill the server outright and
/// start it again as an operator would:
///
///     SandboxProcess server;
///     server.Arrange([](Sandbox::Game& game) { ReadyMadeRole(game, "Stella"); });
///     server.Start();
///     sandbox.packageConfigFile = server.PackageConfigFile();  // before the client starts
///     keepsRealTime = true;                                    // the program runs on the wall's clock
///     server.Kill();
#pragma once

#include <sys/types.h>

#include <functional>

#include "sandbox/server/Game.h"
#include "tests/support/Folders.h"

namespace Testing {

class SandboxProcess {
public:
    SandboxProcess() = default;
    /// Kills it, if it runs.
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    /// Changes the store while the program is not running, through a server of this process on the same folder.
    void Arrange(const std::function<void(Sandbox::Game&)>& work);
    /// Starts the program, and returns once it listens. It takes the ports it had before while they are free.
    void Start();
    /// With SIGKILL, so that it writes nothing more and its sockets close as the system sees fit.
    void Kill();
    bool IsRunning() const { return m_pid > 0; }

    /// Points a client at the program.
    Platform::Path PackageConfigFile() const { return m_folder / "PackageConfig.json"; }
    Platform::Path StoreFile() const { return m_folder / "store.json"; }
    /// Where it keeps its ports.
    Platform::Path PortsFile() const { return m_folder / "store.ports.json"; }

private:
    TemporaryFolder m_folder;
    pid_t m_pid = 0;
};

}  // namespace Testing
