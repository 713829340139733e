#include "features/login/ClientServer.h"

#include <nlohmann/json.hpp>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "features/login/LoginEvents.h"
#include "platform/Preferences.h"

namespace Modules::Client {
namespace {

using nlohmann::json;
using Server = std::shared_ptr<ClientServerData>;

constexpr const char* kChoicePreference = "SelectServerName";

struct KnownServers {
    ClientServer::ServerList serverDataList;
    Server selectServer;
};

std::string TextOf(const json& value) {
    if (value.is_string()) return value;
    return value.is_number() ? value.dump() : "";
}

std::string MemberOf(const json& entry, const char* name) {
    return entry.contains(name) ? TextOf(entry[name]) : "";
}

/// Null unless the id, the port and the status are numbers.
Server ReadServer(const json& entry) {
    const auto id = TryParse<uint32_t>(MemberOf(entry, "id"));
    const auto port = TryParse<int32_t>(MemberOf(entry, "port"));
    const auto status = TryParse<uint8_t>(MemberOf(entry, "status"));
    if (!id || !port || !status) return nullptr;

    const auto server = std::make_shared<ClientServerData>();
    server->id = *id;
    server->name = MemberOf(entry, "name");
    server->ip = MemberOf(entry, "ip");
    server->bServer = MemberOf(entry, "bserver");
    server->port = *port;
    server->serverStatus = ServerStatus{*status};
    server->label = MemberOf(entry, "label");
    for (const json& address : entry.value("whitelist", json())) server->whiteList.push_back(TextOf(address));
    return server;
}

ClientServer::ServerList ReadServers(const std::string& listText) {
    if (listText.empty()) return {};
    const json entries = json::parse(listText, nullptr, false);
    if (!entries.is_array()) {
        Log::Error("ClientServer UpdateData, the server list is not a JSON array");
        return {};
    }
    ClientServer::ServerList servers;
    for (const json& entry : entries) {
        if (Server server = ReadServer(entry)) {
            servers.push_back(std::move(server));
        } else {
            Log::Error("ClientServer UpdateData, server '{}' lacks a numeric id, port or status",
                       MemberOf(entry, "name"));
        }
    }
    return servers;
}

Server FindServer(std::predicate<const ClientServerData&> auto matches) {
    for (const Server& server : Service<KnownServers>().serverDataList) {
        if (matches(*server)) return server;
    }
    return nullptr;
}

Server RememberedServer() {
    const auto& preferences = Service<Platform::Preferences>();
    if (!preferences.Has(kChoicePreference)) return nullptr;
    const std::string name = preferences.GetString(kChoicePreference);
    return FindServer([&](const ClientServerData& server) { return server.name == name; });
}

Server DefaultServer() {
    if (Server server = RememberedServer()) return server;
    const auto isSuggested = [](const ClientServerData& server) {
        return server.label == Localize("推荐") || server.label == Localize("新区");
    };
    if (Server server = FindServer(isSuggested)) return server;
    const auto& servers = Service<KnownServers>().serverDataList;
    return servers.empty() ? nullptr : servers.front();
}

}  // namespace

CLIENT_SYSTEM(ClientServer, CServer, 8);

void ClientServer::RegisterMessage() {
    PATCHABLE(ClientServer::RegisterMessage);
    Events().Subscribe(Bind(this, &ClientServer::OnServerSelect));
}

void ClientServer::RemoveMessage() {
    PATCHABLE(ClientServer::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientServer::OnServerSelect));
}

void ClientServer::UpdateData(const std::string& listText) {
    PATCHABLE(ClientServer::UpdateData, listText);
    KnownServers& known = Service<KnownServers>();
    known.serverDataList = ReadServers(listText);
    const Server chosen = known.selectServer;
    if (!chosen) return;
    known.selectServer = FindServer(
        [&](const ClientServerData& server) { return server.id == chosen->id && server.name == chosen->name; });
}

const ClientServer::ServerList& ClientServer::ServerDataList() const {
    PATCHABLE(ClientServer::ServerDataList);
    return Service<KnownServers>().serverDataList;
}

std::shared_ptr<ClientServerData> ClientServer::GetSelectServer() {
    PATCHABLE(ClientServer::GetSelectServer);
    Server& chosen = Service<KnownServers>().selectServer;
    if (!chosen) chosen = DefaultServer();
    return chosen;
}

uint32_t ClientServer::GetCurrentServerID() {
    PATCHABLE(ClientServer::GetCurrentServerID);
    const Server server = GetSelectServer();
    return server ? server->id : 0;
}

bool ClientServer::CanLogin(const ClientServerData& server) const {
    PATCHABLE(ClientServer::CanLogin, server);
    if (!IsMaintenance(server.serverStatus)) return true;
    return !insideIP.empty() && std::ranges::find(server.whiteList, insideIP) != server.whiteList.end();
}

const std::string& ClientServer::InsideIP() const {
    SCRIPT_CALLABLE(ClientServer::InsideIP);
    return insideIP;
}

void ClientServer::UpdateInsideIP(const std::string& text) {
    PATCHABLE(ClientServer::UpdateInsideIP, text);
    insideIP = text;
    std::erase(insideIP, '\n');
}

void ClientServer::OnServerSelect(const SelectServerEventArgs& event) {
    PATCHABLE(ClientServer::OnServerSelect, event);
    if (!event.ServerData) return;
    Service<KnownServers>().selectServer = event.ServerData;
    Service<Platform::Preferences>().SetString(kChoicePreference, event.ServerData->name);
}

}  // namespace Modules::Client
