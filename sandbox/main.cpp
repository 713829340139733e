/// Runs the sandbox until it is told to stop.
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/Log.h"
#include "sandbox/messaging/MessagingPort.h"
#include "sandbox/server/Server.h"

namespace {

// This also bounds how long an idle poll can delay noticing a stop request.
constexpr std::chrono::milliseconds kLongestWait(10);

// Written by the signal handler and read by the loop, hence a type that a handler may set safely.
volatile std::sig_atomic_t stopRequested = 0;

void Serve(const Sandbox::ServerOptions& options, const Platform::Path& packageConfig) {
    // Installed before the server is built, so a signal during startup is remembered and ends the
    // loop at its first check.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    Sandbox::Server server(options);
    if (!packageConfig.empty()) server.WritePackageConfig(packageConfig);
    Engine::Log::Info("Sandbox, game server on 127.0.0.1:{}, web server on 127.0.0.1:{}, messaging on 127.0.0.1:{}",
                      server.Sockets().Port(), server.Web().Port(), server.Messaging().Port());
    while (!stopRequested) {
        server.Poll(kLongestWait);
        // Moves the game's clock up to the system's: with the game at 99.5 and the system at 100.0
        // it advances by 0.5. If the system clock was set back, the difference is negative and the
        // game advances by 0 instead.
        server.Advance(std::max(0.0, Sandbox::UnixNow() - server.GetGame().Now()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Sandbox::ServerOptions options;
    Platform::Path packageConfig;
    CLI::App app("Local stand-ins for Glimmerly's game, update, photo and messaging servers.");
    app.add_option("--content", options.contentFolder, "The content builder's output folder")->required();
    app.add_option("--store", options.storeFile, "The file that keeps accounts and roles");
    app.add_option("--package-config", packageConfig,
                   "Once listening, write a configuration that points a client here");
    CLI11_PARSE(app, argc, argv);
    return Engine::Guarded("Sandbox", [&] { Serve(options, packageConfig); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
