/// The sandbox as its own program, killed outright and started again.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "tests/support/Folders.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class SandboxProgram {
public:
    SandboxProgram(const fs::path& store, const fs::path& config) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "glimmerly-sandbox";
        std::vector<std::string> args{program.string(), "--content", Testing::ContentFolder().string(), "--store",
                                      store.string(),   "--package-config", config.string()};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) m_pid = 0;
    }

    ~SandboxProgram() { Kill(); }

    bool Running() const { return m_pid > 0; }

    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

bool WaitForFile(const fs::path& file) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// A socket connected to the loopback address, or -1.
int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return socket;
    close(socket);
    return -1;
}

/// What a client would be started with.
std::string ConfigOf(const fs::path& config) {
    return Platform::ReadText(config).value_or("");
}

TEST(SandboxProgram, KilledAndStartedAgainItListensWhereItDidSoThatAClientFindsItThere) {
    Testing::TemporaryFolder folder;
    const fs::path store = folder / "store.json";
    const fs::path config = folder / "config.json";
    std::string firstConfig;
    int connection = -1;
    {
        SandboxProgram first(store, config);
        ASSERT_TRUE(first.Running());
        ASSERT_TRUE(WaitForFile(config));
        firstConfig = ConfigOf(config);
        const auto ports = Platform::ReadText(folder / "store.ports.json");
        ASSERT_TRUE(ports);
        const auto at = ports->find("\"game\":");
        ASSERT_NE(at, std::string::npos);
        const int gamePort = std::stoi(ports->substr(at + 7));
        connection = ConnectTo(gamePort);
        ASSERT_GE(connection, 0);
        first.Kill();
    }
    // The connection that the killed program held still keeps its port busy, closing.
    fs::remove(config);
    const auto portsBefore = Platform::ReadText(folder / "store.ports.json");
    SandboxProgram second(store, config);
    ASSERT_TRUE(second.Running());
    ASSERT_TRUE(WaitForFile(config));
    EXPECT_EQ(ConfigOf(config), firstConfig);
    EXPECT_EQ(Platform::ReadText(folder / "store.ports.json"), portsBefore);
    const int gamePort = std::stoi(portsBefore->substr(portsBefore->find("\"game\":") + 7));
    const int again = ConnectTo(gamePort);
    EXPECT_GE(again, 0);
    close(again);
    close(connection);
}

}  // namespace
