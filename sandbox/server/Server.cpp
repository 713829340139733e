#include "sandbox/server/Server.h"

#include "resources/update/PackageConfig.h"
#include "sandbox/server/Addresses.h"

namespace Sandbox {

using Common::TableSet;

double UnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Server::Server(const ServerOptions& options)
    : m_contentFolder(options.contentFolder), m_tables(TableSet::Load(m_contentFolder / "package")) {
    const TableSet::Scope use(m_tables);
    m_game.emplace(options.storeFile, UnixNow(), options.random);
    m_sockets.emplace(*m_game);
    m_web.emplace(*m_game, m_contentFolder / "server", m_sockets->Port());
}

Server::~Server() {
    const TableSet::Scope use(m_tables);
    m_web.reset();
    m_sockets.reset();
    m_game.reset();
}

void Server::WritePackageConfig(const Platform::Path& file) const {
    const Platform::Path built = m_contentFolder / "package" / PackageConfig::kPackagedFile;
    const auto config = Platform::ReadText(built);
    if (!config) Engine::Fail("cannot read {}; build the content first", built.string());
    Platform::WriteAtomically(file, WithPorts(*config, {.web = m_web->Port(), .game = m_sockets->Port()}));
}

void Server::Poll(std::chrono::milliseconds patience) {
    const TableSet::Scope use(m_tables);
    m_sockets->Poll(patience);
    m_web->Poll();
}

void Server::Advance(double seconds) {
    const TableSet::Scope use(m_tables);
    m_game->Advance(seconds);
}

}  // namespace Sandbox
