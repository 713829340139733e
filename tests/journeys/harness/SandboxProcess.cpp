/*
 * Runs the sandbox server as a child process and follows it by its process id, where 0 means that
 * none runs. Arrange fills the store through a server in this process, so it has to come while the
 * program is stopped. Start spawns the program and waits for its configuration file to appear, and
 * Kill ends it and leaves the store for the next start.
 */
#include "tests/journeys/harness/SandboxProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/base/Error.h"
#include "sandbox/server/Server.h"
#include "tests/support/Waiting.h"

extern char** environ;

namespace Testing {
namespace {

constexpr uint64_t kSeed = 1;

}  // namespace

SandboxProcess::~SandboxProcess() {
    Kill();
}

void SandboxProcess::Arrange(const std::function<void(Sandbox::Game&)>& work) {
    if (IsRunning()) Engine::Fail("the sandbox program runs: its store cannot be changed beside it");
    Sandbox::Server server(
        {.contentFolder = ContentFolder(), .storeFile = StoreFile(), .random = Engine::Random(kSeed)});
    server.Run(work);
}

void SandboxProcess::Start() {
    if (IsRunning()) return;
    // The file's appearance is the sign that the program listens; one left by an earlier run would
    // end the wait below at once.
    std::filesystem::remove(PackageConfigFile());
    // The program is looked for beside the running test executable, whatever the working directory
    // is.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glimmerly-sandbox";
    std::vector<std::string> arguments{program.string(),     "--content",        ContentFolder().string(),    "--store",
                                       StoreFile().string(), "--package-config", PackageConfigFile().string()};
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn.
    // The list has to end with a null pointer.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // This process's sockets, the client's among them, stay its own.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int error = posix_spawn(&m_pid, program.c_str(), &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        // After a failed spawn the id is unspecified, and Kill must not signal whatever process it
        // might name.
        m_pid = 0;
        Engine::Fail("the sandbox program did not start: {}", std::strerror(error));
    }
    const bool listens = Eventually([&] {
        // Without blocking, this notices a program that has already ended and reaps it, so the
        // wait stops early instead of running out.
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) m_pid = 0;
        return !IsRunning() || std::filesystem::exists(PackageConfigFile());
    });
    if (!listens || !IsRunning()) Engine::Fail("the sandbox program has not begun to listen");
}

void SandboxProcess::Kill() {
    if (!IsRunning()) return;
    kill(m_pid, SIGKILL);
    // Reaping waits until the process is really gone, so a following Start does not overlap with
    // it, and no zombie is left.
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

}  // namespace Testing
