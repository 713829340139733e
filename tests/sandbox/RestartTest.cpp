/// The sandbox as its own program, killed outright and started again.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Files.h"
#include "tests/journeys/harness/SandboxProcess.h"

namespace {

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

int GamePortIn(const std::string& ports) {
    const auto at = ports.find("\"game\":");
    return at == std::string::npos ? 0 : std::stoi(ports.substr(at + 7));
}

TEST(SandboxProgram, KilledAndStartedAgainItListensWhereItDidSoThatAClientFindsItThere) {
    Testing::SandboxProcess program;
    program.Start();
    const auto firstConfig = Platform::ReadText(program.PackageConfigFile());
    const auto ports = Platform::ReadText(program.PortsFile());
    ASSERT_TRUE(firstConfig && ports);
    const int gamePort = GamePortIn(*ports);
    ASSERT_NE(gamePort, 0);
    const int connection = ConnectTo(gamePort);
    ASSERT_GE(connection, 0);
    program.Kill();

    // The connection that the killed program held still keeps its port busy, closing.
    program.Start();
    EXPECT_EQ(Platform::ReadText(program.PackageConfigFile()), firstConfig);
    EXPECT_EQ(Platform::ReadText(program.PortsFile()), ports);
    const int again = ConnectTo(gamePort);
    EXPECT_GE(again, 0);
    close(again);
    close(connection);
}

}  // namespace
