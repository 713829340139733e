/*
 * Builds the game and its three ports in order of dependence, steps them from Poll and Advance,
 * and takes them down in reverse. Whatever may run game code first puts the server's own tables in
 * force through a TableSet::Scope. The ports in use are read from a file beside the store before
 * the sockets open, and written back when any of them turned out different.
 */
#include "sandbox/server/Server.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "resources/update/PackageConfig.h"
#include "sandbox/messaging/MessagingMembership.h"
#include "sandbox/messaging/MessagingService.h"
#include "sandbox/server/Addresses.h"

namespace Sandbox {
namespace {

/// Where a server with a store keeps the ports it listened on, so that a restart takes them again and a running
/// client finds it where it was.
Platform::Path PortsFile(const Platform::Path& storeFile) {
    if (storeFile.empty()) return {};
    return storeFile.parent_path() / (storeFile.stem().string() + ".ports.json");
}

/// Where the messaging service keeps private lines and voice messages: a folder beside the store, or none without it.
Platform::Path MessagingFolder(const Platform::Path& storeFile) {
    if (storeFile.empty()) return {};
    return storeFile.parent_path() / (storeFile.stem().string() + ".messaging");
}

// A port that cannot be read becomes 0, which lets the system choose; one bad entry does not spoil
// the others.
Ports ReadPorts(const Platform::Path& file) {
    if (file.empty()) return {};
    const auto text = Platform::ReadText(file);
    if (!text) return {};
    // Told not to throw, the parser gives a discarded value for bad text, which is not an object,
    // so `port` answers 0 for each name.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    const auto port = [&](const char* name) {
        if (!json.is_object() || !json.contains(name) || !json[name].is_number_integer()) return 0;
        // Read as 64 bits before the range check, so that 4294967376 is refused and not cut down
        // to port 80.
        const auto value = json[name].get<int64_t>();
        return value > 0 && value < 65536 ? static_cast<int>(value) : 0;
    };
    return {.web = port("web"), .game = port("game"), .messaging = port("messaging")};
}

/// The settings that the package gives its clients for the messaging and voice provider, which the stand-in asks of
/// them in turn.
MessagingCredentials CredentialsOf(const Platform::Path& contentFolder) {
    const auto text = Platform::ReadText(contentFolder / "package" / PackageConfig::kPackagedFile);
    const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    // Only the first record of the list is used, and a file that is absent or has another shape
    // gives empty credentials.
    if (!json.is_object() || !json.contains("list") || !json["list"].is_array() || json["list"].empty()) return {};
    const auto& record = json["list"][0];
    if (!record.is_object()) return {};
    return {.appKey = record.value("imAppKey", ""),
            .appSecret = record.value("imAppSecret", ""),
            .password = record.value("imPassword", "")};
}

}  // namespace

using Common::TableSet;

double UnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double NoonToday() {
    constexpr double kDay = 24 * 3600;
    // Days are counted in UTC: 100000 seconds fall in day 1, which gives 86400 + 43200 = 129600.
    // The result may lie before or after the present moment.
    return std::floor(UnixNow() / kDay) * kDay + kDay / 2;
}

// The tables are loaded through m_contentFolder, which therefore has to be declared before
// m_tables.
Server::Server(const ServerOptions& options)
    : m_contentFolder(options.contentFolder), m_tables(TableSet::Load(m_contentFolder / "package")) {
    const TableSet::Scope use(m_tables);
    m_game.emplace(options.storeFile, options.clockStart.value_or(UnixNow()), options.random);
    const Platform::Path portsFile = PortsFile(options.storeFile);
    const Ports wanted = ReadPorts(portsFile);
    // The game's port opens before the web port, which is given its real number and not the wanted
    // one.
    m_sockets.emplace(*m_game, wanted.game);
    m_web.emplace(*m_game, m_contentFolder / "server", m_sockets->Port(), wanted.web, options.webPolicy);
    m_membership = MembershipOf(*m_game);
    m_messaging = std::make_unique<MessagingPort>(
        CredentialsOf(m_contentFolder), *m_membership, [this] { return m_game->Now(); },
        MessagingFolder(options.storeFile), wanted.messaging);
    // Built last and destroyed first, as it is handed both the game and the messaging service.
    m_talk.emplace(*m_game, m_messaging->Messaging());
    const Ports chosen{.web = m_web->Port(), .game = m_sockets->Port(), .messaging = m_messaging->Port()};
    if (!portsFile.empty() &&
        (chosen.web != wanted.web || chosen.game != wanted.game || chosen.messaging != wanted.messaging)) {
        Platform::WriteAtomically(
            portsFile,
            nlohmann::json{{"web", chosen.web}, {"game", chosen.game}, {"messaging", chosen.messaging}}.dump());
    }
}

Server::~Server() {
    // Members would otherwise be destroyed after this body, when the scope has already ended;
    // resetting them here keeps the tables in force to the last.
    const TableSet::Scope use(m_tables);
    m_talk.reset();
    m_messaging.reset();
    m_membership.reset();
    m_web.reset();
    m_sockets.reset();
    m_game.reset();
}

void Server::WritePackageConfig(const Platform::Path& file) const {
    const Platform::Path built = m_contentFolder / "package" / PackageConfig::kPackagedFile;
    const auto config = Platform::ReadText(built);
    if (!config) Engine::Fail("cannot read {}; build the content first", built.string());
    // The ports are asked of the open sockets, since a wanted port may have been taken.
    Platform::WriteAtomically(
        file, WithPorts(*config, {.web = m_web->Port(), .game = m_sockets->Port(), .messaging = m_messaging->Port()}));
}

void Server::Poll(std::chrono::milliseconds patience) {
    const TableSet::Scope use(m_tables);
    // Only this call is given the patience, so the other two ports are served after the wait.
    m_sockets->Poll(patience);
    m_web->Poll();
    m_messaging->Poll();
}

void Server::Advance(double seconds) {
    const TableSet::Scope use(m_tables);
    m_game->Advance(seconds);
}

}  // namespace Sandbox
