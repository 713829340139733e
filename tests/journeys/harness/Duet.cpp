#include "tests/journeys/harness/Duet.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "tests/journeys/harness/ReadyMadeRole.h"

namespace Testing {
namespace {

/// Set only in the second player's process, where it names the sandbox's package configuration.
constexpr const char* kConfigVariable = "GLIMMERLY_DUET_CONFIG";
constexpr int kChildChannel = 3;

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool Duet::IsSecondProcess() {
    return std::getenv(kConfigVariable) != nullptr;
}

Duet::Duet(Player& player, const Player::Arrangement& arrange) : m_player(player), m_isFirst(!IsSecondProcess()) {
    if (m_isFirst) {
        Lead(arrange);
    } else {
        Follow(std::getenv(kConfigVariable));
    }
    m_roleId = Modules::Clients().CPlayer().RoleInfo()->RoleID;
    Both([] {});
}

Duet::~Duet() {
    // The other side may still be waiting to hear that the last turn is over.
    m_isFirst ? GrantFrame() : AwaitFrame();
    if (m_isFirst) {
        // A socket closed with notes unread in it would be reported to the other side as an error, before the grant.
        shutdown(m_channel, SHUT_WR);
        while (Receive()) {
        }
    }
    close(m_channel);
    if (!m_isFirst) return;

    int status = 0;
    waitpid(m_child, &status, 0);
    EXPECT_EQ(status, 0) << "The second player has failed; see above";
}

void Duet::Lead(const Player::Arrangement& arrange) {
    m_player.LogIn(arrange, kFirstName);
    m_player.sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = ReadyMadeRole(game, kSecondName);
        if (arrange) arrange(game, role);
    });
    Spawn();
    m_player.sandbox.onStepping = Bind(this, &Duet::AwaitPartner);
    m_player.sandbox.otherClient = Bind(this, &Duet::PartnersTraffic);
    m_player.sandbox.onStepped = Bind(this, &Duet::GrantFrame);
}

void Duet::Follow(const Platform::Path& packageConfig) {
    m_channel = kChildChannel;
    m_player.sandbox.packageConfigFile = packageConfig;
    m_player.sandbox.onStepped = Bind(this, &Duet::AwaitFrame);
    m_player.LogIn({}, kSecondName);
}

void Duet::Spawn() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> arguments{std::filesystem::read_symlink("/proc/self/exe"), "--gtest_brief=1",
                                       fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())};
    std::vector<std::string> variables{
        fmt::format("{}={}", kConfigVariable, m_player.sandbox.packageConfigFile.string())};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("GTEST_")) variables.emplace_back(*variable);
    }

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) Engine::Fail("no channel to the second player");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], kChildChannel);
    // A copy of this client's socket would keep its connection open.
    posix_spawn_file_actions_addclosefrom_np(&files, kChildChannel + 1);
    const int error = posix_spawn(&m_child, arguments[0].c_str(), &files, nullptr, NullTerminated(arguments).data(),
                                  NullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    m_channel = ends[0];
    if (error != 0) Engine::Fail("the second player's process did not start");
}

void Duet::Take(bool isMine, const Turn& turn) {
    if (isMine) turn();
    ++m_turnsTaken;
    while (m_partner.turnsTaken < m_turnsTaken) {
        if (m_partnerHasEnded) Engine::Fail("the other player has given up");
        m_player.Step();
    }
}

// A frame goes so: the second player, at the start of its frame, tells what its client has sent and received, and
// waits; the first, at the start of its own, hears that, waits until both clients and the sandbox agree on what has
// passed between them, and grants the second its frame. Until the grant the second's frame thread stands still: what
// its client has sent cannot grow, and what it has received can only catch up with what the sandbox sent. So a note
// that shows the two sides agreeing holds until the grant, and only one that shows them apart is asked for again: most
// frames pass with one note each way, and on a busy machine each note may wait for a processor to wake its reader.

void Duet::AwaitPartner() {
    Receive();
}

SandboxLink::ClientTraffic Duet::PartnersTraffic(bool again) {
    if (again && !m_partnerHasEnded) {
        Send(false);
        Receive();
    }
    return m_partnerHasEnded ? SandboxLink::ClientTraffic{} : m_partner.traffic;
}

void Duet::GrantFrame() {
    Send(true);
}

void Duet::AwaitFrame() {
    Send(false);
    while (Receive() && !m_partner.grantsFrame) Send(false);
}

void Duet::Send(bool grantsFrame) {
    const Note note{grantsFrame, m_turnsTaken, m_roleId, SandboxLink::TrafficOfClient()};
    send(m_channel, &note, sizeof note, MSG_NOSIGNAL);
}

bool Duet::Receive() {
    if (recv(m_channel, &m_partner, sizeof m_partner, 0) != sizeof m_partner) m_partnerHasEnded = true;
    return !m_partnerHasEnded;
}

}  // namespace Testing
