/*
 * Sets up the platform environment and window options, lets the command line override them, and
 * runs the engine until it returns a status. A relaunch request is only noted while the engine
 * runs and is acted on afterwards.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/FirstScene.h"
#include "engine/app/Application.h"
#include "platform/CrashReport.h"
#include "platform/Environment.h"

int main(int argc, char** argv) {
    Platform::Environment environment = Platform::DesktopEnvironment();
    Engine::ApplicationOptions options{.productName = "Glimmerly", .version = GLIMMERLY_VERSION};

    CLI::App commandLine("Glimmerly, an online dance game.");
    commandLine.add_option("--package", environment.packageFolder, "The folder of the app's own files")
        ->check(CLI::ExistingDirectory);
    commandLine
        .add_option("--package-config", environment.packageConfigFile,
                    "Names the servers, in place of the package's own configuration")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--data", environment.dataFolder, "The folder for settings and downloads");
    commandLine.add_option("--width", options.width, "The window's width")->check(CLI::Range(320, 16384));
    commandLine.add_option("--height", options.height, "The window's height")->check(CLI::Range(180, 16384));
    // This returns from `main` on a bad argument or after `--help`, before the environment is
    // installed.
    CLI11_PARSE(commandLine, argc, argv);

    bool relaunch = false;
    environment.requestRelaunch = [&relaunch] { relaunch = true; };
    Platform::SetEnvironment(std::move(environment));
    Platform::InstallCrashReporter();

    PrepareFirstScene();
    const int status = Engine::Application::Main(options, &LoadFirstScene);
    // `execv` replaces this process and passes on the same arguments. It returns only on failure,
    // and then the engine's status is the exit code.
    if (relaunch) execv("/proc/self/exe", argv);
    return status;
}
